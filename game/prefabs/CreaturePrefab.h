#pragma once
// A creature of the school, built of primitives: a lumbering grey-green body with glowing
// eyes and reaching arms, or a pale ghost that floats and fades. The root carries the
// Zombie behaviour, its nav agent, animator and sounds; the torso, head and legs carry the
// hit zones ("zombie", "ZombieHead", "zombiealt"), the hands the attack zones
// ("ZombieAttack"), and the root the zone the bat strikes and the feet that feel the
// floor zones ("h1", "h2", "resurrect").
#include <glm/vec3.hpp>

namespace nl {

class Basarimlar;
class CreatureAnimation;
class GameObject;
class GunsPrefaps;
class Scene;
class Transform;
class WeaponBaseballBate;
class Zombie;
class ZorlukSetting;
class ghostsetting;

struct CreaturePrefab {
    enum class Kind { Lumbering, Ghost };

    // What every creature of a scene is wired to.
    struct Wiring {
        Transform* player = nullptr;
        GunsPrefaps* gps = nullptr;
        ZorlukSetting* zss = nullptr;
        Basarimlar* bs = nullptr;
        WeaponBaseballBate* bat = nullptr;
    };

    GameObject* root = nullptr;
    Zombie* zombie = nullptr;
    CreatureAnimation* animation = nullptr;
    ghostsetting* ghostZones = nullptr;  // a ghost's: its hit zones come on near the player

    // At `feet`, facing `yaw` degrees, patrolling between `p1` and `p2` (null: standing).
    static CreaturePrefab Build(Scene& scene, const char* name, Kind kind, glm::vec3 feet, float yaw,
                                const Wiring& wiring, Transform* p1 = nullptr, Transform* p2 = nullptr);

    // A ghost that haunts one place, hidden until the story shows it: it floats where it
    // stands and never reaches out for the player (walking into it still hurts), and can be
    // hit once he is near (its zones come on then); its death counts towards "Ghost Hunter".
    static CreaturePrefab Haunting(Scene& scene, const char* name, glm::vec3 feet, float yaw, const Wiring& wiring);

    static constexpr float kOriginHeight = 1.0f;  // the root rides this high over the floor
};

}  // namespace nl
