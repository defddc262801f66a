// Every screen the HUD can show, in every language and on landscape screens of three shapes
// (16:9, a 19.5:9 phone, 4:3): what is drawn together does not overlap, nothing leaves the
// screen, and every label fits its box without splitting a word or leaving a lone word of
// one or two letters on a line of its own.
//
// A case is one choice from each dimension (screen shape, language, the device in use, and
// whatever player option changes the layout: add a Dimension to LoadedDimensions() for a
// stored setting, or to LookedDimensions() for what the running game can switch, and every
// screen is checked with each of its choices). A screen is a chapter scene in a state the
// player can reach, set up through the scene's own objects (Screens()).
//
// What counts as drawn: the pictures and texts in draw order above the topmost full-screen
// backdrop (a menu's dark layer hides the HUD beneath it), each text by the lines it lays
// out (with its plate, when it has one), each picture by its rectangle. A panel and what it
// holds are one piece of the screen and are not compared with each other.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/GameScenes.h"
#include "game/chapters/upstair/UpstairScript.h"
#include "game/text/AblockText.h"
#include "game/text/AchievementText.h"
#include "game/text/BBlockText.h"
#include "game/text/Basement2Text.h"
#include "game/text/DoorLabelText.h"
#include "game/text/HomeText.h"
#include "game/text/UpstairText.h"
#include "game/text/Msg.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

// One choice of a dimension: a name for the failure messages, what it stores before the
// scene loads (as an earlier session would have), what it sets on the running engine before
// each look (the device in use), and, for a screen shape, the screen.
struct Choice {
    std::string name;
    std::function<void(Settings&)> store;
    glm::vec2 screen{0.0f};
    int lang = -1;
    std::function<void(Engine&)> use;
};
using Dimension = std::vector<Choice>;

Dimension Shapes() {
    return {{"16:9 1280x720", nullptr, {1280, 720}},
            {"19.5:9 2340x1080", nullptr, {2340, 1080}},
            {"4:3 1024x768", nullptr, {1024, 768}}};
}

Dimension Languages() {
    const char* names[kLangCount] = {"English", "Turkish", "Russian", "Spanish", "German", "French", "Chinese"};
    const char* keys[kLangCount] = {"English", "Turkce", "ruski", "isp", "alm", "fra", "cin"};
    Dimension d;
    for (int i = 0; i < kLangCount; ++i) {
        std::string key = keys[i];
        d.push_back({names[i],
                     [key](Settings& s) {
                         s.SetInt("English", 0);
                         s.SetInt(key, 1);
                     },
                     {0.0f, 0.0f},
                     i});
    }
    return d;
}

// The device in use: the keyboard and the gamepad put their buttons' names on the HUD.
Dimension Devices() {
    Dimension d;
    for (auto [name, device] : {std::pair{"touch", InputDevice::Touch}, std::pair{"keyboard", InputDevice::Keyboard},
                                std::pair{"gamepad", InputDevice::Gamepad}})
        d.push_back({name, nullptr, {0.0f, 0.0f}, -1, [device = device](Engine& e) { e.input.lastDevice = device; }});
    return d;
}

// The dimensions a scene is loaded for, each choice stored before it loads (a setting the
// player changes lives here)...
// The accessibility options that move the HUD: the three subtitle sizes, the small touch
// controls and the left-handed layout, with the objective line under the health.
Dimension ComfortLayouts() {
    auto with = [](std::vector<std::pair<const char*, int>> values) {
        return [values](Settings& s) {
            for (auto [key, v] : values) s.SetInt(key, v);
        };
    };
    return {{"usual HUD", nullptr},
            {"small subtitles, small left-handed controls",
             with({{"subtitlesize", 0}, {"touchsize", 0}, {"lefthanded", 1}})},
            {"large subtitles, left-handed, objective line",
             with({{"subtitlesize", 2}, {"lefthanded", 1}, {"objectiveline", 1}})}};
}

const std::vector<Dimension>& LoadedDimensions() {
    static const std::vector<Dimension> dimensions = {Languages(), ComfortLayouts()};
    return dimensions;
}
// ... and those looked at on the loaded scene, each choice set before the look.
const std::vector<Dimension>& LookedDimensions() {
    static const std::vector<Dimension> dimensions = {Shapes(), Devices()};
    return dimensions;
}

