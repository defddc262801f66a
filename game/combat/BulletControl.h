#pragma once
// What every chapter's pickup behaviour does (ExitorBullutControl and its six siblings),
// on the player's interaction collider: standing in a pickup's zone ("ammo0" to "ammo7")
// shows the action button; pressing it takes the lowest-numbered pickup stood in, adds
// its bullets to the reserve (or fits a gold part to the revolver), says so on the
// subtitle line and marks it taken in AmmoPrefab, so that it stays away on later visits.
// Chest pickups show only once the chapter's chest is open. Each member gives its table.
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class AmmoPrefab;
class AmmoPrefapScript;
class AudioSource;
class DilNumber;
class GameObject;
class GunsPrefaps;
class Material;
class MeshRenderer;
class Text;
struct AudioClip;
struct Msg;

class BulletControl : public Behaviour {
public:
    enum class Kind { Revolver, Sawoff, GoldEjector, GoldGrip, GoldTrigger };
    struct Pickup {
        int index;
        Kind kind;
        int amount;  // bullets added to the reserve
        bool chest;
        const Msg* message = nullptr;  // instead of the table's (the entrance's 2 shells)
    };

    std::vector<GameObject*> Ammos;  // element i: pickup i, a zone tagged "ammo" followed by i
    GameObject* AmmoHand = nullptr;
    bool ammo0Bool = false, ammo1Bool = false, ammo2Bool = false, ammo3Bool = false, ammo4Bool = false,
         ammo5Bool = false, ammo6Bool = false, ammo7Bool = false;
    AudioSource* sesKaynak = nullptr;
    const AudioClip* BulletTakeItSound = nullptr;
    Text* SublitleText = nullptr;
    AmmoPrefab* apps = nullptr;
    AmmoPrefapScript* apss = nullptr;
    DilNumber* dns = nullptr;
    // The members with a gold part.
    GunsPrefaps* gps = nullptr;
    GameObject* WeaponGoldPanel = nullptr;
    MeshRenderer* GunsRenderer = nullptr;
    std::shared_ptr<Material> GunsMetarial;
    Text* WeaponGoldText = nullptr;
    GameObject* GoldWeapon = nullptr;

    void Start() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void AmmoTakeVoid();
    void WeaponGoldPanelFalseVoid();  // Block B's and the basement's close button
    void WeaponGoldPanelOffVoid();    // the school entrance's

    Routine AmmoFalseIE();

    std::span<const Pickup> pickups() const { return pickups_; }
    bool* FlagOf(int index);

protected:
    BulletControl(std::span<const Pickup> pickups, std::vector<int> AmmoPrefab::*taken, int AmmoPrefab::*chest)
        : pickups_(pickups), taken_(taken), chest_(chest) {}

private:
    void Take(const Pickup& p);
    void FitGold(const Pickup& p);
    int* TakenFlag(int index);
    std::span<const Pickup> pickups_;
    std::vector<int> AmmoPrefab::*taken_;
    int AmmoPrefab::*chest_;  // null: the chapter has no chest
};

}  // namespace nl
