#include "game/shell/DilAyar.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/shell/DilNumber.h"
#include "game/progress/StoreField.h"

namespace nl {

// The flags live in the scene's DilNumber; this store loads and writes them.
static constexpr StoreField<DilNumber> kFields[] = {
    {"English", &DilNumber::English, 1}, {"Turkce", &DilNumber::Turkce, 0},   {"ruski", &DilNumber::ruski, 0},
    {"isp", &DilNumber::Ispanyolca, 0},  {"alm", &DilNumber::Almanca, 0},     {"fra", &DilNumber::Fransizca, 0},
    {"cin", &DilNumber::Cince, 0},
};

void DilAyar::Awake() {
    if (delete_) settings().DeleteAll();
    if (DilnScript) LoadFields(*DilnScript, kFields);
}

void DilAyar::Update() {
    if (DilnScript) WriteFields(*DilnScript, kFields);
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
