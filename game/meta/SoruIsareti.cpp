#include "game/meta/SoruIsareti.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/chapters/home/Home.h"
#include "game/shell/DilNumber.h"
#include "game/text/HintText.h"

namespace nl {

void SoruIsareti::Start() { StartRoutine(SoruCevapIE(), "SoruCevapIE"); }

Routine SoruIsareti::SoruCevapIE() {
    co_await Wait(1);
    if (sis) sis->enabled = false;
}

void SoruIsareti::SoruCevapVoid() {
    if (sis) sis->enabled = true;
    StartRoutine(SoruCevapIE(), "SoruCevapIE");
}

void SoruIsareti::SoruWatchPanelVoid() {
    if (SoruPanel) SoruPanel->SetActive(true);
    time().timeScale = 0;
}

void SoruIsareti::SoruPanelOffVoid() {
    if (SoruPanel) SoruPanel->SetActive(false);
    if (sis) sis->enabled = false;
    time().timeScale = 1;
}

const Msg* SoruIsareti::Objective(const Home& h) {
    if (!h.kattleDeskbool) return &HintText::kTeapotToTable;
    if (h.KattleBool && h.SitChair && !h.chairbool && !h.chaircutscenebool && !h.exitdoorbool)
        return &HintText::kSitOnChair;
    if (h.SitChair) {
        if (h.phonefinishbool && h.chairbool && h.chaircutscenebool)
            return h.exitdoorbool ? &HintText::kLeaveHome : &HintText::kAnswerPhone;
        return nullptr;
    }
    // After the call the teapot is off the chair's mind (SitChair is cleared) and the
    // front door is open: the way on is out of the house.
    if (h.exitdoorbool) return &HintText::kLeaveHome;
    return nullptr;
}

void SoruIsareti::Update() {
    if (!hs || !DNS) return;
    if (const Msg* m = Objective(*hs)) DNS->Apply(SoruText, *m);
}

}  // namespace nl
