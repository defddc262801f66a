#pragma once
// The entry rule both wall keypads share (Block A's and the school entrance's back door):
// three presses make an entry, tested half a second after the third (or at once with the
// green key). The code is three keys in order; a wrong key, or a code key out of order,
// blocks the entry for good, but only the three progress marks decide the test.
//
// The keypad behaviour owns one of these, calls the press rules from its key handlers and
// does what the answers say (start the automatic test, accept, refuse). The timed steps
// both keypads take are shaped here too; each keypad's routine of the same name runs one.
#include <array>
#include <functional>

#include "engine/core/Routine.h"

namespace nl {

class Animator;
struct AudioClip;
class GameObject;

class KeypadEntry {
public:
    std::array<bool, 3> TrueBool{};  // first, second, third code key pressed in order
    bool WrongBool = false;          // a wrong key or a key out of order in this entry
    int Scint = 0;                   // digits entered, 0 to 3

    // Counts one digit press; true when the entry is full and the automatic test is due
    // (the third press and every later one before the test).
    bool Count();
    // The progress test of the code key whose place in the code is `place` (1, 2 or 3).
    void CodeKey(int place);
    // A digit that is not in the code.
    void OtherKey() { WrongBool = true; }
    // The test (green key or automatic): true when the code is right. Either way the
    // count goes back to 0; a refused entry is cleared.
    bool Enter();
    // The red key: everything back to empty.
    void Clear();

    // The timed steps are members, not static: clang 14 fails to assemble a static
    // coroutine under the fuzzer's coverage instrumentation (the sanitized build).
    // Half a second after the third press: the automatic test.
    Routine EnterIE(std::function<void()> enter);
    // 0.3 s after a press: every key ("k0".."k9", "kgreen", "kred") springs back, then `after`.
    Routine KeysUpIE(Animator* anim, std::function<void()> after);
    // The door giving way after an accepted code: a key turning, the padlock, the door.
    Routine DoorSoundsIE(std::function<void(const AudioClip*)> play, std::array<const AudioClip*, 3> sounds);
    // The display's flash, shown for 0.4 s.
    Routine FlashIE(GameObject* flash);
};

}  // namespace nl
