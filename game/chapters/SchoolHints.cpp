// The school chapters' objective line: what the hint panel says the player has to do
// next, read from the chapters' stores and behaviours in the scene.
#include "game/chapters/basement2/Basement2.h"
#include "game/chapters/exitor/Exitor.h"
#include "game/chapters/upstair/UpstairScript.h"
#include "game/meta/SoruCarlInt.h"
#include "game/meta/SoruIsaretiGenel.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/BasementPref2.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/shell/StagePref.h"
#include "game/text/HintText.h"

namespace nl {

namespace {

// Field of element 0, or zero when the scene holds none.
template <class T, class V>
V Read(const std::vector<T*>& v, V T::*field) {
    // An empty list or a null first element reads as zero or false, the same as a step not yet
    // done.
    return !v.empty() && v[0] ? v[0]->*field : V{};
}

}  // namespace

// Copies the progress values first, then lets the rules overwrite one pointer. The result is null
// when no rule holds, for example with janitor at 1 and every other value at 0.
const Msg* SoruIsaretiGenel::Objective() const {
    using namespace HintText;
    using E = ExitorFrontDoorPrefab;
    using A = AblockPref;
    using B = BBlockPreff;
    using P = BasementPref2;
    using U = UpstairScript;
    const int backDoor = Read(efdp, &E::BackrDoorPref), basementDoor = Read(efdp, &E::BasementDoorPref);
    const int janitor = Read(aps, &A::JanitorDoorPref), classDoor = Read(aps, &A::ClassDoorPref);
    const int tape = Read(aps, &A::TapePref), tv = Read(aps, &A::TvPref), padLock = Read(aps, &A::PadLock);
    const int keyCard = Read(aps, &A::UpStairKeyCard);
    const int phase = Read(cps, &CameraPref::cameramanPref);
    const int dressing = Read(bps, &B::DressingRoomDoorPref), dressingOpen = Read(bps, &B::DressingRoomDoorOpenPref);
    const int oilCan = Read(bp2s, &P::OilCanInt), oil = Read(bp2s, &P::OilInt);
    const int handle = Read(bp2s, &P::GeneratorHandleInt);
    // Without sps every place flag is false, so rules that choose by place take their fallback or
    // set nothing.
    const bool exitor = sps && sps->SchoolExitorbool, ablock = sps && sps->ABlockbool, bblock = sps && sps->BBlockbool;
    const bool basement1 = sps && sps->Basement1bool, basement2 = sps && sps->Basement2bool;
    const bool upstair = sps && sps->Upstairbool, roof = sps && sps->Roofbool, vent = sps && sps->Ventbool;

    // The phase must equal n exactly, so hints for phase 1 drop out as soon as the phase becomes
    // 2.
    auto schoolDone = [&](int n) { return janitor == 1 && classDoor == 1 && tape == 1 && tv == 1 && phase == n; };
    const bool basementOpen = schoolDone(3) && padLock == 1 && basementDoor == 1;
    const bool generatorReady = oilCan == 1 && oil == 1 && handle == 1;
    // Unlike basementOpen, this does not test janitor, classDoor, tape or tv, and it needs
    // dressing at 2.
    const bool upstairsReady = phase == 3 && padLock == 1 && basementDoor == 1 && generatorReady && dressing == 2;

    // Every rule is tried in order; the last one that holds is what the player reads.
    const Msg* m = nullptr;
    // With no stores in the scene all three values read 0, so this rule holds and gives kBackDoor.
    if (backDoor == 0 && janitor == 0 && classDoor == 0)
        m = Read(es, &Exitor::backdordoorSoruIsaretibool) ? &kBackDoorCode : &kBackDoor;
    if (backDoor == 1 && janitor == 0 && classDoor == 0) m = &kJanitorKey;
    if (backDoor == 1 && janitor == 1 && classDoor == 0) m = &kGeographyKeyAndTape;
    if (janitor == 1 && classDoor == 1 && tape == 0) m = &kTapeAgain;
    // The place tests are separate, so a later one wins if several flags are set; with none set
    // there is no hint at this stage.
    if (schoolDone(1) && dressing == 0) {
        if (exitor) m = &kFrontDoor;
        if (ablock) {
            const int carl = Read(scis, &SoruCarlInt::CameraSoruInt);
            if (carl == 2) m = &kCarlsPassword;
            if (carl == 1) m = &kBasementKey;
            if (carl == 0) m = &kFollowCarl;
        }
        if (bblock) m = &kFollowCarl;
    }
    // These three rules exclude each other: padLock going from 0 to 1 moves on to the second, and
    // phase 3 to the third.
    if (schoolDone(2) && padLock == 0 && basementDoor == 0 && dressing == 0) m = &kBlockBCode;
    if (schoolDone(2) && padLock == 1 && basementDoor == 0 && dressing == 0) m = &kCorpseKey;
    if (schoolDone(3) && padLock == 1 && basementDoor == 0 && dressing == 0) m = &kBasementDoor;
    // Order matters here: with basement1 false and basement2 true, the second test sets
    // kGoToBasement or kVentShaft and the third replaces it with kLockerRoomKey.
    if (basementOpen && dressing == 0 && oilCan == 0) {
        if (basement1 && !basement2) m = &kSecondCompartment;
        // In the vent the basement is behind him: the way on is the shaft.
        if (!basement1) m = vent ? &kVentShaft : &kGoToBasement;
        if (!basement1 && basement2) m = &kLockerRoomKey;
    }
    // This stage has a hint only while basement2 is set; once oilCan is 1, the next rules apply in
    // any place.
    if (basementOpen && dressing == 1 && oilCan == 0 && oil == 0 && handle == 0 && basement2)
        m = Read(b2s, &Basement2::Door2Bool) ? &kEmptyGasCan : &kVentCorridor;
    if (basementOpen && dressing == 1 && oilCan == 1 && oil == 0 && handle == 0)
        m = Read(b2s, &Basement2::OilCanFullBool) ? &kTakeGasCan : &kFillGasCan;
    if (basementOpen && dressing == 1 && oilCan == 1 && oil == 1 && handle == 0 && dressingOpen == 0 && keyCard == 0)
        m = &kStartGenerator;
    // The place is tested from the inside out: either basement first, then bblock, then anywhere
    // else.
    if (basementOpen && dressing == 1 && generatorReady && dressingOpen == 0 && keyCard == 0)
        m = (basement1 || basement2) ? &kLeaveBasement : bblock ? &kMensLockerRoom : &kGoToBlockB;
    if (basementOpen && generatorReady && dressing == 2 && keyCard == 0) m = bblock ? &kKeyCard : &kGoToBlockB;
    // From here keyCard separates the stages: 1 leads to the stairs, 2 opens the upstairs and roof
    // hints.
    if (upstairsReady && keyCard == 1) m = ablock ? &kStairs : &kGoToBlockA;
    if (upstairsReady && keyCard == 2) {
        if (upstair) {
            const bool page = Read(uss, &U::SoruPageBool), padlockSeen = Read(uss, &U::SoruPadlockBool);
            const bool open = Read(uss, &U::SoruPadlockTrueBool);
            // Only the value 2 counts as done; 1 still reads as false.
            const bool office = Read(uss, &U::PrincipalsRoomInt) == 2, library = Read(uss, &U::LibraryKeyInt) == 2;
            const bool desk = Read(uss, &U::SoruGizliDugmeBool), stairs = Read(uss, &U::SoruStairDugmeBool);
            if (!page && !padlockSeen) m = &kTerraceNote;
            if (page && !padlockSeen && !open && !office && !library) m = &kNotePassword;
            // The chain expects open, then office, then library. A state out of that order, such
            // as library without office, matches no branch and leaves m as it was.
            if (page && padlockSeen) {
                if (!open && !office && !library)
                    m = &kLockerCode;
                else if (open && !office && !library)
                    m = &kCupboardKey;
                else if (open && office && !library)
                    m = &kLibraryKey;
                else if (open && office && library && !stairs)
                    m = desk ? &kSecretButton : &kDeskButton;
                else if (open && office && library && desk && stairs)
                    m = &kAtticStairs;
            }
        }
        // Tested after the upstair block, so roof wins if both flags are set.
        if (roof) m = &kFindJane;
    }
    return m;
}

}  // namespace nl
