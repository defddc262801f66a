#pragma once
// What every chapter scene has before its level and story: the chapter identity and the
// difficulty, the language, the chapter's stores (its row of the chapter table), and the
// loading screen. A chapter's builder calls Build first and wires its behaviours to what
// it returns; the store pointers are those of StoreSet (null where the chapter keeps none).
#include "game/ChapterTable.h"
#include "game/progress/StoreSet.h"

namespace nl {

class AblockPosition;
class Basement2Position;
class ExitorPosition;
class GameObject;
class CreatureSwitchStart;
class LoadingPanel;
class Scene;
class StoreSwitchOff;
class UpstaiePosition;

class ChapterShell : public StoreSet {
public:
    using Chapter = nl::Chapter;

    // The scene a chapter plays in.
    static const char* SceneName(Chapter c);
    static ChapterShell Build(Scene& scene, Chapter chapter);

    GameObject* manager = nullptr;  // "GameManager": the object holding the stores
    // "Player" (tag "Player") and its interaction collider's object "ActionCol" (tag
    // "actioncol"), which holds the medkit store; the player rig completes them.
    GameObject* player = nullptr;
    GameObject* actionCol = nullptr;
    LoadingPanel* loading = nullptr;
    // The chapter's creature switch and its start (null in chapters without one); the
    // chapter's builder puts its creatures into creatureStart->creatures.
    CreatureSwitchStart* creatureStart = nullptr;
    // "SaveGameGO": the save point's object, holding sgs (where the chapter has a save point).
    GameObject* savePoint = nullptr;

    // The arrival positioners of the chapter's row (null where it holds none), wired to the
    // player and to the stores they read; each is on from the start until the chapter's
    // start switches it off, except Basement2Position, which is on only while its vent
    // climb runs. BasementPosition places the player where the row says so.
    AblockPosition* abposis = nullptr;
    ExitorPosition* exitorPosition = nullptr;
    Basement2Position* b2ps = nullptr;
    UpstaiePosition* upstaiePosition = nullptr;

    // Until the player rig and the chapter's start routine are in the scene, these switch
    // off the stores that have no switch-off routine of their own: after 0.5 s the bullet,
    // health and language stores; after 1 s the save point, the basement stores and the
    // arrival positioners.
    StoreSwitchOff* playerStartOff = nullptr;
    StoreSwitchOff* chapterStartOff = nullptr;

private:
    void AddArrivals(unsigned arrivals);
};

}  // namespace nl
