/*
 * Builds a burst of small meshes once and replays it by resetting and showing the same objects
 * again. Make creates everything hidden, Play gives each piece a fresh random velocity and sets
 * the age to zero, and Advance moves, shrinks and finally hides them. A negative age means idle.
 * Size, speed, spread, gravity and life are read from look as it plays, while the colour and
 * number of pieces are fixed by Make.
 */
#include "game/combat/BurstEffect.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace nl {

namespace {
float Random(unsigned& s) {
    s = s * 1664525u + 1013904223u;
    return float((s >> 8) & 0xffff) / 65535.0f;
}
}  // namespace

BurstEffect* BurstEffect::Make(Scene& s, GameObject* parent, const char* name, const Look& look) {
    GameObject* o = s.CreateObject(name, parent);
    auto* b = o->AddComponent<BurstEffect>();
    b->look = look;
    auto m = MakeMaterial(look.color);
    if (look.glow) {
        m->EnableKeyword("_EMISSION");
        m->emissionColor = look.color;
    }
    for (int i = 0; i < look.pieces; ++i) {
        GameObject* p = s.CreateObject("Piece", o);
        p->transform.localScale = glm::vec3(look.size);
        // Every third piece is a ball: ten pieces give four spheres and six boxes, all sharing one
        // material.
        p->AddComponent<MeshRenderer>(i % 3 == 0 ? PrimitiveType::Sphere : PrimitiveType::Box, m);
        p->SetActive(false);
        b->pieces_.push_back({p, glm::vec3(0.0f)});
    }
    if (look.coreSize > 0.0f) {
        b->core = s.CreateObject("Core", o);
        b->core->transform.localScale = glm::vec3(look.coreSize, look.coreSize, look.coreSize * 1.8f);
        auto white = MakeMaterial({1.0f, 0.95f, 0.8f, 1.0f});
        white->EnableKeyword("_EMISSION");
        white->emissionColor = {1.5f, 1.3f, 0.9f, 1.0f};
        b->core->AddComponent<MeshRenderer>(PrimitiveType::Sphere, white);
        b->core->SetActive(false);
    }
    if (look.lightRange > 0.0f) {
        GameObject* l = s.CreateObject("Light", o);
        b->light = l->AddComponent<Light>();
        b->light->type = LightType::Point;
        b->light->color = glm::vec3(look.color);
        b->light->range = look.lightRange;
        b->light->intensity = 2.0f;
        l->SetActive(false);
    }
    return b;
}

void BurstEffect::Play() {
    ++plays;
    age_ = 0.0f;
    seed_ = seed_ * 7u + unsigned(plays);
    for (Piece& p : pieces_) {
        glm::vec3 d(Random(seed_) * 2 - 1, Random(seed_) * 2 - 1, 0.0f);
        d *= look.spread * 1.6f;
        // With spread 0 the direction is exactly +z; with spread 1, z runs from 1 down to -0.5 and
        // x and y reach 1.6 either way.
        d.z = 1.0f - look.spread * Random(seed_) * 1.5f;
        if (glm::length(d) < 1e-3f) d.z = 1.0f;
        p.velocity = glm::normalize(d) * look.speed * (0.5f + Random(seed_));
        p.object->transform.localPosition = glm::vec3(0.0f);
        p.object->transform.localScale = glm::vec3(look.size);
        p.object->SetActive(true);
    }
    if (light) light->gameObject->SetActive(look.lightRange > 0.0f);
    if (core) core->SetActive(true);
}

void BurstEffect::Advance(double dt) {
    if (age_ < 0.0f) return;
    age_ += float(dt);
    // Returning here once the life is over also keeps the divisions below from ever seeing a life
    // of zero.
    if (age_ >= look.life) {
        age_ = -1.0f;
        for (Piece& p : pieces_) p.object->SetActive(false);
        if (light) light->gameObject->SetActive(false);
        if (core) core->SetActive(false);
        return;
    }
    // Gravity pulls down in the world; the pieces fly in the effect's own frame.
    glm::vec3 down = glm::vec3(glm::inverse(gameObject->transform.WorldMatrix()) * glm::vec4(0, -1, 0, 0));
    // Normalized so that look.gravity alone sets the strength of the pull in the effect's frame,
    // whatever scale its parents have.
    if (glm::length(down) > 1e-4f) down = glm::normalize(down);
    float left = 1.0f - age_ / look.life;
    for (Piece& p : pieces_) {
        p.velocity += down * look.gravity * float(dt);
        p.object->transform.localPosition += p.velocity * float(dt);
        // Pieces shrink towards 30 percent, not to nothing: halfway through, a size of 0.05 is
        // down to 0.0325.
        p.object->transform.localScale = glm::vec3(look.size * (0.3f + 0.7f * left));
    }
    // With the default life of 0.5 s the light goes out at 0.1 s and the core at 0.2 s, shrunk by
    // then to 60 percent.
    if (light) light->gameObject->SetActive(look.lightRange > 0.0f && age_ < look.life * 0.2f);
    if (core) {
        core->SetActive(age_ < look.life * 0.4f);
        core->transform.localScale = glm::vec3(1, 1, 1.8f) * look.coreSize * (1.0f - age_ / look.life);
    }
}

}  // namespace nl
