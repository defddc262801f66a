/*
 * Keeps five door flags in the settings and, shortly after the start, replays them onto the doors'
 * animators. Awake fills the flags before the routine from Start reads them. This store has no
 * timer of its own, so Update goes on writing until other code disables it.
 */
#include "game/progress/PassDoorsPref.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<PassDoorsPref> kFields[] = {
    Flag("320", &PassDoorsPref::Door320),
    Flag("203", &PassDoorsPref::Door203),
    Flag("303", &PassDoorsPref::Door303),
    Flag("023", &PassDoorsPref::Door023),
    Flag("032", &PassDoorsPref::Door032),
};

void PassDoorsPref::Awake() { LoadFields(*this, kFields, delete_); }

void PassDoorsPref::Start() { StartRoutine(passDoorStartIE(), "passDoorStartIE"); }

Routine PassDoorsPref::passDoorStartIE() {
    co_await Wait(0.1);
    // The flags are copied after the wait, so a door opened during that 0.1 s counts as open.
    const std::pair<int, Animator*> doors[] = {{Door320, door320Anim}, {Door203, Door203Anim}, {Door303, Door303Anim},
                                               {Door023, Door023Anim}, {Door032, Door032Anim}};
    for (auto [open, anim] : doors)
        if (open == 1 && anim) anim->SetBool("pdo", true);
}

void PassDoorsPref::Update() { WriteFields(*this, kFields); }

void PassDoorsPref::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

}  // namespace nl
