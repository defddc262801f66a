/*
 * Zone callbacks toggle the button and its caption, and a press on the button runs PassIE, a timed
 * routine that ends in the scene change.
 */
#include "game/chapters/school/PassageDoor.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "game/shell/DilNumber.h"

namespace nl {

void PassageDoor::OnTriggerStay(Collider& other) {
    if (!other.CompareTag("actioncol")) return;
    Show(Hand, true);
    if (label && dns) dns->Apply(ActionText, *label);
}

void PassageDoor::OnTriggerExit(Collider&) {
    Show(Hand, false);
    if (label && ActionText) ActionText->text.clear();
}

void PassageDoor::PassVoid() { StartRoutine(PassIE(), "PassIE"); }

Routine PassageDoor::PassIE() {
    co_await Wait(0.1);
    Show(Hand, false);
    Show(LoadingPanelGO, true);
    // The stores go on before the flags change; the second's wait that follows gives them time to
    // write the new values.
    for (Behaviour* b : stores)
        if (b) b->enabled = true;
    for (auto [flag, value] : flags)
        if (flag) *flag = value;
    co_await Wait(1.0);
    scenes().LoadSceneAsync(scene);
}

}  // namespace nl
