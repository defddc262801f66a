// The level builder: any text the parser reads is built into a scene headless (objects,
// colliders, the physics grid, the nav mesh), and a body walks in it for a few frames.
// Nothing may crash, hang or read out of bounds; a level refused by the parser is done.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterMover.h"
#include "game/chapters/LevelBuilder.h"
#include "game/chapters/LevelData.h"

namespace {

struct Host {
    nl::HeadlessPlatform platform;
    nl::Engine engine{platform};
    nl::LevelData level;
    int index = -1;
    Host() {
        nl::SetLogSink([](nl::LogLevel, const std::string&) {});
        engine.scenes.Register("fuzz", [this](nl::Scene& s) {
            nl::LevelBuilder::Built b = nl::LevelBuilder::Build(s, std::move(level));
            float yaw = 0;
            glm::vec3 feet = b.Find("PlayerStart") ? b.SpotFeet("PlayerStart", &yaw) : glm::vec3(0.0f);
            nl::GameObject* body = s.CreateObject("Body");
            body->transform.localPosition = feet + glm::vec3(0, 1, 0);
            body->AddComponent<nl::CharacterMover>();
        });
        index = engine.scenes.BuildIndexOf("fuzz");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Host host;
    std::string error;
    if (!nl::ParseLevel(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", &host.level, &error))
        return 0;
    host.engine.scenes.LoadNow(host.index);
    if (nl::Scene* s = host.engine.scene()) {
        nl::GameObject* body = s->Find("Body");
        auto* mover = body ? body->GetComponent<nl::CharacterMover>() : nullptr;
        for (int i = 0; i < 4; ++i) {
            if (mover) mover->Move(glm::vec3(0.3f, -0.2f, 0.4f));
            host.engine.Frame(1.0 / 60.0);
        }
    }
    host.engine.scenes.UnloadActive();
    return 0;
}
