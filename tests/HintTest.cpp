// The question-mark panel: the sentence for each chapter's stored state (preset keys, as an
// earlier session left them), in English and German, on the game's real scenes; the rules
// that read the chapter behaviours' own flags on a small room; and the pause it holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/GameScenes.h"
#include "game/chapters/basement2/Basement2.h"
#include "game/chapters/exitor/Exitor.h"
#include "game/chapters/upstair/UpstairScript.h"
#include "game/meta/SoruCarlInt.h"
#include "game/meta/SoruIsaretiGenel.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/BasementPref2.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/shell/StagePref.h"
#include "game/text/HintText.h"
#include "tests/GameHarness.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

using Keys = std::map<std::string, int>;

// The school stores of each stage of the story, as its stored keys.
const Keys kSchoolDone1{{"jd", 1}, {"cd", 1}, {"ta", 1}, {"tv", 1}, {"cam", 1}};
// Differs from the set above only in "cam", which alone moves Block A's hint from following Carl
// to the code of Block B.
const Keys kSchoolDone2{{"jd", 1}, {"cd", 1}, {"ta", 1}, {"tv", 1}, {"cam", 2}};
// Takes the base by value, so the shared constants stay as they are, and a key given in both takes
// the value from `more`: "cam" 2 overlaid with "cam" 3 gives 3.
Keys With(Keys k, const Keys& more) {
    for (auto& [key, v] : more) k[key] = v;
    return k;
}
// This set and the two after it are each built from one defined above. Constants of one file are
// initialised from top to bottom, so moving one above its base would copy a map that is not built
// yet.
const Keys kBasementOpen = With(kSchoolDone2, {{"cam", 3}, {"pl", 1}, {"bd", 1}});
const Keys kGenerator = With(kBasementOpen, {{"drd", 1}, {"ocp", 1}, {"op", 1}, {"ghp", 1}});
// Overrides "drd" from 1 to 2 besides adding the key card, so it is not merely the generator's
// state with one more key.
const Keys kCardTaken = With(kGenerator, {{"drd", 2}, {"uskc", 1}});

// The sentence on the panel after a press of the hint button a moment into the scene.
std::string HintIn(const std::string& sceneName, const Keys& keys, Lang lang) {
    // A new engine for each call keeps the keys of one case out of the next. They are set before
    // the scene loads, so that the chapter starts from them as from a saved game.
    test::TestEngine t;
    RegisterGameScenes(t.engine.scenes);
    for (auto& [key, v] : keys) t.engine.settings.SetInt(key, v);
    // German needs both keys: English switched off and "alm" switched on. For English nothing is
    // written, so the default language is tested too.
    if (lang != Lang::English) {
        t.engine.settings.SetInt("English", 0);
        t.engine.settings.SetInt("alm", 1);
    }
    t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf(sceneName));
    // Past the first second of the scene, after which the panel's update is off; the press
    // therefore has to switch it on again for the sentence to appear.
    t.Seconds(1.5);
    Scene& s = *t.engine.scene();
    GameObject* button = s.Find("HintButton");
    // A missing button or a closed panel comes back as a marker in angle brackets. It matches no
    // hint, so the case fails with a readable reason instead of a null dereference.
    if (!button || !button->activeInHierarchy()) return "<no hint button>";
    button->GetComponent<Button>()->Click();
    t.Frames(2);
    if (!s.Find("SoruPanel")->activeInHierarchy()) return "<panel closed>";
    return s.Find("SoruText")->GetComponent<Text>()->text;
}

// `hint` points at the message in all its languages, so one case serves both English and German.
// The test of the button's look reuses the type for scene and keys alone and leaves `hint` null.
struct SceneCase {
    const char* scene;
    Keys keys;
    const Msg* hint;
};

