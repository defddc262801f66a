#pragma once
// Lines on screen that tell the player what became of his saved progress: restored from
// the save before a damaged or missing one, or lost; and whether it is being saved (not when
// the data folder can't be written, another copy of the game holds it, or it can't be
// locked). Empty while all is well.
#include "engine/core/Behaviour.h"

namespace nl {

class DilNumber;
class Text;

class SaveNotice : public Behaviour {
public:
    Text* NoticeText = nullptr;
    DilNumber* dns = nullptr;
    // Also what the start found (restored, lost): the menu says it, the chapters only say
    // what still goes on (progress not being saved).
    bool showStartNotices = true;

    void Update() override;
};

}  // namespace nl
