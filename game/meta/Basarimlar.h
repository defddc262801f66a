#pragma once
// The achievements record of a chapter scene: 29 achievements with their unlocked flags,
// the treasure count, three progress counters, the number unlocked, the pop-up that
// announces an unlock and the list opened from the pause menu.
//
// Story, puzzle and creature behaviours call the public Bas...Void handlers when their
// event happens. The handlers are plain methods: they need no scene, and a missing
// reference (label, image, sound, animator, language) is simply skipped.
//
// The stored keys are read when the scene starts and written every frame while the
// behaviour is enabled. The start routine switches it off after about 2 s; from then on
// unlocks live in the fields until a save point, chapter exit or ending switches it on
// for at least one frame.
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace nl {

class Animator;
class AudioSource;
class DilNumber;
class GameObject;
class Image;
class Text;
struct AudioClip;
struct Msg;

class Basarimlar : public Behaviour {
public:
    static constexpr int kEntryCount = 29;

    // The pop-up and the list.
    GameObject* BasarimPanel = nullptr;
    GameObject* BasarimBaslikTextGO = nullptr;
    GameObject* BasarimPanelOffButtonGO = nullptr;
    GameObject* BasarimScroolAreaGO = nullptr;
    GameObject* BsarimPanelGorselImageImageGO = nullptr;
    GameObject* PauseMenuGO = nullptr;  // hidden while the list is open
    Text* BasarimText = nullptr;
    Image* BarimImage = nullptr;
    AudioSource* sesKaynak = nullptr;
    const AudioClip* BasarimSound = nullptr;
    Animator* BasarimAnim = nullptr;
    std::array<Text*, kEntryCount> BasarimPanelText{};
    Text* BasarimBaslikText = nullptr;
    std::string BasarimMaxRakam;

    // Lock images of the list entries, in list order.
    Image* HijyenKilitImage = nullptr;
    Image* CaylarrnKilitImage = nullptr;
    Image* Hazineci1KilitImage = nullptr;
    Image* Hazineci2KilitImage = nullptr;
    Image* Hazineci3KilitImage = nullptr;
    Image* Hazineci4KilitImage = nullptr;
    Image* KorsanKilitImage = nullptr;
    Image* SifreCozucuKilitImage = nullptr;
    Image* CografyaDersiKilitImage = nullptr;
    Image* JanitorKilitImage = nullptr;
    Image* RevolverBasKilitImage = nullptr;
    Image* DressingBasKilitImage = nullptr;
    Image* CesetThieftBasKilitImage = nullptr;
    Image* TamamlayiciBasKilitImage = nullptr;
    Image* SawoffBasKilitImage = nullptr;
    Image* YoldaKaldikBasKilitImage = nullptr;
    Image* DoluDepoBasKilitImage = nullptr;
    Image* GeniusBasKilitImage = nullptr;
    Image* BlackGhostBasKilitImage = nullptr;
    Image* LibraryBasKilitImage = nullptr;
    Image* GizlilikBasKilitImage = nullptr;
    Image* SadeceSopaBasKilitImage = nullptr;
    Image* HardModeKilitImage = nullptr;
    Image* GhostHunterKilitImage = nullptr;
    Image* KillingMonsterKilitImage = nullptr;
    Image* EndOneKilitImage = nullptr;
    Image* EndTwoKilitImage = nullptr;
    Image* EndThreeKilitImage = nullptr;
    Image* EndFourKilitImage = nullptr;

    // The achievements' pictures (sprite names); the four treasures share HazineciSprite.
    std::string HijyenSprite, CaylarrnSprite, HazineciSprite, KorsanSprite, SifreCozucuSprite,
        CografyaDersiSprite, JanitorSprite, RevolverBasSprite, DressingBasSprite, CesetThieftBasSprite,
        TamamlayiciBasSprite, SawoffBasSprite, YoldaKaldikBasSprite, DoluDepoBasSprite, GeniusBasSprite,
        BlackGhostBasSprite, LibraryBasSprite, GizlilikBasSprite, SadeceSopaBasSprite, HardModeSprite,
        GhostHunterSprite, KillingMonsterSprite, EndOneBasSprite, EndTwoBasSprite, EndThreeBasSprite,
        EndFourBasSprite;

    // Unlocked flags (0 or 1); KorsanInt counts treasure-handler calls instead.
    int HijyenInt = 0, CaylarrnInt = 0, Hazineci1Int = 0, Hazineci2Int = 0, Hazineci3Int = 0,
        Hazineci4Int = 0, KorsanInt = 0, SifreCozucuInt = 0, CografyaDersiInt = 0, JanitorInt = 0,
        RevolverBasInt = 0, DressingBasInt = 0, CesetThieftBasInt = 0, TamamlayiciBasInt = 0,
        SawoffBasInt = 0, YoldaKaldikBasInt = 0, DoluDepoBasInt = 0, GeniusBasInt = 0,
        BlackGhostBasInt = 0, LibraryBasInt = 0, GizlilikBasInt = 0;
    int BasarimYuzdeInt = 0;  // achievements counted as unlocked (the list title)
    int HardModeInt = 0, GhostHunterInt = 0, KillingMonsterInt = 0, EndOneInt = 0, EndTwoInt = 0,
        EndThreeInt = 0, EndFourInt = 0;
    int SadeceSopaBasPref = 0;
    int SadeceSopaControlPref = 0;  // 1 once "Only Baseball" is forfeited; never back to 0
    // Progress counters, advanced by the basement keypad and by creature deaths.
    int TamamlayiciBasPref = 0, GhostHunterSayacPref = 0, KillingMonsterSayacPref = 0;

    bool BasarimBool = false;  // scene switch: the start routine leaves the list as authored
    bool delete_ = false;      // scene switch `delete`: erase the whole store at scene start
    Image* BsarimPanelOffImage = nullptr;  // backdrop of the list
    glm::vec4 BsarimPanelOffColor{0.0f}, BsarimPanelOnColor{0.0f, 0.0f, 0.0f, 0.85f};
    DilNumber* dns = nullptr;
    Basarimlar* bs = nullptr;  // switched off by the start routine (this one)

    void Start() override;
    void Update() override;

    // Unlock handlers, in list order.
    void BasHijyenVoid();
    void BasCaylar();
    void BasHazineci1Void();
    void BasHazineci2Void();
    void BasHazineci3Void();
    void BasHazineci4Void();
    void BasUpstairChestVoid();  // the upper floor's chest: towards the pirate only
    void BasSifreCozucu();
    void BasCografyaDersiVoid();
    void BasJanitorVoid();
    void BasRevolverVoid();
    void BasDressingVoid();
    void BasCesetTheiftVoid();
    void BasTamamlayicitVoid();
    void BasSawoffVoid();
    void BasYoldaKaldikVoid();
    void BasDoluDepoVoid();
    void BasGeniusVoid();
    void BasBlackGhostVoid();
    void BasLibraryVoid();
    void BasGizlilikVoid();
    void BasSadeceSopaVoid();  // nothing at all once forfeited
    void BasHardModeVoid();
    void BasGhostHunterVoid();
    void BasKillingMonsterVoid();
    void BasEndOneVoid();
    void BasEndTwoVoid();
    void BasEndThreeVoid();
    void BasEndFourVoid();

    // The list, opened from the pause menu and closed by its own button.
    void BasarimPanelVoid();
    void BasarimPanelOffVoid();
    // Forfeits "Only Baseball" for good (a firearm was used).
    void SadeceSopaControlVoid();

    // The counters as their callers advance them: add one, then unlock when the count
    // reaches its mark exactly (the fifth cell, the sixth ghost, the thirtieth monster).
    // Past the mark nothing is announced again, and the counts keep rising.
    void CountCreatureCellOpened();
    void CountGhostDeath();
    void CountMonsterDeath();
    static constexpr int kCellsForTamamlayici = 5;
    static constexpr int kGhostsForHunter = 6;
    static constexpr int kMonstersForKilling = 30;

    // Entry state for the list and for tests.
    bool Unlocked(int entry) const;
    int* Flag(int entry);
    // The stored keys with their fields, in declaration order.
    struct StoredKey {
        const char* key;
        int Basarimlar::*field;
    };
    static const std::array<StoredKey, 34>& StoredKeys();

private:
    Routine BasarimPanelStartIe();
    Routine BasarimIe();

    void Announce();                         // animator, pop-up and sound
    void ShowEntry(int entry, const std::string& sprite, const Msg& label);
    void RewriteTitle();
    void Unlock(int entry);
    void Treasure(int entry);
};

}  // namespace nl
