/*
 * Passes routine calls to the scene's scheduler and reaches the engine services by one chain, from
 * game object to scene to engine.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace nl {

bool Behaviour::isActiveAndEnabled() const { return enabled && gameObject && gameObject->activeInHierarchy(); }

unsigned Behaviour::StartRoutine(Routine routine, std::string name) {
    // Like the host engines we learn from: a routine can't start on an inactive object.
    if (!gameObject || !gameObject->activeInHierarchy()) return 0;
    // Passing this as the owner lets StopAllRoutines find the routine later. The enabled flag
    // isn't checked, so a disabled behaviour can still start one.
    return scene().scheduler().Start(std::move(routine), this, std::move(name));
}

void Behaviour::StopRoutine(unsigned id) { scene().scheduler().Stop(id); }
void Behaviour::StopAllRoutines() { scene().scheduler().StopOwnedBy(this); }

// Needs an attached object that has a scene, as do the accessors below.
Scene& Behaviour::scene() const { return *gameObject->scene(); }
Engine& Behaviour::engine() const { return scene().engine(); }
Time& Behaviour::time() const { return engine().time; }
Settings& Behaviour::settings() const { return engine().settings; }
SceneManager& Behaviour::scenes() const { return engine().scenes; }
Input& Behaviour::input() const { return engine().input; }
Platform& Behaviour::platform() const { return engine().platform; }

}  // namespace nl
