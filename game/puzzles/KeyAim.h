#pragma once
// The aim at a keypad's keys. Each physics step it follows the line of sight from the
// eye and finds the first key zone it meets, then puts the aim's tiny collider just inside
// that zone: the keypad's behaviour hears that one key and no other, however slantwise
// the player stands. A line that brushes past a neighbouring key on its way in, or runs on
// through the key behind, no longer answers as that key.
//
// Reach is the keypad's, not each key's: within `reach` of a keypad's anchor every key of
// it can be aimed at, beyond it none, so no spot reaches some keys and not others.
// Nothing met: the collider waits at the eye, inside nothing of the keypads.
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class BoxCollider;
class GameObject;
class Transform;

class KeyAim : public Behaviour {
public:
    struct Target {
        Transform* anchor = nullptr;       // the keypad's middle, whence its reach is measured
        std::vector<BoxCollider*> keys;    // its key zones, switched on or off as it goes
        std::vector<BoxCollider*> backs;   // the face round them: met only where no key is
    };
    Transform* eye = nullptr;          // the first-person camera
    BoxCollider* probe = nullptr;      // the aim's collider, on a child of the eye
    std::vector<Target> targets;
    float reach = 1.5f;                // eye to anchor, metres

    // Every trigger box in `root`'s subtree, as one target anchored at `anchor` (or root);
    // the boxes tagged `back` are its face.
    void AddTarget(GameObject* root, Transform* anchor = nullptr, const char* back = nullptr);
    // Makes the collider on `aim` (a child of `eye`) the probe.
    static KeyAim* Attach(GameObject* aim, Transform* eye, float reach = 1.5f);

    // The zone the line of sight meets first, or null; `distance` is how far along it.
    BoxCollider* FirstZone(float* distance = nullptr) const;

    void FixedUpdate() override;
};

}  // namespace nl
