#include "game/chapters/school/PassageDoor.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace nl {

void PassageDoor::OnTriggerStay(Collider& other) {
    if (other.CompareTag("actioncol") && Hand) Hand->SetActive(true);
}

void PassageDoor::OnTriggerExit(Collider&) {
    if (Hand) Hand->SetActive(false);
}

void PassageDoor::PassVoid() { StartRoutine(PassIE(), "PassIE"); }

Routine PassageDoor::PassIE() {
    co_await Wait(0.1);
    if (Hand) Hand->SetActive(false);
    if (LoadingPanelGO) LoadingPanelGO->SetActive(true);
    for (Behaviour* b : stores)
        if (b) b->enabled = true;
    for (auto [flag, value] : flags)
        if (flag) *flag = value;
    co_await Wait(1.0);
    scenes().LoadSceneAsync(scene);
}

}  // namespace nl
