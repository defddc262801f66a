#include "game/shell/DilAyar.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "game/shell/DilNumber.h"

namespace nl {

void DilAyar::Awake() {
    if (!DilnScript) return;
    for (int i = 0; i < kLangCount; ++i) DilnScript->Flag(Lang(i)) = settings().GetInt(kKeys[i], i == 0 ? 1 : 0);
}

void DilAyar::Update() {
    if (!DilnScript) return;
    for (int i = 0; i < kLangCount; ++i) settings().SetInt(kKeys[i], DilnScript->Flag(Lang(i)));
}

void DilAyar::Choose(Lang l) {
    if (DilnScript) DilnScript->Select(l);
    if (sesKaynak) sesKaynak->PlayOneShot(clickSound);
    if (PleaseWaitPanel) PleaseWaitPanel->SetActive(true);
    StartRoutine(PlaseFalseIE(), "PlaseFalseIE");
}

void DilAyar::EnglishVoid() { Choose(Lang::English); }
void DilAyar::TurkishVoid() { Choose(Lang::Turkce); }
void DilAyar::RuskiVoid() { Choose(Lang::ruski); }
void DilAyar::IspanyolcaVoid() { Choose(Lang::Ispanyolca); }
void DilAyar::AlmancaVoid() { Choose(Lang::Almanca); }
void DilAyar::FransizcaVoid() { Choose(Lang::Fransizca); }
void DilAyar::CinceVoid() { Choose(Lang::Cince); }

Routine DilAyar::PlaseFalseIE() {
    co_await Wait(1.5);
    if (PleaseWaitPanel) PleaseWaitPanel->SetActive(false);
}

}  // namespace nl