struct Case {
    std::string name;
    std::vector<const Choice*> choices;
    Lang lang = Lang::English;
    glm::vec2 screen{1280.0f, 720.0f};
};

// Every combination of one choice from each dimension.
std::vector<Case> AllCases(const std::vector<Dimension>& dimensions) {
    std::vector<Case> cases{Case{}};
    for (const Dimension& d : dimensions) {
        std::vector<Case> next;
        for (const Case& c : cases)
            for (const Choice& ch : d) {
                Case n = c;
                n.name += (n.name.empty() ? "" : ", ") + ch.name;
                n.choices.push_back(&ch);
                if (ch.lang >= 0) n.lang = Lang(ch.lang);
                if (ch.screen.x > 0) n.screen = ch.screen;
                next.push_back(n);
            }
        cases = std::move(next);
    }
    return cases;
}

// A drawn piece of the screen, in canvas units of its canvas scaled to screen pixels.
struct Piece {
    GameObject* object = nullptr;
    Rect box;           // screen pixels
    const Text* text = nullptr;
};

bool IsAncestor(const GameObject* a, const GameObject* b) {
    for (const GameObject* p = b->parent(); p; p = p->parent())
        if (p == a) return true;
    return false;
}

std::string PathOf(const GameObject* o) {
    std::string p = o->name;
    for (const GameObject* q = o->parent(); q; q = q->parent()) p = q->name + "/" + p;
    return p;
}

bool Within(const GameObject* inner, const GameObject* outer) {
    auto* i = inner->GetComponent<RectTransform>();
    auto* o = outer->GetComponent<RectTransform>();
    if (!i || !o) return false;
    const Rect a = i->CanvasRect(), b = o->CanvasRect();
    return a.min.x >= b.min.x - 0.5f && a.min.y >= b.min.y - 0.5f && a.max.x <= b.max.x + 0.5f &&
           a.max.y <= b.max.y + 0.5f;
}

// The piece of the screen a picture belongs to: the nearest button holding it (a button's
// disc, rim, glyph and key name are one control); else, for a picture drawn inside a
// picture (a key's bow and shank on its plate), the outermost picture it is drawn on.
const GameObject* ControlOf(const GameObject* o, bool text) {
    for (const GameObject* p = o; p; p = p->parent())
        if (p->GetComponent<Button>()) return p;
    if (text) return o;
    const GameObject* drawing = o;
    for (const GameObject* p = o->parent(); p && p->GetComponent<Image>() && Within(drawing, p); p = p->parent())
        drawing = p;
    return drawing;
}

bool OnePiece(const Piece& a, const Piece& b) {
    const GameObject* ca = ControlOf(a.object, a.text != nullptr);
    const GameObject* cb = ControlOf(b.object, b.text != nullptr);
    return ca == cb || IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object);
}

bool Overlap(const Rect& a, const Rect& b) {
    // A pixel's touch is not an overlap (rounding of neighbours laid edge to edge).
    constexpr float e = 1.0f;
    return a.min.x + e < b.max.x && b.min.x + e < a.max.x && a.min.y + e < b.max.y && b.min.y + e < a.max.y;
}

class LayoutChecker {
public:
    explicit LayoutChecker(UiRenderer& ui) : ui_(ui) {}

