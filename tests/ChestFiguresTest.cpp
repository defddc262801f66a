// The figures scratched above a chest give its combination: from where the player stands
// at the chest, nothing solid (the wall they are scratched on, above all) hides any stroke
// of them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/GameScenes.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

TEST(ChestFigures, EveryStrokeOfTheCombinationShowsFromTheChest) {
    struct Case {
        const char* scene;
        std::vector<std::pair<const char*, int>> keys;  // stored progress that lets the scene show its chest
    } cases[] = {
        {"2SchoolExitor", {{"h", 0}, {"byd", 1}, {"pbdp", 1}}},
        {"5Basement", {{"h", 0}, {"032", 1}, {"b1vp", 1}}},
        {"3SchoolAblock", {{"cam", 0}, {"abep", 1}, {"bbep", 1}}},
        {"4SchoolBblock", {{"cam", 2}}},
        {"8SchoolUstKat 1", {{"krb", 3}}},
    };
    for (const Case& c : cases) {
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

}  // namespace
}  // namespace nl
