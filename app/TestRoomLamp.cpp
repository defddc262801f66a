/*
 * Trigger callbacks show and hide the lamp's button and caption, and LampVoid flips the lamp
 * itself.
 */
#include "app/TestRoomLamp.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace nl {

void TestRoomLamp::OnTriggerStay(Collider& other) {
    if (!other.CompareTag("LampZone")) return;
    if (LampHand) LampHand->SetActive(true);
    if (ActionText) ActionText->text = "Lamp";
}

void TestRoomLamp::OnTriggerExit(Collider&) {
    if (LampHand) LampHand->SetActive(false);
    if (ActionText) ActionText->text.clear();
}

void TestRoomLamp::LampVoid() {
    if (!Lamp) return;
    Lamp->SetActive(!Lamp->activeSelf());
    // Read after the flip, so the text names the new state: a lamp that was off gives "The lamp is
    // on".
    if (SubtitleText) SubtitleText->text = Lamp->activeSelf() ? "The lamp is on" : "The lamp is off";
}

}  // namespace nl
