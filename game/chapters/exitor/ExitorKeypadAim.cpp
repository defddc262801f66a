/*
 * Passes the tag of a zone the aim collider stays in or leaves on to Exitor, ignoring both events
 * until es is set.
 */
#include "game/chapters/exitor/ExitorKeypadAim.h"

#include "engine/core/Collider.h"
#include "game/chapters/exitor/Exitor.h"

namespace nl {

void ExitorKeypadAim::OnTriggerStay(Collider& other) {
    if (es) es->KeypadStay(other.tag());
}

void ExitorKeypadAim::OnTriggerExit(Collider& other) {
    if (es && other.isTrigger) es->KeypadExit(other.tag());
}

}  // namespace nl
