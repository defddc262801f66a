/*
 * Polls the chosen language each Update and switches only the marks whose state differs; without a
 * choice, all marks set are hidden.
 */
#include "game/prefabs/LanguageMark.h"

#include "engine/core/GameObject.h"
#include "game/shell/DilNumber.h"

namespace nl {

void LanguageMark::Update() {
    if (!dns) return;
    const auto chosen = dns->Selected();
    for (int i = 0; i < kLangCount; ++i)
        if (GameObject* m = marks[size_t(i)]) {
            const bool on = chosen && int(*chosen) == i;
            if (m->activeSelf() != on) m->SetActive(on);
        }
}

}  // namespace nl
