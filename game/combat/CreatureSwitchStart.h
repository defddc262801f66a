#pragma once
// Runs a chapter's creature switch once when the chapter starts, after every store has
// read its stored flags (the next frame after the scene's start). The chapter shell adds
// it with the switch of its chapter; the chapter's builder fills `creatures` with the
// chapter's creature objects (hidden as authored).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "game/ChapterTable.h"

namespace nl {

class GameObject;
class StoreSet;

class CreatureSwitchStart : public Behaviour {
public:
    std::function<void()> handler;
    std::string handlerName;
    std::vector<GameObject*>* creatures = nullptr;  // the switch's list
    Behaviour* creatureSwitch = nullptr;
    bool ran = false;

    void Start() override;
    Routine CreatureSwitchIE();

    // The switch of `chapter` (none for chapters without one) on `holder`, wired to the
    // stores, with its starter; null when the chapter has no start switch.
    static CreatureSwitchStart* ForChapter(GameObject& holder, Chapter chapter, const StoreSet& stores);
};

}  // namespace nl
