// The stored graphics level in every chapter: at High the cameras' ambient occlusion is
// on (the player's and the death camera in every chapter, the cut-scene cameras where
// the five slots of GraphicPref reach), at Medium and Low it is off, and the engine's
// quality level follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenEffect.h"
#include "game/GameScenes.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

struct Seen {
    bool player = false;    // "PlayerCamera" carries one
    int cameras = 0;
    int withOcclusion = 0;  // cameras carrying an occlusion effect
    int occlusionOn = 0;    // of those, with it on
};

Seen Look(Scene& scene) {
    Seen seen;
    for (GameObject* o : scene.Objects()) {
        if (!o->GetComponent<Camera>()) continue;
        ++seen.cameras;
        for (auto& c : o->components()) {
            auto* e = dynamic_cast<ScreenEffect*>(c.get());
            if (!e || e->kind != ScreenEffectKind::AmbientOcclusion) continue;
            ++seen.withOcclusion;
            seen.player = seen.player || o->name == "PlayerCamera";
            seen.occlusionOn += e->enabled ? 1 : 0;
            break;
        }
    }
    return seen;
}

TEST(GraphicsLevel, HighSwitchesAmbientOcclusionOnInEveryChapter) {
    struct Level {
        int gl;
        int quality;
        bool occlusion;
    };
    for (Level level : {Level{2, 1, true}, Level{1, 1, false}, Level{0, 0, false}}) {
        test::TestEngine t;
        RegisterGameScenes(t.engine.scenes);
        for (const std::string& name : t.engine.scenes.Names()) {
            if (name == "0menu") continue;
            SCOPED_TRACE(name + " at level " + std::to_string(level.gl));
            t.engine.settings.SetInt("gl", level.gl);
            t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf(name));
            t.Frames(3);
            Seen seen = Look(*t.engine.scene());
            EXPECT_TRUE(seen.player);
            EXPECT_GE(seen.withOcclusion, name == "1Home" ? 5 : 2);
            EXPECT_EQ(seen.occlusionOn, level.occlusion ? seen.withOcclusion : 0);
            EXPECT_EQ(t.engine.qualityLevel, level.quality);
        }
    }
}

}  // namespace
}  // namespace nl
