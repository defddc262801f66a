#pragma once
// A burst of small pieces thrown out from the object when played: blood off a creature,
// sparks and grit off a wall, a muzzle flash (a bright flash and a short light). Built in
// code with its pieces hidden; Play shows them flying, falling and shrinking for `life`
// seconds, then hides them again. Playing again restarts it.
#include <memory>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/AnimatedComponent.h"

namespace nl {

class GameObject;
class Light;
class Scene;

class BurstEffect : public AnimatedComponent {
public:
    struct Look {
        glm::vec4 color{0.5f, 0.0f, 0.0f, 1.0f};
        bool glow = false;      // emissive pieces (sparks, flash)
        int pieces = 10;
        float size = 0.05f;     // edge of a piece, metres
        float speed = 2.0f;     // how fast they fly out
        float spread = 0.7f;    // 0 a narrow jet along +z, 1 every way
        float gravity = 9.0f;
        float life = 0.5f;
        float lightRange = 0.0f;  // a flash of light this far, for the first fifth of the life (0: none)
        float coreSize = 0.0f;    // a bright ball at the centre for the first two fifths (a muzzle's fire)
    };

    static BurstEffect* Make(Scene& scene, GameObject* parent, const char* name, const Look& look);

    void Play();
    bool playing() const { return age_ >= 0.0f; }
    int plays = 0;  // how often it was played (tests read it)

    void Advance(double dt) override;

    Look look;
    Light* light = nullptr;
    GameObject* core = nullptr;

private:
    struct Piece {
        GameObject* object;
        glm::vec3 velocity;
    };
    std::vector<Piece> pieces_;
    float age_ = -1.0f;
    unsigned seed_ = 1;
};

}  // namespace nl
