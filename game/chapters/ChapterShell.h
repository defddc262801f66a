#pragma once
// What every chapter scene has before its level and story: the chapter identity and the
// difficulty, the language, the chapter's stores, and the loading screen. A chapter's
// builder calls Build first and wires its behaviours to what it returns.
#include <string>

namespace nl {

class AblockPref;
class AmmoPrefab;
class AmmoPrefapScript;
class BasementPosition;
class BasementPref2;
class BBlockPreff;
class CameraPref;
class DilAyar;
class DilNumber;
class EndsPrefabs;
class ExitorFrontDoorPrefab;
class GameObject;
class GunsPrefaps;
class LoadingPanel;
class Medkit;
class NewGamePlus;
class PassDoorsPref;
class PlayerPrefHealt;
class SaveGame;
class Scene;
class StagePref;
class StoreSwitchOff;
class ZorlukSetting;

class ChapterShell {
public:
    enum class Chapter { Home, SchoolExitor, ABlock, BBlock, Basement1, Basement2, Dream, Vent, Upstair, Roof };

    // The scene a chapter plays in.
    static const char* SceneName(Chapter c);
    static ChapterShell Build(Scene& scene, Chapter chapter);

    GameObject* manager = nullptr;  // "GameManager": the object holding the stores
    // "Player" (tag "Player") and its interaction collider's object "ActionCol" (tag
    // "actioncol"), which holds the medkit store; the player rig completes them.
    GameObject* player = nullptr;
    GameObject* actionCol = nullptr;
    StagePref* sps = nullptr;
    ZorlukSetting* zss = nullptr;
    DilNumber* dns = nullptr;
    DilAyar* das = nullptr;
    PlayerPrefHealt* php = nullptr;
    Medkit* ms = nullptr;
    AmmoPrefapScript* apps = nullptr;
    GunsPrefaps* gpp = nullptr;
    // Present only in the chapters that keep them (null elsewhere).
    AmmoPrefab* aps = nullptr;
    SaveGame* sgs = nullptr;
    AblockPref* abps = nullptr;
    ExitorFrontDoorPrefab* efdps = nullptr;
    BBlockPreff* bbps = nullptr;
    CameraPref* cps = nullptr;
    PassDoorsPref* pdps = nullptr;
    BasementPosition* bps = nullptr;
    BasementPref2* bp2s = nullptr;
    EndsPrefabs* eps = nullptr;
    NewGamePlus* ngps = nullptr;
    LoadingPanel* loading = nullptr;

    // Until the player rig and the chapter's start routine are in the scene, these switch
    // off the stores that have no switch-off routine of their own: after 0.5 s the bullet,
    // health and language stores; after 1 s the save point and the basement stores.
    StoreSwitchOff* playerStartOff = nullptr;
    StoreSwitchOff* chapterStartOff = nullptr;
};

}  // namespace nl
