#pragma once
// A line on screen that tells the player what became of his saved progress: restored from
// the save before a damaged one, lost, or not being saved (the data folder can't be
// written, or another copy of the game holds it). Empty while all is well.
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
