#pragma once
// Keeps an authored caption (a button's word, a panel's heading) in the chosen language.
// It follows the language flags every frame while its object is shown, and the moment it
// is shown; with no language chosen the caption keeps its authored text.
#include "engine/core/Behaviour.h"

namespace nl {

class DilNumber;
class Text;
struct Msg;

class CaptionLabel : public Behaviour {
public:
    DilNumber* dns = nullptr;
    Text* label = nullptr;
    const Msg* msg = nullptr;

    // Also the moment it is shown, so the frame that first draws a panel shown by a routine
    // (after this frame's updates) already speaks the language.
    void OnActivated() override;
    void Update() override;
};

}  // namespace nl
