#include "game/progress/PassDoorsPref.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Settings.h"

namespace nl {

void PassDoorsPref::Awake() {
    if (delete_) settings().DeleteAll();
    Door320 = settings().GetInt("320", 0);
    Door203 = settings().GetInt("203", 0);
    Door303 = settings().GetInt("303", 0);
    Door023 = settings().GetInt("023", 0);
    Door032 = settings().GetInt("032", 0);
}

void PassDoorsPref::Start() { StartRoutine(passDoorStartIE(), "passDoorStartIE"); }

Routine PassDoorsPref::passDoorStartIE() {
    co_await Wait(0.1);
    const std::pair<int, Animator*> doors[] = {{Door320, door320Anim}, {Door203, Door203Anim}, {Door303, Door303Anim},
                                               {Door023, Door023Anim}, {Door032, Door032Anim}};
    for (auto [open, anim] : doors)
        if (open == 1 && anim) anim->SetBool("pdo", true);
}

void PassDoorsPref::Update() {
    settings().SetInt("320", Door320);
    settings().SetInt("203", Door203);
    settings().SetInt("303", Door303);
    settings().SetInt("023", Door023);
    settings().SetInt("032", Door032);
}

}  // namespace nl
