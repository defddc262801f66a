// Every text of every language fits its label at 1280x720: each label's own text in each
// language once its scene has run, the caption it follows, and every message the game
// writes into it later (remarks, call lines, objectives, clippings, achievements, menu
// descriptions), laid out as the renderer lays it out (shrinking where the label may).
// A failure names the scene, the label, the language and the text.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/GameScenes.h"
#include "game/prefabs/CaptionLabel.h"
#include "game/text/AchievementText.h"
#include "game/text/HintText.h"
#include "game/text/HomeText.h"
#include "game/text/LoadingText.h"
#include "game/text/MedkitText.h"
#include "game/text/MenuText.h"
#include "game/text/PageText.h"
#include "game/text/SaveText.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

// Indexed by the same number that is cast to Lang in the test, so the order here must follow Lang.
// Used in failure messages only.
const char* kLangName[kLangCount] = {"English", "Turkish", "Russian", "Spanish", "German", "French", "Chinese"};
// The settings key that switches each language on, in the same order as kLangName.
const char* kLangKey[kLangCount] = {"English", "Turkce", "ruski", "isp", "alm", "fra", "cin"};

// Goes up through the parents and puts each name in front, giving a path from the root such as
// "PagesScreenExitor/Paper/Story".
std::string PathOf(const GameObject* o) {
    std::string p = o->name;
    for (const GameObject* q = o->parent(); q; q = q->parent()) p = q->name + "/" + p;
    return p;
}

// The messages the game writes into a label later, by the label's path's end.
std::map<std::string, std::vector<const Msg*>> LaterTexts() {
    using namespace HomeText;
    // The map holds addresses, so each message must outlive it. Labels that share a name, like the
    // Story of each page, need a longer tail to be told apart.
    std::map<std::string, std::vector<const Msg*>> m;
    m["SubtitleText"] = {&kUnwashedHands, &kTeapotFirst, &kTableFirst, &kTooLate, &kCallHello, &kCallHelp,
                         &kCallAlive,     &kCallAttic,   &kCallWho,    &kCallGo,  &kCallWait,  &kNoAnswer,
                         &kMedkitCannotCarryMore, &kMedkitTaken};
    m["SoruText"].assign(HintText::kAll.begin(), HintText::kAll.end());
    m["PagesScreenExitor/Paper/Headline"] = {&PageText::kPage0Headline};
    m["PagesScreenExitor/Paper/Story"] = {&PageText::kPage0Text};
    m["PagesScreenAblock/Paper/Story"] = {&PageText::kPage1Text};
    m["PagesScreenBblock/Paper/Headline"] = {&PageText::kPage2Headline};
    m["PagesScreenBblock/Paper/Story"] = {&PageText::kPage2Text};
    m["PagesScreenBasement1/Paper/Story"] = {&PageText::kPage3Text};
    m["PagesScreenBasement2/Paper/Story"] = {&PageText::kPage4Text};
    for (const Msg& t : PageText::kSheetTitle) m["PageNameText"].push_back(&t);
    for (const Msg& t : kBasarimNotice) m["BasarimText"].push_back(&t);
    // Each title has a label of its own, BasarimEntry0/Title and so on, while the notices above
    // all share one label.
    for (size_t e = 0; e < kBasarimTitle.size(); ++e)
        m["BasarimEntry" + std::to_string(e) + "/Title"] = {&kBasarimTitle[e]};
    m["LoadingText"] = {&kLoadingText};
    m["DifficualyBaslikText"] = {&kEasyTitle, &kNormalTitle, &kHardTitle};
    m["DifficualyAciklamaText"] = {&kEasyDescription, &kNormalDescription, &kHardDescription};
    m["NewGameAciklama"] = {&kNewGameWarning};
    return m;
}

// Matches whole names only: "SoruText" fits "Canvas/SoruText" but not "Canvas/OldSoruText", where
// the character before the tail is no slash. Equal lengths are tested first, because there is then
// no character before the tail to look at.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0 &&
           (s.size() == tail.size() || s[s.size() - tail.size() - 1] == '/');
}

