// The footage's viewfinder over the three chapters that play the tape: it lies under the
// HUD and none of its pieces covers a control that is shown, on phone screens in landscape,
// so health, pause and the hint button stay readable while the tape runs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

// One chapter to play: the stored keys set before its scene loads, and the name of the object that
// roots its viewfinder, which is not the same in the three scenes.
struct FootageCase {
    const char* scene;
    std::vector<std::pair<const char*, int>> keys;
    const char* viewfinder;
};

// Starts at the object itself and climbs its parents, so the nearest canvas wins; a null object or
// a chain without a canvas gives null.
const Canvas* CanvasOf(const GameObject* o) {
    for (; o; o = o->parent())
        if (const auto* c = o->GetComponent<Canvas>()) return c;
    return nullptr;
}

// Every shown piece of the viewfinder that draws something.
void Pieces(GameObject* o, std::vector<RectTransform*>& out) {
    // An inactive object ends the descent here, since its children are hidden with it.
    if (!o->activeInHierarchy()) return;
    // A container without a graphic is not collected, but its children are still visited below.
    if (o->GetComponent<Graphic>() && o->GetComponent<RectTransform>()) out.push_back(o->GetComponent<RectTransform>());
    for (Transform* t : o->transform.children()) Pieces(t->gameObject, out);
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so rectangles that only share an edge do not overlap: x from 0
    // to 10 against x from 10 to 20 fails at 10 < 10.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(FootageHud, TheViewfinderLiesUnderTheHudAndKeepsClearOfItsControls) {
    const std::vector<std::pair<const char*, int>> tapeTaken = {{"cam", 1}, {"jk", 1}, {"jd", 1}, {"ck", 1},
                                                                {"cd", 1},  {"ta", 1}, {"tv", 1}};
    const FootageCase kCases[] = {
        {"3SchoolAblock", tapeTaken, "CameraImageGO"},
        {"2SchoolExitor", {{"cam", 1}, {"mwd", 1}, {"byd", 1}, {"esp", 1}}, "CameraImage"},
        {"4SchoolBblock", {{"cam", 1}, {"bbep", 1}}, "CameraImage"},
    };
    // The union of the controls over the chapters; a name that a scene lacks or hides is skipped
    // in the loop below.
    const char* controls[] = {"JoyStick",     "CrouchButton",       "MedkitUseButton",  "HintButton",
                              "HintText",     "HealthText",         "ItemIconPlace",    "IconText",
                              "MermiPanel",   "PauseButton",        "AchievementPlace", "BaseballBateFireButton",
                              "RevolverFireButton", "RevolverReloadButton", "WeaponSwitchButton", "ActionPlace",
                              "ActionLabelBacking", "SubtitleBacking"};
    for (const FootageCase& c : kCases) {
        SCOPED_TRACE(c.scene);
        test::GameHarness g;
        g.settings().SetInt("h", 0);
        for (auto [k, v] : c.keys) g.settings().SetInt(k, v);
        g.Start(c.scene);
        g.Run(8.2);
        ASSERT_TRUE(g.Press("ClicktoContineButton"));
        g.Run(1);
        GameObject* finder = g.Find(c.viewfinder);
        ASSERT_TRUE(finder && finder->activeInHierarchy()) << "the footage shows its viewfinder";
        const Canvas* hud = g.Get<Canvas>("HudCanvas");
        ASSERT_TRUE(hud && CanvasOf(finder));
        // A canvas with the lower order is drawn first, so the HUD's controls end up on top.
        EXPECT_LT(CanvasOf(finder)->sortOrder, hud->sortOrder) << "the viewfinder draws under the controls";
        std::vector<RectTransform*> pieces;
        Pieces(finder, pieces);
        // Without this bound an empty list would let the overlap loop pass without comparing
        // anything.
        ASSERT_GE(pieces.size(), 5u) << "the brackets and the recording mark";
        int shownControls = 0;
        // Landscape shapes from 16:9 (1280x720) to 20:9 (2400x1080). The pieces were collected
        // once; only their rectangles are read again after the size changes.
        for (glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(1920, 1080), glm::vec2(1600, 720),
                                 glm::vec2(2340, 1080), glm::vec2(2400, 1080)}) {
            SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
            g.engine().input.screenSize = screen;
            for (const char* name : controls) {
                GameObject* o = g.Find(name);
                if (!o || !o->activeInHierarchy()) continue;
                ++shownControls;
                const Rect control = o->GetComponent<RectTransform>()->CanvasRect();
                for (RectTransform* p : pieces)
                    EXPECT_FALSE(Overlap(p->CanvasRect(), control))
                        << "the viewfinder's " << p->gameObject->name << " covers " << name;
            }
        }
        // The count runs over the five screen sizes together, so 20 means four shown controls per
        // size; a hidden HUD cannot pass by having nothing to cover.
        EXPECT_GE(shownControls, 5 * 4) << "the stick, crouch, hint, health and pause are shown in the footage";
    }
}

}  // namespace
}  // namespace nl
