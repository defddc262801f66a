// Home's objective line: what the hint panel says the player has to do next in the house.
#include "game/chapters/home/Home.h"
#include "game/meta/SoruIsareti.h"
#include "game/text/HintText.h"

namespace nl {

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

}  // namespace nl