    // Checks the screen as the scene shows it now; failures name `where`.
    void Check(Scene& scene, glm::vec2 screen, const std::string& where) {
        UISystem* uis = scene.FindSystem<UISystem>();
        ASSERT_NE(uis, nullptr) << where;
        std::vector<Piece> pieces;
        const Rect screenRect{glm::vec2(0.0f), screen};
        uis->VisitDrawOrder([&](GameObject& o) {
            auto* rt = o.GetComponent<RectTransform>();
            if (!rt) return;
            const float scale = uis->ScaleOf(o);
            Rect r = rt->CanvasRect();
            r.min *= scale;
            r.max *= scale;
            const bool fullScreen = r.size().x >= screen.x * 0.95f && r.size().y >= screen.y * 0.95f;
            for (auto& c : o.components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || !g->enabled) continue;
                if (auto* t = dynamic_cast<Text*>(g)) {
                    if (t->text.empty() || t->color.a < 0.05f) continue;
                    Piece p{&o, InkOf(*t, screen, where), t};
                    pieces.push_back(p);
                    continue;
                }
                if (g->color.a < 0.05f) continue;
                if (fullScreen) {
                    // A backdrop: what lies beneath is not read together with what lies above.
                    if (g->color.a >= 0.5f) pieces.clear();
                    continue;
                }
                pieces.push_back({&o, r, nullptr});
            }
        });
        // NL_LAYOUT_DUMP=1 lists every piece looked at.
        if (std::getenv("NL_LAYOUT_DUMP")) {
            printf("== %s\n", where.c_str());
            for (const Piece& p : pieces) printf("  %s%s\n", PathOf(p.object).c_str(), Describe(p).c_str());
        }
        for (const Piece& p : pieces) {
            EXPECT_TRUE(p.box.min.x >= -0.5f && p.box.min.y >= -0.5f && p.box.max.x <= screenRect.max.x + 0.5f &&
                        p.box.max.y <= screenRect.max.y + 0.5f)
                << where << ": " << PathOf(p.object) << Describe(p) << " leaves the screen " << screen.x << "x"
                << screen.y;
        }
        for (size_t i = 0; i < pieces.size(); ++i)
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                const Piece& a = pieces[i];
                const Piece& b = pieces[j];
                if (OnePiece(a, b)) continue;
                EXPECT_FALSE(Overlap(a.box, b.box)) << where << ": " << PathOf(a.object) << Describe(a) << " and "
                                                    << PathOf(b.object) << Describe(b) << " overlap";
            }
    }

private:
    static std::string Describe(const Piece& p) {
        std::string s = " [" + std::to_string(int(p.box.min.x)) + "," + std::to_string(int(p.box.min.y)) + " - " +
                        std::to_string(int(p.box.max.x)) + "," + std::to_string(int(p.box.max.y)) + "]";
        if (p.text) s += " \"" + p.text->text + "\"";
        return s;
    }

    // The lines a label lays out (its plate around them when it has one), and the checks
    // that they fit the label's box.
    Rect InkOf(const Text& t, glm::vec2 screen, const std::string& where) {
        UiRenderer::LabelLayout l = ui_.Layout(t, screen);
        Rect box{l.min, l.max};
        const std::string path = PathOf(t.gameObject);
        if (!l.block) {
            ADD_FAILURE() << where << ": " << path << " has no layout";
            return box;
        }
        const TextBlock& b = *l.block;
        EXPECT_TRUE(FitsBox(b, l.max - l.min)) << where << ": " << path << " \"" << t.text << "\" needs "
                                                << b.size.x << " x " << b.size.y << " px at " << l.pixelSize
                                                << " px in " << (l.max - l.min).x << " x " << (l.max - l.min).y;
        EXPECT_FALSE(t.wrap && b.splitWord) << where << ": " << path << " \"" << t.text << "\" splits a word";
        EXPECT_FALSE(t.wrap && EndsWithLoneLine(b))
            << where << ": " << path << " \"" << t.text << "\" leaves a lone word on its last line";
        float x0 = 1e9f, x1 = -1e9f;
        for (const TextLine& line : b.lines) {
            if (line.count == 0) continue;
            const float start = b.glyphs[line.first].pen.x;
            x0 = std::min(x0, start);
            x1 = std::max(x1, start + line.width);
        }
        if (x1 <= x0 || b.lines.empty()) return Rect{l.min, l.min};
        const float px = float(l.pixelSize);
        const float pad = t.backdrop.a > 0.0f ? px * 0.5f : 0.0f;
        return Rect{glm::vec2(l.min.x + x0 - pad, l.min.y + b.lines.front().baseline - px * 0.95f - pad * 0.5f),
                    glm::vec2(l.min.x + x1 + pad, l.min.y + b.lines.back().baseline + px * 0.3f + pad * 0.5f)};
    }

    UiRenderer& ui_;
};

void Show(Scene& s, const char* name, bool shown = true);

