/*
 * Copies the label's state to the plate each LateUpdate, so an inactive parent hides both.
 */
#include "game/prefabs/LabelBacking.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace nl {

void LabelBacking::LateUpdate() {
    if (!label || !backing) return;
    backing->enabled = !label->text.empty() && label->gameObject->activeInHierarchy();
}

}  // namespace nl
