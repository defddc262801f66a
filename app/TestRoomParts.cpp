/*
 * Three helpers that make scene objects at a given centre; they differ in where the size goes.
 * Block and Plate put it in the object's scale, so the unit box mesh grows to it, while Zone
 * leaves the scale alone and sizes the collider itself.
 */
#include "app/TestRoomParts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace nl {

GameObject* Block(Scene& s, const char* name, glm::vec3 center, glm::vec3 size, const std::shared_ptr<Material>& m,
                  const char* tag) {
    GameObject* o = s.CreateObject(name);
    o->tag = tag;
    o->transform.localPosition = center;
    o->transform.localScale = size;  // the unit box and its collider scale with the object
    o->AddComponent<BoxCollider>();
    o->AddComponent<MeshRenderer>(PrimitiveType::Box, m);
    return o;
}

GameObject* Zone(Scene& s, const char* name, const char* tag, glm::vec3 center, glm::vec3 size) {
    GameObject* o = s.CreateObject(name);
    o->tag = tag;
    o->transform.localPosition = center;
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    // A trigger reports contact without blocking, so the player can walk into the zone.
    box->isTrigger = true;
    return o;
}

GameObject* Plate(Scene& s, const char* name, glm::vec3 at, glm::vec3 size, const std::shared_ptr<Material>& m) {
    GameObject* o = s.CreateObject(name);
    o->transform.localPosition = at;
    o->transform.localScale = size;
    o->AddComponent<MeshRenderer>(PrimitiveType::Box, m);
    return o;
}

}  // namespace nl
