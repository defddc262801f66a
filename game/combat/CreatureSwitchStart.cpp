/*
 * Joins a chapter's creature switch to the scene's start. ForChapter adds the matching switch
 * component, hands it the stores it reads and adds a starter holding a call to its method. Start
 * then launches a routine that waits one frame and makes that call.
 */
#include "game/combat/CreatureSwitchStart.h"

#include "engine/core/GameObject.h"
#include "game/combat/CreaureControlBasement1.h"
#include "game/combat/CreatureBBlock.h"
#include "game/combat/CreatureControl.h"
#include "game/combat/ExitorCreatureControl.h"
#include "game/progress/StoreSet.h"

namespace nl {

void CreatureSwitchStart::Start() { StartRoutine(CreatureSwitchIE(), "CreatureSwitchIE"); }

Routine CreatureSwitchStart::CreatureSwitchIE() {
    co_await NextFrame();
    if (handler && !ran) {
        // Set before the call, so that a second run of the routine finds the work already done.
        ran = true;
        handler();
    }
}

CreatureSwitchStart* CreatureSwitchStart::ForChapter(GameObject& m, Chapter chapter, const StoreSet& st) {
    // Generic over the switch type, since the switches share no common method: each case passes
    // its own member function, and the lambda binds it to the object.
    auto start = [&](auto* sw, auto method, const char* name, std::vector<GameObject*>& list) {
        auto* s = m.AddComponent<CreatureSwitchStart>();
        s->handler = [sw, method] { (sw->*method)(); };
        s->handlerName = name;
        // The address of the switch's own vector, not a copy: creatures added through it after
        // this call are the ones the handler shows.
        s->creatures = &list;
        s->creatureSwitch = sw;
        return s;
    };
    switch (chapter) {
        case Chapter::SchoolExitor: {
            auto* c = m.AddComponent<ExitorCreatureControl>();
            c->bbps = st.bbps, c->efdps = st.efdps, c->sgs = st.sgs;
            return start(c, &ExitorCreatureControl::CreatureControlVoid, "CreatureControlVoid", c->CreatureGO);
        }
        case Chapter::ABlock: {
            auto* c = m.AddComponent<CreatureControl>();
            c->bbps = st.bbps, c->cps = st.cps, c->abps = st.abps, c->sgs = st.sgs;
            return start(c, &CreatureControl::CreatureActiveVoid, "CreatureActiveVoid", c->CreaturesGO);
        }
        case Chapter::BBlock: {
            auto* c = m.AddComponent<CreatureBBlock>();
            c->efdps = st.efdps, c->cps = st.cps;
            return start(c, &CreatureBBlock::CreatureActiveVoid, "CreatureActiveVoid", c->CreatureGO);
        }
        case Chapter::Basement1: {
            auto* c = m.AddComponent<CreaureControlBasement1>();
            c->sgs = st.sgs;
            return start(c, &CreaureControlBasement1::CreatureActiveVoid, "CreatureActiveVoid", c->CreatureGO);
        }
        default:
            // Callers must expect null here; nothing has been added to the object in this case.
            return nullptr;  // the roof switches its creatures by zones as the player passes
    }
}

}  // namespace nl
