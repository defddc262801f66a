/*
 * Moves the seven language flags between the stored settings and the scene's DilNumber. Awake
 * loads them once, and Update copies them back frame by frame. The language buttons all go through
 * Choose, which changes the flags in DilNumber alone; the next Update carries the new choice to
 * the settings.
 */
#include "game/shell/DilAyar.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/shell/DilNumber.h"
#include "game/progress/StoreField.h"

namespace nl {

// The flags live in the scene's DilNumber; this store loads and writes them.
static constexpr StoreField<DilNumber> kFields[] = {
    Flag("English", &DilNumber::English, 1), Flag("Turkce", &DilNumber::Turkce),   Flag("ruski", &DilNumber::ruski),
    Flag("isp", &DilNumber::Ispanyolca),  Flag("alm", &DilNumber::Almanca),     Flag("fra", &DilNumber::Fransizca),
    Flag("cin", &DilNumber::Cince),
};

void DilAyar::Awake() {
    // Erasing comes before the load, so LoadFields finds no stored flags and English starts at 1.
    // It also comes before the null test, so it happens even without a DilnScript.
    if (delete_) settings().DeleteAll();
    if (!DilnScript) return;
    LoadFields(*DilnScript, kFields);
    // Stored flags that choose no language at all: the first start's language instead.
    if (!DilnScript->Selected()) {
        LogWarning("no stored language flag is 1; using English");
        DilnScript->Select(Lang::English);
    }
}

void DilAyar::Update() {
    // While this component is disabled, a choice still changes the flags but isn't stored.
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
