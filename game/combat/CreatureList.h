#pragma once
// What the chapter creature switches share: showing an element of an authored list (one
// that is missing is skipped) and reading a flag of a store the scene may lack (it reads
// as its default, 0).
#include <vector>

#include "engine/core/GameObject.h"

namespace nl {

inline void ShowCreature(const std::vector<GameObject*>& list, size_t i, bool on = true) {
    if (i < list.size() && list[i]) list[i]->SetActive(on);
}

template <class T, class F>
int ReadFlag(const T* store, F T::*field) {
    return store ? store->*field : 0;
}

}  // namespace nl
