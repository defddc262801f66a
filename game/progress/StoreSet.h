#pragma once
// The stores of one scene, on its "GameManager": those every scene has, and the progress
// stores its row of the chapter table names. The menu holds them all (New Game resets them);
// a chapter holds those its story reads and writes.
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
class Medkit;
class NewGamePlus;
class PassDoorsPref;
class PlayerPrefHealt;
class SaveGame;
class StagePref;
class ZorlukSetting;

class StoreSet {
public:
    // The stores a scene may keep besides those every scene has.
    enum Kind : unsigned {
        kAmmo = 1u << 0,         // ammunition pickups and chests
        kSave = 1u << 1,         // a save point
        kAblock = 1u << 2,       // Block A progress
        kExitor = 1u << 3,       // school-entrance progress
        kBBlock = 1u << 4,       // Block B progress
        kCamera = 1u << 5,       // the school's story phase
        kPassDoors = 1u << 6,    // basement cell doors
        kBasementPos = 1u << 7,  // basement arrival flags
        kBasement2 = 1u << 8,    // second-basement progress
        kEnds = 1u << 9,         // endings record (scenes with an ending)
        kNewGamePlus = 1u << 10  // New Game + record
    };
    static constexpr unsigned kAll = (1u << 11) - 1;

    // Every scene.
    StagePref* sps = nullptr;
    ZorlukSetting* zss = nullptr;
    DilNumber* dns = nullptr;
    DilAyar* das = nullptr;
    PlayerPrefHealt* php = nullptr;
    Medkit* ms = nullptr;
    AmmoPrefapScript* apps = nullptr;
    GunsPrefaps* gpp = nullptr;
    // Present only where the scene's kinds name them (null elsewhere).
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

    // Adds the stores to `manager`, each wired to itself (its switch-off routine) and to the
    // language and chapter stores it reads. The medkit store goes on `medkitHolder`: in a
    // chapter the player's interaction collider, so it hears the lying medkit's zone. The
    // save point's store goes on `savePoint` when given: the object of its zone.
    static StoreSet Add(GameObject& manager, unsigned kinds, GameObject& medkitHolder, GameObject* savePoint = nullptr);

    // Switches the progress stores on or off; `withArsenal` false leaves the weapon and
    // bullet records alone.
    void SetProgressEnabled(bool on, bool withArsenal) const;
    // New Game (`plus` false) or New Game +: every progress store puts its fields back as
    // its table says. Nothing is erased; the stores write the values while enabled.
    void NewGame(bool plus) const;
};

}  // namespace nl
