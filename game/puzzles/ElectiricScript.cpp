/*
 * Six three-position switches that together unlock a door. The trigger zones choose which switch
 * is selected, SwVoid moves that switch on and compares all six positions with kCombination, and a
 * full match starts the routine that shuts off the zones and opens the door. From then on opening_
 * keeps the switches still.
 */
#include "game/puzzles/ElectiricScript.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"

namespace nl {

namespace {

constexpr const char* kTags[6] = {"Door10", "Door11", "Door12", "Door13", "Door14", "Door15"};
constexpr const char* kPositionBools[3] = {"sw0", "sw1", "sw2"};

// Sets one of the three bools and clears the other two, so the animator never has two positions at
// once.
void ShowPosition(Animator* a, int position) {
    if (!a) return;
    for (int p = 0; p < 3; ++p) a->SetBool(kPositionBools[p], p == position);
}

}  // namespace

// Selecting one switch drops the others; -1 matches no index and so clears all six.
void ElectiricScript::Select(int which) {
    bool* sel[6] = {&sw1Bool, &sw2Bool, &sw3Bool, &sw4Bool, &sw5Bool, &sw6Bool};
    for (int i = 0; i < 6; ++i) *sel[i] = i == which;
}

void ElectiricScript::OnTriggerStay(Collider& other) {
    for (int i = 0; i < 6; ++i)
        if (other.CompareTag(kTags[i])) {
            Select(i);
            Show(ElectiricHand, true);
            return;
        }
}

void ElectiricScript::OnTriggerExit(Collider& other) {
    if (!other.isTrigger) return;  // the reach brushes the panel's box, which is no zone
    Show(ElectiricHand, false);
    Select(-1);
}

// Brings the animators into line with the stored positions, without sound or a test of the
// combination.
void ElectiricScript::ShowPositions() {
    Animator* a[6] = {sw1, sw2, sw3, sw4, sw5, sw6};
    const int p[6] = {sw1Int, sw2Int, sw3Int, sw4Int, sw5Int, sw6Int};
    for (int i = 0; i < 6; ++i) ShowPosition(a[i], p[i]);
}

void ElectiricScript::SwVoid() {
    if (opening_) return;  // the door is already unlocking: the switches stay as they are
    const bool sel[6] = {sw1Bool, sw2Bool, sw3Bool, sw4Bool, sw5Bool, sw6Bool};
    int* pos[6] = {&sw1Int, &sw2Int, &sw3Int, &sw4Int, &sw5Int, &sw6Int};
    Animator* anim[6] = {sw1, sw2, sw3, sw4, sw5, sw6};
    for (int i = 0; i < 6; ++i) {
        // Positions run 0, 1, 2 and back to 0, so a switch pushed too far needs up to two more
        // presses.
        if (!sel[i]) continue;
        *pos[i] = (*pos[i] + 1) % 3;
        ShowPosition(anim[i], *pos[i]);
        const AudioClip* clip = *pos[i] == 2 ? SwSound2 : SwSound1;
        if (sesKaynak && clip) sesKaynak->PlayOneShot(clip);
        break;
    }
    for (int i = 0; i < 6; ++i)
        if (*pos[i] != kCombination[size_t(i)]) return;
    // Set before the routine starts, so a press during its waits can neither move a switch nor
    // start it twice.
    opening_ = true;
    StartRoutine(KulubeDoorOpenIE(), "KulubeDoorOpenIE");
}

Routine ElectiricScript::KulubeDoorOpenIE() {
    // The zones go off before the hand is hidden; left on, OnTriggerStay would show it again.
    co_await Wait(0.1);
    for (GameObject* z : ElektiricColliders) Show(z, false);
    Show(KulubeDoorCollider, false);
    Show(ElectiricHand, false);
    if (sesKaynak && JailDoorSound) sesKaynak->PlayOneShot(JailDoorSound);
    co_await Wait(0.5);
    if (sesKaynak && DoorOpenSound) sesKaynak->PlayOneShot(DoorOpenSound);
    if (KulubeDoorAnim) KulubeDoorAnim->SetBool("cedo", true);
}

}  // namespace nl
