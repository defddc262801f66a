/*
 * Re-applies the message on activation and every update; without dns or msg it does nothing.
 */
#include "game/prefabs/CaptionLabel.h"

#include "game/shell/DilNumber.h"

namespace nl {

void CaptionLabel::OnActivated() { Update(); }

void CaptionLabel::Update() {
    if (dns && msg) dns->Apply(label, *msg);
}

}  // namespace nl
