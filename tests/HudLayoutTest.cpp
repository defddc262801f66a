// The HUD on phone screens in landscape: every control lies on the screen and no two of
// them overlap, so each can be told apart and tapped.
#include <gtest/gtest.h>

#include "tests/PlayerRoom.h"

namespace nl {
namespace {

// Measures each named control's rectangle at five landscape sizes, then checks it against the
// canvas bounds and against the other controls. Visibility isn't consulted, so hidden controls
// need their own space too.
TEST(HudLayout, ControlsFitAndKeepApartOnPhoneScreens) {
    test::PlayerRoom r;
    r.Frames(2);
    const char* controls[] = {"JoyStick",       "CrouchButton",           "MedkitUseButton",      "HintButton",
                              "HintText",       "HealthText",             "ItemIconPlace",        "IconText",
                              "MermiPanel",     "PauseButton",            "AchievementPlace",     "BaseballBateFireButton",
                              "RevolverReloadButton", "WeaponSwitchButton", "ActionPlace",        "ActionLabelBacking",
                              "SubtitleBacking"};
    for (glm::vec2 screen : {glm::vec2(1280, 720), glm::vec2(1920, 1080), glm::vec2(1600, 720), glm::vec2(2340, 1080),
                             glm::vec2(2400, 1080)}) {
        // The int casts keep the trace short: 1280x720, not 1280.000000x720.000000.
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        // No frame runs after this change, so the rectangles read below must already follow the
        // new size.
        r.input().screenSize = screen;
        Canvas* canvas = r.Get<Canvas>("HudCanvas");
        // Bounds come from the canvas's size for this screen, not from raw pixels, to match
        // CanvasRect.
        glm::vec2 size = canvas->SizeFor(screen);
        std::vector<std::pair<const char*, Rect>> rects;
        for (const char* name : controls) {
            auto* rt = r.Get<RectTransform>(name);
            // A missing name ends the whole test here, before the null pointer is used.
            ASSERT_NE(rt, nullptr) << name;
            Rect box = rt->CanvasRect();
            EXPECT_GE(box.min.x, 0) << name;
            EXPECT_GE(box.min.y, 0) << name;
            EXPECT_LE(box.max.x, size.x) << name;
            EXPECT_LE(box.max.y, size.y) << name;
            rects.push_back({name, box});
        }
        // Starting j at i + 1 tests each pair once and never a control against itself.
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const Rect& a = rects[i].second;
                const Rect& b = rects[j].second;
                // Strict comparisons let edges touch: a ending at x = 100 and b starting at 100
                // don't overlap.
                bool overlap = a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
                EXPECT_FALSE(overlap) << rects[i].first << " overlaps " << rects[j].first;
            }
    }
}

}  // namespace
}  // namespace nl