bool Shown(Scene& s, const char* name) {
    GameObject* o = s.Find(name);
    return o && o->activeInHierarchy();
}

// The player has the controls: a tap on the movement stick reaches it.
bool StickTakesATap(Scene& s) {
    GameObject* stick = s.Find("JoyStick");
    UISystem* ui = s.FindSystem<UISystem>();
    return stick && ui && stick->activeInHierarchy() && ui->PressTargetAt(ui->ScreenCenterOf(*stick)) == stick;
}

bool ClickButton(Scene& s, const char* name) {
    GameObject* o = s.Find(name);
    Button* b = o ? o->GetComponent<Button>() : nullptr;
    return b && o->activeInHierarchy() && b->Click();
}

// The longest achievement notice of the language stands in the pop-up.
void ShowAchievementNotice(Scene& s, Lang lang) {
    GameObject* panel = s.Find("BasarimPanel");
    GameObject* text = s.Find("BasarimText");
    if (!panel || !text) return;
    std::string longest;
    for (const Msg& m : kBasarimNotice)
        if (m[lang].size() > longest.size()) longest = std::string(m[lang]);
    text->GetComponent<Text>()->text = longest;
    panel->SetActive(true);
}

// The longest text of the messages in the language.
std::string Longest(std::initializer_list<const Msg*> msgs, Lang lang) {
    std::string longest;
    for (const Msg* m : msgs)
        if ((*m)[lang].size() > longest.size()) longest = std::string((*m)[lang]);
    return longest;
}

void Write(Scene& s, const char* label, const std::string& text) {
    if (GameObject* o = s.Find(label))
        if (auto* t = o->GetComponent<Text>()) t->text = text;
}

// Everything the play view can show at once: every carried item's icon with the longest
// item name beside it, the medkit, the revolver with its reload button and ammunition, an
// action button with the longest door caption, a long remark in the subtitle line and the
// achievement pop-up. Items that a chapter gives the same place take turns in it (the tape,
// later the key card) and are shown one at a time.
void ShowEverything(Scene& s, Lang lang) {
    const std::string item = Longest({&AblockText::kJanitorKeyIcon, &AblockText::kClassKeyIcon, &AblockText::kLockerKeyIcon,
                                      &AblockText::kBasementKeyIcon, &AblockText::kKeycardIcon, &AblockText::kTapeIcon,
                                      &UpstairText::kPrincipalsKey, &UpstairText::kLibraryKey, &Basement2Text::kLockerKey},
                                     lang);
    if (GameObject* place = s.Find("ItemIconPlace")) {
        std::vector<Rect> taken;
        for (Transform* t : place->transform.children()) {
            GameObject* icon = t->gameObject;
            auto* rt = icon->GetComponent<RectTransform>();
            if (!rt) continue;
            const Rect r = rt->CanvasRect();
            bool turn = false;
            for (const Rect& q : taken) turn = turn || (q.min == r.min && q.max == r.max);
            if (turn) continue;
            taken.push_back(r);
            icon->SetActive(true);
            bool captioned = false;
            for (Transform* c : icon->transform.children())
                if (auto* label = c->gameObject->GetComponent<Text>();
                    label && c->gameObject->name.find("Glyph") == std::string::npos) {
                    label->text = item;
                    captioned = true;
                }
            // An icon without a caption of its own has the HUD's item caption.
            if (!captioned) Write(s, "IconText", item);
        }
    }
    for (const char* shown : {"MedkitUseButton", "RevolverFireButton", "RevolverReloadButton", "MermiPanel"}) Show(s, shown);
    Show(s, "BaseballBateFireButton", false);
    Write(s, "AmmoText", "0");
    Write(s, "SarjorText", "36");
    Show(s, "MermiReklamButton");  // out of bullets: the rewarded ammunition's offer
    // One hand button: the zones' buttons take turns in the action place.
    if (GameObject* place = s.Find("ActionPlace")) {
        bool one = false;
        for (Transform* t : place->transform.children()) one = one || t->gameObject->activeSelf();
        if (!one && !place->transform.children().empty())
            place->transform.children().front()->gameObject->SetActive(true);
    }
    Write(s, "ActionLabel", Longest({&kBackDoorEntryLabel, &kBackDoorExitLabel}, lang));
    Write(s, "SubtitleText", Longest({&HomeText::kCallHelp, &HomeText::kCallAlive, &HomeText::kTooLate}, lang));
    ShowAchievementNotice(s, lang);
}

