/*
 * Runs one treasure chest from locked to emptied, with the chest flag in AmmoPrefab as the state
 * that decides each step. The chest's button calls PadLockCamearaVoid and then ChestOpenVoid:
 * while the flag is not 1 the first toggles the close-up, and once it is 1 the first stands aside
 * and the second opens the lid. During the close-up ChestMoveRuller calls Password every frame,
 * and a match goes through PasswordTrue, which sets the flag.
 */
#include "game/puzzles/ChessPadlock.h"

#include <iterator>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/GunsPrefaps.h"
#include "game/meta/Basarimlar.h"
#include "game/player/CharacterControl.h"
#include "game/puzzles/ChestMoveRuller.h"
#include "game/puzzles/PadLockEmissionColor.h"
#include "game/shell/StagePref.h"

namespace nl {

namespace {

struct ChestRow {
    bool StagePref::*scene;
    int AmmoPrefab::*chest;
    void (Basarimlar::*achievement)();
    std::vector<int> AmmoPrefab::*taken;
    std::array<int, 3> pickups;  // -1: none
};

// The order of the rows matters: Row returns the index of the first one whose scene switch is on,
// and LitChapter tests for indices 1 and 2.
const ChestRow kRows[] = {
    {&StagePref::SchoolExitorbool, &AmmoPrefab::ExitorChestPref, &Basarimlar::BasHazineci4Void, &AmmoPrefab::exitorAmmo, {0, 1, 7}},
    {&StagePref::ABlockbool, &AmmoPrefab::AblockChestPref, &Basarimlar::BasHazineci1Void, &AmmoPrefab::ablockAmmo, {0, 1, -1}},
    {&StagePref::BBlockbool, &AmmoPrefab::BblockChestPref, &Basarimlar::BasHazineci2Void, &AmmoPrefab::bblockAmmo, {0, 1, 7}},
    {&StagePref::Basement1bool, &AmmoPrefab::Basement1ChestPref, &Basarimlar::BasHazineci3Void, &AmmoPrefab::basement1Ammo, {0, 1, 7}},
    // The upper floor's chest has no treasure entry of its own: it counts towards the pirate.
    {&StagePref::Upstairbool, &AmmoPrefab::UpstairChestPref, &Basarimlar::BasUpstairChestVoid, &AmmoPrefab::upstairAmmo, {1, 5, -1}},
};

}  // namespace

int ChessPadlock::Row() const {
    if (!sps) return -1;
    for (int i = 0; i < int(std::size(kRows)); ++i)
        if (sps->*kRows[i].scene) return i;
    return -1;
}

// Null when no scene switch is on or the ammunition store is missing; callers then treat the chest
// as still locked.
int* ChessPadlock::ChestFlag() const {
    int row = Row();
    return row >= 0 && apss ? &(apss->*kRows[row].chest) : nullptr;
}

// An index beyond the end of the taken list counts as not taken. With pickups {0, 1, 7} and a
// taken list {1, 0}, 0 is left out, 1 is kept, and 7 is kept because the list has no entry for it.
std::vector<int> ChessPadlock::ChestPickups() const {
    std::vector<int> out;
    int row = Row();
    if (row < 0 || !apss) return out;
    const std::vector<int>& taken = apss->*kRows[row].taken;
    for (int i : kRows[row].pickups)
        if (i >= 0 && (size_t(i) >= taken.size() || taken[size_t(i)] == 0)) out.push_back(i);
    return out;
}

bool ChessPadlock::LitChapter() const {
    int row = Row();
    return row == 1 || row == 2;
}

void ChessPadlock::Start() { StartRoutine(ChestStartIE(), "ChestStartIE"); }

Routine ChessPadlock::ChestStartIE() {
    co_await Wait(1);
    Enable(ceps, false);
    int* flag = ChestFlag();
    // A chest solved earlier starts with its lid up and its zone off; no sound plays and no
    // pickups are shown here.
    if (flag && *flag == 1) {
        Show(PadlockGO, false);
        Show(ChestCollider, false);
        if (ChestAnim) ChestAnim->SetBool("co", true);
    }
}

// The close-up hid all the entries of UI, so only the buttons of the weapon in hand may come back;
// without a weapon store it counts as weapon 0.
void ChessPadlock::WeaponUiRestore() {
    int weapon = gps ? gps->WeaponNumber : 0;
    if (weapon == 0) Show(UI[0], true);
    if (weapon == 1) Show(UI[1], true), Show(UI[2], true), Show(UI[10], true);
    if (weapon == 2) Show(UI[3], true), Show(UI[4], true), Show(UI[10], true);
    for (size_t i : {5, 6, 7, 8, 9, 11, 12, 13}) Show(UI[i], true);
}

void ChessPadlock::PadLockCamearaVoid() {
    int* flag = ChestFlag();
    // The same press goes on to ChestOpenVoid, so a solved chest must not bring the close-up back.
    if (flag && *flag == 1) return;
    PadlockCameraBool = !PadlockCameraBool;
    bool on = PadlockCameraBool;
    Show(PadlockCamera, on);
    Enable(PlayerCamera, !on);
    Enable(WeaponsCamera, !on);
    if (LitChapter()) Show(PadlockLight, on);
    Enable(css, !on);
    Enable(ceps, on);
    Enable(cmrs, on);
    Show(PadlockPanel, on);
    if (on) {
        for (GameObject* o : UI) Show(o, false);
    } else {
        WeaponUiRestore();
        Show(ChestHand, true);  // he still stands at the chest
    }
}

void ChessPadlock::Password() {
    if (!_moveRull || _moveRull->_numberArray != _numberPassword) return;
    PasswordTrue();
    // The wheels stop glowing here because hiding the padlock, which carries their behaviour, ends
    // the per-frame MoveRulles.
    for (GameObject* wheel : _moveRull->_rullers) {
        auto* glow = wheel ? wheel->GetComponent<PadLockEmissionColor>() : nullptr;
        if (!glow) continue;
        glow->_isSelect = false;
        glow->BlinkingMaterial();
    }
}

void ChessPadlock::PasswordTrue() {
    Show(PadlockGO, false);
    if (sesKaynak && CombinationSound) sesKaynak->PlayOneShot(CombinationSound);
    Show(PadlockCamera, false);
    Enable(PlayerCamera, true);
    Enable(WeaponsCamera, true);
    Enable(css, true);
    Show(PadlockPanel, false);
    Show(PadlockLight, false);
    Show(ChestHand, false);
    WeaponUiRestore();
    int row = Row();
    // Without a row or a store the padlock still drops and control returns to the player, but no
    // flag is set.
    if (row < 0 || !apss) return;
    apss->*kRows[row].chest = 1;
    if (bs) (bs->*kRows[row].achievement)();
}

void ChessPadlock::ChestOpenVoid() {
    // Hidden before the flag is tested, so the press that opens the close-up also takes the button
    // away.
    Show(ChestHand, false);
    int* flag = ChestFlag();
    if (!flag || *flag != 1) return;
    if (sesKaynak && ChestOpenSound) sesKaynak->PlayOneShot(ChestOpenSound);
    if (ChestAnim) ChestAnim->SetBool("co", true);
    Show(ChestCollider, false);
    for (int i : ChestPickups())
        if (size_t(i) < apss->Ammos.size()) Show(apss->Ammos[size_t(i)], true);
}

}  // namespace nl
