#pragma once
// Calls f on every picture and text of an element and of everything under it.
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace nl {

template <class F>
void EachGraphic(GameObject* o, F&& f) {
    for (auto& c : o->components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) f(g);
    for (Transform* t : o->transform.children()) EachGraphic(t->gameObject, f);
}

}  // namespace nl