TEST(Hint, EachChapterStatesTheObjectiveOfItsStoredStateInEnglishAndGerman) {
    using namespace HintText;
    // The cases follow the story, and a scene comes back as its keys grow. In "6Basement2", for
    // example, the basement keys alone ask for the locker room key, "drd" 1 leads to the vent
    // corridor, and "ocp" 1 on top of that to filling the gas can.
    const SceneCase cases[] = {
        {"2SchoolExitor", {}, &kBackDoor},
        {"3SchoolAblock", {{"byd", 1}}, &kJanitorKey},
        {"3SchoolAblock", {{"byd", 1}, {"jd", 1}}, &kGeographyKeyAndTape},
        {"3SchoolAblock", {{"byd", 1}, {"jd", 1}, {"cd", 1}}, &kTapeAgain},
        {"2SchoolExitor", kSchoolDone1, &kFrontDoor},
        {"3SchoolAblock", kSchoolDone1, &kFollowCarl},
        {"4SchoolBblock", kSchoolDone1, &kFollowCarl},
        {"3SchoolAblock", kSchoolDone2, &kBlockBCode},
        {"4SchoolBblock", With(kSchoolDone2, {{"pl", 1}}), &kCorpseKey},
        {"2SchoolExitor", With(kSchoolDone2, {{"cam", 3}, {"pl", 1}}), &kBasementDoor},
        {"5Basement", kBasementOpen, &kSecondCompartment},
        {"2SchoolExitor", kBasementOpen, &kGoToBasement},
        {"6Basement2", kBasementOpen, &kLockerRoomKey},
        {"9Vent", kBasementOpen, &kVentShaft},
        {"6Basement2", With(kBasementOpen, {{"drd", 1}}), &kVentCorridor},
        {"6Basement2", With(kBasementOpen, {{"drd", 1}, {"ocp", 1}}), &kFillGasCan},
        {"5Basement", With(kBasementOpen, {{"drd", 1}, {"ocp", 1}, {"op", 1}}), &kStartGenerator},
        {"6Basement2", kGenerator, &kLeaveBasement},
        {"4SchoolBblock", kGenerator, &kMensLockerRoom},
        {"2SchoolExitor", kGenerator, &kGoToBlockB},
        {"4SchoolBblock", With(kGenerator, {{"drd", 2}}), &kKeyCard},
        {"3SchoolAblock", With(kGenerator, {{"drd", 2}}), &kGoToBlockB},
        {"3SchoolAblock", kCardTaken, &kStairs},
        {"2SchoolExitor", kCardTaken, &kGoToBlockA},
        {"8SchoolUstKat 1", With(kCardTaken, {{"uskc", 2}}), &kTerraceNote},
        {"10SchoolRoof", With(kCardTaken, {{"uskc", 2}}), &kFindJane},
        {"7Nightmare", With(kCardTaken, {{"uskc", 2}}), &kFindJane},  // nothing matches: the authored text
    };
    for (const SceneCase& c : cases)
        for (Lang lang : {Lang::English, Lang::Almanca}) {
            // The nightmare's panel keeps its authored (English) sentence whatever the language.
            Lang shown = std::string(c.scene) == "7Nightmare" ? Lang::English : lang;
            // Compares the text and not the message's address, because the sentence is read back
            // from the label on the panel.
            EXPECT_EQ(HintIn(c.scene, c.keys, lang), std::string((*c.hint)[shown]))
                << c.scene << " in " << (lang == Lang::English ? "English" : "German") << " with "
                << c.keys.size() << " keys";
        }
}