TEST(TextFit, EveryTextOfEveryLanguageFitsItsLabelAt1280x720) {
    std::unique_ptr<FontLibrary> fonts = FontLibrary::CreateSystem();
    if (!fonts || !fonts->hasFonts()) GTEST_SKIP() << "no system fonts";
    UiRenderer ui(fonts.get());
    const glm::vec2 screen(1280.0f, 720.0f);
    const auto later = LaterTexts();
    int checked = 0;
    for (const char* sceneName : {"0menu", "1Home", "2SchoolExitor"})
        for (int li = 0; li < kLangCount; ++li) {
            const Lang lang = Lang(li);
            // A new engine on its own data folder for each scene and language, so no setting or
            // label text carries over from the run before.
            test::TestEngine t;
            t.engine.input.screenSize = screen;
            RegisterGameScenes(t.engine.scenes);
            // Cleared before the chosen key is set, so that one language is on. The order matters
            // for English itself, whose key is the same one and has to end at 1. Both come before
            // the load, so the scene starts in that language.
            t.engine.settings.SetInt("English", 0);
            t.engine.settings.SetInt(kLangKey[li], 1);
            t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf(sceneName));
            t.Seconds(2);
            for (GameObject* o : t.engine.scene()->Objects()) {
                Text* label = o->GetComponent<Text>();
                if (!label) continue;
                const std::string path = PathOf(o);
                std::vector<std::string> texts;
                // Whatever the scene has put there after its two seconds, which may already be one
                // of the texts added below; a repeat is only checked twice.
                if (!label->text.empty()) texts.push_back(label->text);
                if (auto* c = o->GetComponent<CaptionLabel>(); c && c->msg) texts.emplace_back((*c->msg)[lang]);
                for (auto& [tail, msgs] : later)
                    if (EndsWith(path, tail))
                        for (const Msg* m : msgs) texts.emplace_back((*m)[lang]);
                // The save notice tells what the start found and whether progress is saved,
                // one line each.
                if (EndsWith(path, "SaveNoticeText"))
                    for (const Msg* start : {&kSaveRestored, &kSaveReset, (const Msg*)nullptr})
                        for (const Msg* now : {&kSaveCannot, &kSaveInUse, &kSaveNoLock, (const Msg*)nullptr}) {
                            // Three starts by four present states make twelve pairs. Two messages
                            // are joined by a line break, one stands alone, and the pair of two
                            // nulls is empty and left out, so eleven texts are checked.
                            std::string both = start ? std::string((*start)[lang]) : std::string();
                            if (now) both += (both.empty() ? "" : "\n") + std::string((*now)[lang]);
                            if (!both.empty()) texts.push_back(both);
                        }
                // Layout reads the text from the label itself, so each candidate is written into
                // it in turn and the scene's own text is put back after the loop.
                const std::string shown = label->text;
                for (const std::string& text : texts) {
                    label->text = text;
                    UiRenderer::LabelLayout l = ui.Layout(*label, screen);
                    // Ends the whole test rather than this label, since the checks below read
                    // through the block.
                    ASSERT_NE(l.block, nullptr) << path;
                    const glm::vec2 box = l.max - l.min;
                    ++checked;
                    EXPECT_TRUE(FitsBox(*l.block, box))
                        << sceneName << ": " << path << " in " << kLangName[li] << ": \"" << text << "\" needs "
                        << l.block->size.x << " x " << l.block->size.y << " px at " << l.pixelSize << " px in "
                        << box.x << " x " << box.y;
                    // A word wider than its line is broken between characters, and the pieces can
                    // still fit the box, so the check above would not notice. Labels that don't
                    // wrap are exempt.
                    EXPECT_FALSE(label->wrap && l.block->splitWord)
                        << sceneName << ": " << path << " in " << kLangName[li] << ": \"" << text
                        << "\" splits a word at " << l.pixelSize << " px in " << box.x << " x " << box.y;
                }
                label->text = shown;
            }
        }
    // Without this the test would pass if the scenes gave no labels at all. Over three scenes in
    // seven languages, 1000 comes to about 48 texts a run.
    EXPECT_GT(checked, 1000) << "the labels were not found";
}

}  // namespace
}  // namespace nl
