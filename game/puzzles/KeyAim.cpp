#include "game/puzzles/KeyAim.h"

#include <limits>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

namespace nl {

namespace {

constexpr float kProbe = 0.002f;   // the collider's edge
constexpr float kInside = 0.004f;  // how far past the zone's surface it sits
constexpr float kLine = 4.0f;      // how far the line of sight is followed

void Gather(GameObject* o, const char* back, KeyAim::Target& t) {
    if (auto* b = o->GetComponent<BoxCollider>(); b && b->isTrigger)
        (back && o->CompareTag(back) ? t.backs : t.keys).push_back(b);
    for (Transform* c : o->transform.children()) Gather(c->gameObject, back, t);
}

bool Live(const BoxCollider* z) { return z && z->enabled && z->gameObject->activeInHierarchy(); }

}  // namespace

void KeyAim::AddTarget(GameObject* root, Transform* anchor, const char* back) {
    if (!root) return;
    Target t;
    t.anchor = anchor ? anchor : &root->transform;
    Gather(root, back, t);
    targets.push_back(std::move(t));
}

KeyAim* KeyAim::Attach(GameObject* aim, Transform* eye, float reach) {
    auto* k = aim->AddComponent<KeyAim>();
    k->eye = eye;
    k->probe = aim->GetComponent<BoxCollider>();
    k->reach = reach;
    if (k->probe) {
        k->probe->isTrigger = true;
        k->probe->size = glm::vec3(kProbe);
        k->probe->center = glm::vec3(0.0f);
    }
    return k;
}

BoxCollider* KeyAim::FirstZone(float* distance) const {
    if (!eye) return nullptr;
    const glm::vec3 from = eye->position();
    const glm::vec3 dir = glm::normalize(eye->forward());
    // A key anywhere along the line wins over the face; among keys, the nearest.
    for (bool keys : {true, false}) {
        BoxCollider* best = nullptr;
        float nearest = std::numeric_limits<float>::infinity();
        for (const Target& t : targets) {
            if (!t.anchor || glm::distance(from, t.anchor->position()) > reach) continue;
            for (BoxCollider* z : keys ? t.keys : t.backs) {
                if (!Live(z)) continue;
                auto hit = z->ComputeShape().Raycast(from, dir, kLine);
                if (hit && hit->distance < nearest) nearest = hit->distance, best = z;
            }
        }
        if (best) {
            if (distance) *distance = nearest;
            return best;
        }
    }
    return nullptr;
}

void KeyAim::FixedUpdate() {
    if (!probe) return;
    float d = 0;
    BoxCollider* zone = FirstZone(&d);
    // The eye's scale is 1, so the collider's local z is metres along the line of sight.
    probe->center = zone ? glm::vec3(0, 0, d + kInside) : glm::vec3(0.0f);
}

}  // namespace nl
