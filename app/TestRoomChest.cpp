/*
 * Turns trigger contacts into the visibility of one button, ChestHand, with no state kept between
 * calls.
 */
#include "app/TestRoomChest.h"

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"

namespace nl {

void TestRoomChest::OnTriggerStay(Collider& other) {
    if (other.CompareTag("chest")) Show(ChestHand, true);
}

void TestRoomChest::OnTriggerExit(Collider&) { Show(ChestHand, false); }

}  // namespace nl
