#pragma once
// The upper floor "8SchoolUstKat 1", on the player object. Its story comes with the
// chapter's own level; what other behaviours already read of it is here.
#include "engine/core/Behaviour.h"

namespace nl {

class UpstairScript : public Behaviour {
public:
    bool SoruPageBool = false;         // the terrace note has been read
    bool SoruPadlockBool = false;      // the locker's dial padlock has been looked at
    bool SoruPadlockTrueBool = false;  // the padlock is open
    int PrincipalsRoomInt = 0;         // 2: the principal's office opened
    int LibraryKeyInt = 0;             // 2: the library opened
    bool SoruGizliDugmeBool = false;   // the desk button opened the secret compartment
    bool SoruStairDugmeBool = false;   // the attic stairs came down
};

}  // namespace nl
