/*
 * Sends each trigger contact first to the geometry table and, if no row has the tag, to the
 * scares. The giggle runs as one routine; the stall door opens on "Door14" and is slammed by
 * either of two routines that share Slam and Slammed. The Block A store holds the flags that keep
 * a finished scare from playing again, and the start routine reads it to remove the scare zones.
 */
#include "game/streaming/SchoolAblockMesh.h"

#include "engine/anim/Animator.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/player/CharacterControl.h"
#include "game/progress/AblockPref.h"

namespace nl {

namespace {

// Walking and running get the same value, so running brings no gain while it holds: 1.0 from the
// creaking door on, 2.5 once the door has slammed.
void SetSpeed(CharacterControl* cc, float v) {
    if (!cc) return;
    cc->walkingSpeed = v;
    cc->runningSpeed = v;
}

}  // namespace

void SchoolAblockMesh::AuthorRows() {
    // Copies the group pointers, so they must be set first. Not every pair is symmetric: "mesh2"
    // shows mesh2 and hides mesh0, while "mesh3" brings mesh0 back and leaves mesh2 as it is.
    rows = {
        {"mesh1", {mesh0, mesh3}, {}},
        {"mesh2", {mesh2}, {mesh0}},
        {"mesh3", {mesh0}, {}},
        {"mesh4", {mesh4}, {mesh2}},
        {"mesh5", {mesh2}, {mesh4}},
        {"mesh6", {mesh5}, {}},
        {"mesh7", {}, {mesh5}},
        {"mesh8", {}, {mesh4, PlayerLight}},
        {"mesh9", {mesh4, PlayerLight}, {}},
    };
}

void SchoolAblockMesh::Start() { StartRoutine(AblockStartIe(), "AblockStartIe"); }

Routine SchoolAblockMesh::AblockStartIe() {
    co_await Wait(0.1);
    // Any other value, or no store, leaves the three zones as authored.
    if (abpss && abpss->JanitorDoorPref == 1) {
        Show(MilenaCollider1, false);
        Show(MilenaCollider2, false);
        Show(MilenaCollider3, false);
    }
}

void SchoolAblockMesh::OnTriggerStay(Collider& other) {
    if (!other.isTrigger) return;
    const std::string& t = other.tag();
    // Apply stands first so that geometry still switches without a store; the scares below need
    // one and are skipped. A geometry tag ends here.
    if (Apply(t) || !abpss) return;
    if (t == kGiggleTag) {
        abpss->MCollider1 = 1;
        StartRoutine(milenarunIe(), "milenarunIe");
    } else if (t == "Door14") {
        // Stay repeats on each physics step of contact. The first pass sets this flag to 1 further
        // down in the same call, so the next step returns here and the timed slam is started once.
        if (abpss->ToiletDoorGicirdamaPref != 0) return;
        abpss->MCollider2 = 1;
        if (DoorLongAnim) DoorLongAnim->SetBool("dlopen", true);
        Show(ToiletDoorOpenSound, true);
        Show(HeavyBreathSound, true);
        Show(MilenaCollider2, false);
        // The slow pace lasts until Slammed raises it again.
        SetSpeed(ccs, 1.0f);
        abpss->ToiletDoorGicirdamaPref = 1;
        // The door slams by itself after nine seconds, even if the player never reaches "Door15".
        StartRoutine(DoorToiletOTOIe(), "DoorToiletOTOIe");
    } else if (t == "Door15") {
        // The quick way to the slam. It does not ask whether "Door14" was passed; the routine
        // itself stops if a slam is already recorded.
        if (abpss->MCollider3 == 0) StartRoutine(DoorToiletIe(), "DoorToiletIe");
    }
}

// The giggle: a moment of slow motion with the girl by the basins, then whispers.
Routine SchoolAblockMesh::milenarunIe() {
    // A giggle already recorded ends the routine before time or any object is touched.
    if (abpss && abpss->MilenaGigglePref == 1) co_return;
    co_await Wait(0.1);
    // The time scale is shared by the whole game, so the routine must get as far as setting it
    // back to 1; an early exit between the two would leave everything slow.
    time().timeScale = 0.3;
    Show(Milena, true);
    Show(MilenaGiggleSound, true);
    Show(MilenaCollider1, false);
    co_await Wait(0.45);
    time().timeScale = 1;
    Show(Milena, false);
    Show(MilenaGiggleSound, false);
    // The whispers outlast this routine; Slam turns them off.
    Show(WhispersSound, true);
    // Recorded at the end, so a giggle cut short before this point does not count as played.
    if (abpss) abpss->MilenaGigglePref = 1;
}

// Slams at nine seconds and puts the ordinary door in place at ten, counted from the creak.
Routine SchoolAblockMesh::DoorToiletOTOIe() {
    co_await Wait(9);
    Slam();
    co_await Wait(1);
    Slammed();
}

Routine SchoolAblockMesh::DoorToiletIe() {
    // Slammed sets this flag, so after a completed slam by either route this one does nothing.
    if (abpss && abpss->ToiletDoorGicirdamaPref2 == 1) co_return;
    co_await Wait(0.1);
    Slam();
    co_await Wait(1);
    Slammed();
}

// The long stall's door slams; a second later it stands as the ordinary closed door.
void SchoolAblockMesh::Slam() {
    // The animation plays on the long open door, which is why Slammed swaps that object out a
    // second later and not at once.
    if (DoorLongAnim) DoorLongAnim->SetBool("ldclosed", true);
    Show(ToiletDoorOpenSound, false);
    Show(ToiletDoorClosedSound, true);
    Show(WhispersSound, false);
    // Removes the "Door15" zone, so standing in it does not ask for another slam.
    Show(MilenaCollider3, false);
}

void SchoolAblockMesh::Slammed() {
    Show(ToiletDoorNormalGO, true);
    Show(ToiletDoorLongOpenGO, false);
    Show(HeavyBreathSound, false);
    SetSpeed(ccs, 2.5f);
    // Written last, once the door, the sound and the speed are in their final state.
    if (abpss) abpss->ToiletDoorGicirdamaPref2 = 1;
}

}  // namespace nl
