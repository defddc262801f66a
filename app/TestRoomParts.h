#pragma once
// The pieces the test rooms are built of: solid boxes, trigger zones and floor plates.
#include <memory>

#include <glm/glm.hpp>

namespace nl {

class GameObject;
class Scene;
class Material;

// A solid box with its collider, centred on `center`, scaled to `size`.
GameObject* Block(Scene& s, const char* name, glm::vec3 center, glm::vec3 size, const std::shared_ptr<Material>& m,
                  const char* tag = "Untagged");

// A trigger zone with the tag the behaviours test.
GameObject* Zone(Scene& s, const char* name, const char* tag, glm::vec3 center, glm::vec3 size);

// A thin plate to see, with no collider (a floor patch, a mark).
GameObject* Plate(Scene& s, const char* name, glm::vec3 at, glm::vec3 size, const std::shared_ptr<Material>& m);

}  // namespace nl
