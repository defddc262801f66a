/*
 * Copies the current objective onto a HUD line in the late update and shows or hides that line to
 * match.
 */
#include "game/meta/ObjectiveLine.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/shell/ComfortPref.h"
#include "game/shell/DilNumber.h"

namespace nl {

void ObjectiveLine::LateUpdate() {
    if (!line) return;
    // With no hintButton set, the option alone decides.
    const bool on = ComfortValues::Read(settings()).objectiveLine == 1 && (!hintButton || hintButton->activeInHierarchy());
    if (on && objective && dns)
        if (const Msg* m = objective()) dns->Apply(line, *m);
    if (line->gameObject->activeSelf() != on) line->gameObject->SetActive(on);
}

}  // namespace nl