// On a dark view (black behind it) the question-mark button shows its disc and rim, as the
// other round buttons of the HUD do, in every chapter: not a bare "?".
TEST(Hint, TheButtonsDiscAndRimStandOutOnADarkViewInEveryChapter) {
    // What an image adds over black: its colour times its opacity, the brightest channel.
    auto overBlack = [](const Image* img) {
        // Example: a colour of (0.5, 0.6, 0.4) at opacity 0.25 gives 0.6 * 0.25 = 0.15. A null
        // image counts as 0, so a missing rim fails the threshold below instead of crashing there.
        return img ? std::max({img->color.r, img->color.g, img->color.b}) * img->color.a : 0.0f;
    };
    // Looks only at the button's direct children and returns the first image with the "ring"
    // sprite; a rim nested deeper would count as missing.
    auto ring = [](GameObject* button) -> const Image* {
        for (Transform* t : button->transform.children())
            if (auto* img = t->gameObject->GetComponent<Image>(); img && img->sprite == "ring") return img;
        return nullptr;
    };
    // The keys bring a chapter to a state of the story in which it can be entered; no sentence is
    // checked here, hence the null hints.
    const SceneCase cases[] = {
        {"1Home", {}, nullptr},
        {"2SchoolExitor", {}, nullptr},
        {"3SchoolAblock", {{"byd", 1}}, nullptr},
        {"4SchoolBblock", kSchoolDone1, nullptr},
        {"5Basement", kBasementOpen, nullptr},
        {"6Basement2", kBasementOpen, nullptr},
        {"7Nightmare", kCardTaken, nullptr},
        {"8SchoolUstKat 1", With(kCardTaken, {{"uskc", 2}}), nullptr},
        {"9Vent", kBasementOpen, nullptr},
        {"10SchoolRoof", With(kCardTaken, {{"uskc", 2}}), nullptr},
    };
    for (const SceneCase& c : cases) {
        SCOPED_TRACE(c.scene);
        test::TestEngine t;
        RegisterGameScenes(t.engine.scenes);
        for (auto& [key, v] : c.keys) t.engine.settings.SetInt(key, v);
        t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf(c.scene));
        // The same wait as before a press of the hint button, though here nothing is pressed: the
        // images are read as the scene shows them.
        t.Seconds(1.5);
        Scene& s = *t.engine.scene();
        GameObject* hint = s.Find("HintButton");
        ASSERT_NE(hint, nullptr);
        const Image* disc = hint->GetComponent<Image>();
        ASSERT_NE(disc, nullptr);
        EXPECT_EQ(disc->sprite, "round");
        // The rim has to be three times as bright as the disc's minimum, since it is what draws
        // the button's outline against black.
        EXPECT_GE(overBlack(disc), 0.1f) << "the disc is lost on black";
        EXPECT_GE(overBlack(ring(hint)), 0.3f) << "no light rim round the disc";
        // The same backing as the other round buttons.
        for (const char* other : {"CrouchButton", "WeaponSwitchButton", "BaseballBateFireButton"}) {
            // These buttons only have to exist in the scene; they need not be shown, as a weapon's
            // button may be hidden at this point.
            GameObject* o = s.Find(other);
            ASSERT_NE(o, nullptr) << other;
            ASSERT_NE(o->GetComponent<Image>(), nullptr) << other;
            EXPECT_EQ(o->GetComponent<Image>()->color, disc->color) << other;
            ASSERT_NE(ring(o), nullptr) << other;
            EXPECT_EQ(ring(o)->color, ring(hint)->color) << other;
        }
    }
}

