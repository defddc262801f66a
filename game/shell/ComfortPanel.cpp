/*
 * Polls the store late in each frame and on activation, so code that changes an option need not
 * notify the panel.
 */
#include "game/shell/ComfortPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"

namespace nl {

void ComfortPanel::LateUpdate() {
    // Without an owner, the panel stays open.
    if (owner && !owner->activeInHierarchy() && gameObject) {
        gameObject->SetActive(false);
        return;
    }
    if (!store) return;
    for (const Choice& c : choices)
        if (c.button) c.button->interactable = store->values.*c.member != c.value;
    for (const Value& v : values)
        if (v.label) v.label->text = std::to_string(store->values.*v.member) + "%";
}

}  // namespace nl
