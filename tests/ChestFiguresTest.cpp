// The figures scratched above a chest give its combination: from where the player stands
// at the chest, nothing solid (the wall they are scratched on, above all) hides any stroke
// of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameScenes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/player/CharacterControl.h"
#include "tests/ChestScenes.h"
#include "tests/GameHarness.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

TEST(ChestFigures, EveryStrokeOfTheCombinationShowsFromTheChest) {
    for (const test::ChestScene& c : test::ChestScenes()) {
        SCOPED_TRACE(c.scene);
        test::TestEngine t;
        RegisterGameScenes(t.engine.scenes);
        for (auto [key, v] : c.keys) t.engine.settings.SetInt(key, v);
        t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf(c.scene));
        t.Seconds(2);
        Scene& s = *t.engine.scene();
        GameObject* zone = nullptr;
        for (GameObject* o : s.Objects())
            if (o->tag == "chest") zone = o;
        ASSERT_NE(zone, nullptr) << "no chest zone";
        const glm::vec3 eye = zone->transform.position() + glm::vec3(0, 1.0f, 0);  // the zone's middle is 0.6 m up
        PhysicsWorld& world = s.System<PhysicsWorld>();
        int strokes = 0;
        for (int i = 1; i <= 4; ++i) {
            GameObject* figure = s.Find("Scratch" + std::to_string(i));
            ASSERT_NE(figure, nullptr) << "Scratch" << i;
            EXPECT_TRUE(figure->activeInHierarchy()) << "Scratch" << i;
            for (Transform* stroke : figure->transform.children()) {
                const glm::vec3 to = stroke->position() - eye;
                const float d = glm::length(to);
                RaycastHit hit;
                ++strokes;
                if (world.Raycast(eye, to, hit, d))
                    ADD_FAILURE() << "a stroke of Scratch" << i << " at " << d << " m is hidden behind "
                                  << (hit.collider ? hit.collider->gameObject->name : "?") << " at " << hit.distance
                                  << " m";
            }
        }
        EXPECT_GE(strokes, 4 * 2) << "the figures have no strokes";
    }
}

// Aimed straight at the figures from the middle of the chest's zone, with the chest's action
// button up, no stroke of them lies under the button: the last figure stays readable.
TEST(ChestFigures, TheActionButtonLeavesEveryFigureInSightWhenAimedAtThem) {
    const glm::vec2 screen(1280.0f, 720.0f);
    for (const test::ChestScene& c : test::ChestScenes()) {
        SCOPED_TRACE(c.scene);
        test::GameHarness g;
        test::ArriveAt(g, c);
        g.engine().input.screenSize = screen;
        ASSERT_TRUE(g.Stand("chest"));
        Scene& s = g.scene();
        // The strokes, each a box: their eight corners.
        std::vector<glm::vec3> corners;
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (int i = 1; i <= 4; ++i) {
            GameObject* figure = s.Find("Scratch" + std::to_string(i));
            ASSERT_NE(figure, nullptr) << "Scratch" << i;
            // A figure may hold another's strokes in a group (an 8 holds a 0).
            std::vector<Transform*> open{&figure->transform};
            while (!open.empty()) {
                Transform* at = open.back();
                open.pop_back();
                for (Transform* child : at->children()) open.push_back(child);
                if (!at->gameObject->GetComponent<MeshRenderer>()) continue;
                for (const glm::vec3& w : test::BoxCorners(*at)) {
                    corners.push_back(w);
                    lo = glm::min(lo, w);
                    hi = glm::max(hi, w);
                }
            }
        }
        ASSERT_FALSE(corners.empty());
        GameObject* middle = s.CreateObject("FiguresMiddle");
        middle->transform.localPosition = (lo + hi) * 0.5f;
        ASSERT_TRUE(g.Ok(g.driver().Aim("FiguresMiddle")));
        ASSERT_TRUE(g.Shown("ChestHand"));
        const glm::vec2 canvas = g.Get<Canvas>("HudCanvas")->SizeFor(screen);
        const Rect hand = g.Find("ChestHand")->GetComponent<RectTransform>()->CanvasRect();
        Camera* eye = nullptr;
        for (GameObject* o : s.Objects())
            if (auto* cc = o->GetComponent<CharacterControl>(); cc && o->activeInHierarchy()) eye = cc->playerCamera;
        ASSERT_NE(eye, nullptr);
        const test::CanvasView view(*eye, screen, canvas);
        int under = 0;
        float right = -1e9f;
        for (const glm::vec3& w : corners) {
            glm::vec2 at;
            ASSERT_TRUE(view.At(w, &at)) << "a stroke lies behind the eye";
            right = std::max(right, at.x);
            if (at.x > hand.min.x && at.x < hand.max.x && at.y > hand.min.y && at.y < hand.max.y) ++under;
        }
        EXPECT_EQ(under, 0) << "corners of strokes under the action button (its left edge at " << hand.min.x
                            << ", the figures reach " << right << " of " << canvas.x << ")";
        // Moved clear of the figures, the button keeps clear of the HUD's other controls.
        for (const char* other : {"RevolverReloadButton", "SawoffReloadButton", "WeaponSwitchButton",
                                  "BaseballBateFireButton", "MedkitUseButton", "MermiPanel", "ActionLabelBacking",
                                  "SubtitleBacking", "JoyStick"}) {
            const Rect o = g.Find(other)->GetComponent<RectTransform>()->CanvasRect();
            EXPECT_FALSE(hand.min.x < o.max.x && o.min.x < hand.max.x && hand.min.y < o.max.y && o.min.y < hand.max.y)
                << "the chest's button overlaps " << other;
        }
        EXPECT_LE(hand.max.x, canvas.x);
    }
}

}  // namespace
}  // namespace nl