// The rules that read the chapters' own behaviours, which set their flags as the story
// plays: a room with the stores and the behaviours, their fields set directly.
class HintRules : public ::testing::Test {
protected:
    // Builds one object that carries the behaviours and wires them into the hint component by
    // hand. A store that the component holds as a list gets exactly one entry, so a test that
    // changes the fixture's pointer changes what the rules read.
    void SetUp() override {
        t.Load("hint-room", [this](Scene& s) {
            GameObject* o = s.CreateObject("Stores");
            h = o->AddComponent<SoruIsaretiGenel>();
            h->sps = sps = o->AddComponent<StagePref>();
            h->efdp = {e = o->AddComponent<ExitorFrontDoorPrefab>()};
            h->es = {x = o->AddComponent<Exitor>()};
            h->aps = {a = o->AddComponent<AblockPref>()};
            h->cps = {c = o->AddComponent<CameraPref>()};
            h->scis = {k = o->AddComponent<SoruCarlInt>()};
            h->bps = {b = o->AddComponent<BBlockPreff>()};
            h->bp2s = {p = o->AddComponent<BasementPref2>()};
            h->b2s = {g = o->AddComponent<Basement2>()};
            h->uss = {u = o->AddComponent<UpstairScript>()};
        });
        // Lets the new components run a frame before a test writes their fields, so a first-frame
        // write of theirs cannot replace the test's values.
        t.Frames(1);
    }
    // The counterpart of the stored school keys, written straight into the fields: the doors, the
    // tape and the television are done, and `phase` is the value that "cam" would hold.
    void SchoolDone(int phase) {
        a->JanitorDoorPref = a->ClassDoorPref = a->TapePref = a->TvPref = 1;
        c->cameramanPref = phase;
    }
    // Starts from phase 3 and adds the padlock, the basement and the generator. The last line
    // gives both the locker room door and the key card the value 2, so a test of an earlier moment
    // must lower them itself.
    void UpstairsReady() {
        SchoolDone(3);
        a->PadLock = e->BasementDoorPref = 1;
        p->OilCanInt = p->OilInt = p->GeneratorHandleInt = 1;
        b->DressingRoomDoorPref = a->UpStairKeyCard = 2;
    }
    // Asks the rules directly, without a button or panel. The result is compared by address, so
    // two messages with equal text would still be told apart; null means that the label keeps its
    // sentence.
    const Msg* Hint() const { return h->Objective(); }

    // The engine owns the scene and its components; the pointers below only borrow them and are
    // valid while the room stays loaded.
    test::TestEngine t;
    SoruIsaretiGenel* h = nullptr;
    StagePref* sps = nullptr;
    ExitorFrontDoorPrefab* e = nullptr;
    Exitor* x = nullptr;
    AblockPref* a = nullptr;
    CameraPref* c = nullptr;
    SoruCarlInt* k = nullptr;
    BBlockPreff* b = nullptr;
    BasementPref2* p = nullptr;
    Basement2* g = nullptr;
    UpstairScript* u = nullptr;
};

TEST_F(HintRules, TheBackDoorKeypadGivesItsCode) {
    // The flag on the stage store tells the rules which chapter is being played. The stored
    // progress is left untouched here, so the first objective of the yard applies.
    sps->SchoolExitorbool = true;
    EXPECT_EQ(Hint(), &HintText::kBackDoor);
    x->backdordoorSoruIsaretibool = true;
    EXPECT_EQ(Hint(), &HintText::kBackDoorCode);
    // Ties the sentence to the code the player must type: a change to the text that loses the
    // digits fails here.
    EXPECT_NE(std::string(HintText::kBackDoorCode[Lang::English]).find("486"), std::string::npos);
    // French sets a no-break space before a semicolon, which keeps the mark from wrapping alone
    // onto the next line; an ordinary space would not be found here.
    EXPECT_NE(std::string(HintText::kBackDoorCode[Lang::Fransizca]).find("porte\u00A0;"), std::string::npos);
}

TEST_F(HintRules, BlockAFollowsCarlsGuidance) {
    sps->ABlockbool = true;
    SchoolDone(1);
    EXPECT_EQ(Hint(), &HintText::kFollowCarl);
    // The counter picks the sentence while the stores stay the same: 0 is follow Carl, 1 the
    // basement key and 2 his password.
    k->CameraSoruInt = 1;
    EXPECT_EQ(Hint(), &HintText::kBasementKey);
    k->CameraSoruInt = 2;
    EXPECT_EQ(Hint(), &HintText::kCarlsPassword);
}

TEST_F(HintRules, TheSecondBasementFollowsTheVentAndTheGasCan) {
    sps->Basement2bool = true;
    SchoolDone(3);
    a->PadLock = e->BasementDoorPref = 1;
    // Value 1 and not 2: the locker room door of this moment is the one reached before the
    // generator's part of the story is over.
    b->DressingRoomDoorPref = 1;
    EXPECT_EQ(Hint(), &HintText::kVentCorridor);
    // The flags add up and none is taken back, so each later sentence must win over the earlier
    // ones whose conditions still hold.
    g->Door2Bool = true;
    EXPECT_EQ(Hint(), &HintText::kEmptyGasCan);
    p->OilCanInt = 1;
    EXPECT_EQ(Hint(), &HintText::kFillGasCan);
    g->OilCanFullBool = true;
    EXPECT_EQ(Hint(), &HintText::kTakeGasCan);
}