void Show(Scene& s, const char* name, bool shown) {
    if (GameObject* o = s.Find(name)) o->SetActive(shown);
}

// A screen: set up on the scene as the screen before it left it (the player plays, pauses,
// opens the achievements), or false when the scene has no such screen; looked at after a
// few frames.
struct Screen {
    const char* name;
    std::function<bool(Scene&, Lang)> setUp;
    double settle = 0;  // game seconds it takes to come up
};

const std::vector<Screen>& Screens() {
    static const std::vector<Screen> screens = {
        {"play",
         [](Scene& s, Lang lang) {
             if (!s.Find("HudCanvas")) return false;
             ShowAchievementNotice(s, lang);
             return true;
         }},
        {"play with everything",
         [](Scene& s, Lang lang) {
             ShowEverything(s, lang);
             return true;
         }},
        {"paused",
         [](Scene& s, Lang lang) {
             if (!ClickButton(s, "PauseButton")) return false;
             ShowAchievementNotice(s, lang);
             return true;
         }},
        {"controls card", [](Scene& s, Lang) { return ClickButton(s, "ControlsButton"); }},
        {"achievements",
         [](Scene& s, Lang lang) {
             if (!ClickButton(s, "ControlsCloseButton") || !ClickButton(s, "AchievementsButton")) return false;
             ShowAchievementNotice(s, lang);
             return true;
         }},
        // The upper floor's cut scene of the stairs' button, with everything shown before it.
        {"cut scene",
         [](Scene& s, Lang) {
             ClickButton(s, "BasarimPanelOffButton");
             ClickButton(s, "ResumeButton");
             GameObject* o = s.Find("ActionCol");
             auto* us = o ? o->GetComponent<UpstairScript>() : nullptr;
             if (!us || s.engine().time.timeScale == 0) return false;
             us->StairDugmeVoid();
             return true;
         },
         3.0},
    };
    return screens;
}

const char* kScenes[] = {"1Home", "2SchoolExitor", "3SchoolAblock", "4SchoolBblock", "5Basement",
                         "6Basement2", "7Nightmare", "8SchoolUstKat 1", "9Vent", "10SchoolRoof"};

TEST(ScreenLayout, WhatIsDrawnTogetherKeepsApartOnScreenAndFitsItsBox) {
    std::unique_ptr<FontLibrary> fonts = FontLibrary::CreateSystem();
    if (!fonts || !fonts->hasFonts()) GTEST_SKIP() << "no system fonts";
    UiRenderer ui(fonts.get());
    LayoutChecker checker(ui);
    int looked = 0;
    const std::vector<Case> looks = AllCases(LookedDimensions());
    for (const Case& c : AllCases(LoadedDimensions()))
        for (const char* sceneName : kScenes) {
            test::TestEngine t;
            RegisterGameScenes(t.engine.scenes);
            for (const Choice* ch : c.choices)
                if (ch->store) ch->store(t.engine.settings);
            t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf(sceneName));
            Scene& s = *t.engine.scene();
            // Past the loading panel and whatever opening the chapter plays, to where the
            // player has the controls.
            for (int i = 0; i < 40 * 60 && !StickTakesATap(s); ++i) {
                t.Frames(1);
                ClickButton(s, "ClicktoContineButton");
            }
            t.Frames(2);
            for (const Screen& screen : Screens()) {
                if (!screen.setUp(s, c.lang)) break;
                t.Seconds(screen.settle);
                for (const Case& look : looks) {
                    t.engine.input.screenSize = look.screen;
                    for (const Choice* ch : look.choices)
                        if (ch->use) ch->use(t.engine);
                    t.Frames(2);
                    ++looked;
                    checker.Check(s, look.screen,
                                  std::string(sceneName) + " " + screen.name + " (" + look.name + ", " + c.name + ")");
                }
            }
        }
    EXPECT_GT(looked, 0) << "no screen was set up";
}

}  // namespace
}  // namespace nl
