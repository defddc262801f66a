#pragma once
// The part of a collider that trigger call-backs hand to behaviours. The physics module
// derives its colliders from it.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace nl {

class Collider : public Component {
public:
    bool enabled = true;
    bool isTrigger = false;
    const std::string& tag() const { return gameObject->tag; }
    bool CompareTag(const std::string& t) const { return gameObject->tag == t; }
};

}  // namespace nl