TEST_F(HintRules, TheUpperFloorWalksFromTheNoteToTheAtticStairs) {
    sps->Upstairbool = true;
    UpstairsReady();
    // One combination of the upper floor's flags and the answer expected for it. The names are
    // shorter than the fields they are copied to in the loop below.
    struct Step {
        bool page, padlock, open;
        int office, library;
        bool desk, stairs;
        const Msg* hint;  // null: the label is not changed
    };
    // The rows with a message follow the player's path. The null rows are combinations that fit no
    // rule, such as the stairs button pressed without the desk button, or the padlock closed again
    // with the office value at 2; there no sentence may be offered.
    const Step steps[] = {
        {false, false, false, 0, 0, false, false, &HintText::kTerraceNote},
        {true, false, false, 0, 0, false, false, &HintText::kNotePassword},
        {true, false, true, 0, 0, false, false, nullptr},
        {true, true, false, 0, 0, false, false, &HintText::kLockerCode},
        {true, true, true, 0, 0, false, false, &HintText::kCupboardKey},
        {true, true, true, 2, 0, false, false, &HintText::kLibraryKey},
        {true, true, true, 2, 2, false, false, &HintText::kDeskButton},
        {true, true, true, 2, 2, true, false, &HintText::kSecretButton},
        {true, true, true, 2, 2, true, true, &HintText::kAtticStairs},
        {true, true, true, 2, 2, false, true, nullptr},
        {true, true, false, 2, 0, false, false, nullptr},
    };
    // Every row writes all seven fields, so no row depends on the one before and rows can be added
    // or reordered freely.
    for (const Step& s : steps) {
        u->SoruPageBool = s.page;
        u->SoruPadlockBool = s.padlock;
        u->SoruPadlockTrueBool = s.open;
        u->PrincipalsRoomInt = s.office;
        u->LibraryKeyInt = s.library;
        u->SoruGizliDugmeBool = s.desk;
        u->SoruStairDugmeBool = s.stairs;
        EXPECT_EQ(Hint(), s.hint) << "page " << s.page << " padlock " << s.padlock << " open " << s.open << " office "
                                  << s.office << " library " << s.library << " desk " << s.desk << " stairs "
                                  << s.stairs;
    }
    // As with the back door, the digits themselves must be in the sentence, or the player could
    // not open the locker.
    EXPECT_NE(std::string(HintText::kLockerCode[Lang::English]).find("2749"), std::string::npos);
}

TEST_F(HintRules, TheLastRuleThatHoldsIsRead) {
    // Rules 14 and 15 both name Block B for a player in the yard with the generator running
    // and the locker room open; 16 then wins once the key card is in hand.
    sps->SchoolExitorbool = true;
    UpstairsReady();
    // The helper left the card at 2; 0 takes the story back to the moment before it is found. The
    // rest of the state stays, so the step to 1 below changes the card alone.
    a->UpStairKeyCard = 0;
    EXPECT_EQ(Hint(), &HintText::kGoToBlockB);
    a->UpStairKeyCard = 1;
    EXPECT_EQ(Hint(), &HintText::kGoToBlockA);
}

