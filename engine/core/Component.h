#pragma once

namespace nl {

class GameObject;

// Anything attached to a game object: behaviours, colliders, UI elements, sound sources.
class Component {
public:
    virtual ~Component() = default;
    GameObject* gameObject = nullptr;

    // Engine hooks; behaviours and engine components override what they need.
    virtual void OnActivated() {}    // the object became active in the hierarchy
    virtual void OnDeactivated() {}  // the object stopped being active in the hierarchy
    virtual void OnDestroyed() {}    // the object is being destroyed (scene unload included)
};

}  // namespace nl
