#pragma once
// Which ammunition pickups are gone and which chests are open. Loaded when the scene
// starts, written every frame while enabled; switches itself off after 0.5 s.
#include <vector>

#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;

class AmmoPrefab : public Behaviour {
public:
    // Chests of the school entrance, Block A, Block B, the basement and the upper floor
    // ("ecp", "abcp", "bbcp", "b1cp", "uscp").
    int ExitorChestPref = 0;
    int AblockChestPref = 0;
    int BblockChestPref = 0;
    int Basement1ChestPref = 0;
    int UpstairChestPref = 0;

    // Per chapter, element i is 1 once pickup i was taken. Authored with at least as many
    // elements as the chapter has keys; a shorter array is grown at load.
    std::vector<int> exitorAmmo = std::vector<int>(8);     // "eaf0".."eaf7"
    std::vector<int> ablockAmmo = std::vector<int>(7);     // "abaf0".."abaf6"
    std::vector<int> bblockAmmo = std::vector<int>(8);     // "bbaf0".."bbaf7"
    std::vector<int> basement1Ammo = std::vector<int>(9);  // "b1af0".."b1af8"
    std::vector<int> basement2Ammo = std::vector<int>(7);  // "b2af0".."b2af6"
    std::vector<int> upstairAmmo = std::vector<int>(7);    // "usaf0".."usaf6"
    std::vector<int> RoofAmmo = std::vector<int>(7);       // "raf0".."raf6"

    std::vector<GameObject*> Ammos;  // declared; unused
    AmmoPrefab* apps = nullptr;      // the store ammoprefscriptfalseIE switches off (this one)
    bool delete_ = false;            // authored `delete`: erase every stored setting at scene start

    void Awake() override;
    void Start() override;
    void Update() override;

    Routine ammoprefscriptfalseIE();

    // New Game and New Game +: every element of the seven pickup arrays to 0, whatever
    // their lengths; New Game also closes the chests.
    void NewGame(bool plus);

    struct PickupArray {
        const char* keyPrefix;
        int keyCount;
        std::vector<int> AmmoPrefab::*field;
    };
    static const PickupArray kPickupArrays[7];
};

}  // namespace nl