TEST(Hint, PanelKeepsTheGamePausedAndFollowsTheFlagsUntilClosed) {
    test::TestEngine t;
    RegisterGameScenes(t.engine.scenes);
    // With only this key stored Block A asks for the janitor's key, so the change of sentence
    // further down can be told from the first one.
    t.engine.settings.SetInt("byd", 1);
    t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf("3SchoolAblock"));
    t.Seconds(1.5);
    Scene& s = *t.engine.scene();
    auto* hint = s.Find("HintCanvas")->GetComponent<SoruIsaretiGenel>();
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->enabled) << "the update is off a second into the scene";
    Button* open = s.Find("HintButton")->GetComponent<Button>();
    open->Click();
    // Three seconds of frames at time scale 0. Scaled time stands still, so the wait of 1 s that
    // switches the update off cannot end, and the panel keeps following the flags for as long as
    // it is open.
    t.Seconds(3);
    EXPECT_EQ(t.engine.time.timeScale, 0.0);
    EXPECT_TRUE(hint->enabled) << "the 1 s wait does not run while paused";
    // A key turned meanwhile shows at once.
    hint->aps[0]->JanitorDoorPref = 1;
    t.Frames(1);
    EXPECT_EQ(s.Find("SoruText")->GetComponent<Text>()->text,
              std::string(HintText::kGeographyKeyAndTape[Lang::English]));
    // Both methods are called directly while the panel is open. Neither may act as a toggle, or a
    // second press would let the game run on behind the panel.
    hint->SoruCevapVoid();  // a second press: still open, still paused
    hint->SoruWatchPanelVoid();
    t.Frames(2);
    EXPECT_TRUE(s.Find("SoruPanel")->activeInHierarchy());
    EXPECT_EQ(t.engine.time.timeScale, 0.0);
    // No frame runs between this click and the checks, so closing must restore the time scale,
    // switch the update off and hide the panel within the click itself.
    s.Find("SoruPanelOffButton")->GetComponent<Button>()->Click();
    EXPECT_EQ(t.engine.time.timeScale, 1.0);
    EXPECT_FALSE(hint->enabled);
    EXPECT_FALSE(s.Find("SoruPanel")->activeInHierarchy());
}

// Tab opens the panel and closes it again; the gamepad's Back opens it, its B and Escape close it.
TEST(Hint, TabAndTheGamepadOpenAndCloseThePanel) {
    // Uses the harness instead of the bare engine because keys and pad buttons only count once the
    // start screen has been pressed away, as a player would do it.
    test::GameHarness g;
    g.Start("3SchoolAblock");
    g.Run(8.2);
    ASSERT_TRUE(g.Press("ClicktoContineButton"));
    Input& in = g.engine().input;
    // Holds the input for one frame and releases it for another. Without the released frame a
    // second tap of the same key would look like one long press, and Tab could not close what it
    // opened. The frames go on while the game is paused.
    auto tap = [&](auto press) {
        press(true);
        g.Frames(1);
        press(false);
        g.Frames(1);
    };
    auto key = [&](Key k) { tap([&](bool d) { in.SetKey(k, d); }); };
    auto pad = [&](GamepadButton b) { tap([&](bool d) { in.SetButton(b, d); }); };
    key(Key::Tab);
    EXPECT_TRUE(g.Shown("SoruPanel"));
    EXPECT_EQ(g.engine().time.timeScale, 0.0);
    // Nothing is stored, so even in Block A the hint is still the way in by the back door.
    EXPECT_EQ(g.TextOf("SoruText"), std::string(HintText::kBackDoor[Lang::English]));
    key(Key::Tab);
    EXPECT_FALSE(g.Shown("SoruPanel"));
    EXPECT_EQ(g.engine().time.timeScale, 1.0);
    pad(GamepadButton::Back);
    EXPECT_TRUE(g.Shown("SoruPanel"));
    pad(GamepadButton::B);
    EXPECT_FALSE(g.Shown("SoruPanel"));
    // Opens the panel again so that Escape has something to close; the time scale checked at the
    // end also shows that Escape left no pause behind.
    key(Key::Tab);
    key(Key::Escape);
    EXPECT_FALSE(g.Shown("SoruPanel"));
    EXPECT_FALSE(g.Shown("PauseGamePanel")) << "Escape closes the hint, it does not pause under it";
    EXPECT_EQ(g.engine().time.timeScale, 1.0);
}

}  // namespace
}  // namespace nl
