#pragma once
// Block B ("4SchoolBblock"), on the player's interaction collider: the basement key on the
// cameraman's body, the upper-floor key card, the scene's start by story phase, and the
// father's lines (the key he must find, the creature's voice that turns the phase to 3).
#include <initializer_list>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class AblockPref;
class AmmoPrefab;
class AmmoPrefapScript;
class Basarimlar;
class BBlockPreff;
class CameraPref;
class DilNumber;
class ExitorFrontDoorPrefab;
class GameObject;
class GunsPrefaps;
class Image;
class Medkit;
class PlayerPrefHealt;
class StagePref;
class Text;
struct Msg;

class BBlock : public Behaviour {
public:
    GameObject* ToiletCameraman = nullptr;
    GameObject* BasementKey = nullptr;
    GameObject* UpstairKeyCard = nullptr;
    GameObject* CutSceneCollider = nullptr;
    GameObject* ABlockDoorCollider = nullptr;
    GameObject* BasementKeyHand = nullptr;    // "Door13"
    GameObject* UpstairKeyCardHand = nullptr;  // "Door29"
    GameObject* ChestHand = nullptr;           // "chest"
    GameObject* BasementKeyIcon = nullptr;
    GameObject* UpstairKeyCardImage = nullptr;
    GameObject* GrowlSound = nullptr;
    GameObject* CreatureGo = nullptr;
    GameObject* ChestGO = nullptr;
    GameObject* ChestPadlockGO = nullptr;
    GameObject* RevolverGoldGO = nullptr;
    GameObject* Page0GO = nullptr;
    GameObject* Page1GO = nullptr;
    std::vector<GameObject*> AmmosGOs;  // six
    GameObject* mermiImage = nullptr;
    GameObject* MedkitGO = nullptr;
    GameObject* MedkitUseButton = nullptr;
    Text* SublitleText = nullptr;
    Text* IconText = nullptr;
    Text* UpstairKeyIconText = nullptr;
    Image* SublitlesImage = nullptr;
    glm::vec4 SublitleImageColorTRUE{0.0f, 0.0f, 0.0f, 0.55f};
    glm::vec4 SublitleImageColorFalse{0.0f, 0.0f, 0.0f, 0.0f};
    ExitorFrontDoorPrefab* efdps = nullptr;
    CameraPref* cps = nullptr;
    BBlockPreff* bbps = nullptr;
    AblockPref* abps = nullptr;
    GunsPrefaps* gps = nullptr;
    AmmoPrefab* apps = nullptr;
    AmmoPrefapScript* aps = nullptr;
    PlayerPrefHealt* php = nullptr;
    Medkit* ms = nullptr;
    StagePref* sps = nullptr;
    DilNumber* dns = nullptr;
    Basarimlar* bs = nullptr;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void BasementKeyVoid();
    void UpstairKeyCardVoid();
    void BBlockSublitleStartVoid();
    void CreatureSoundVoid();

    Routine BBlockStartIE();
    Routine BBlockSublitleStart();
    Routine CreatureSoundIE();

    int Phase() const;
    // The key lies on the body for the father until he takes it: in phase 2, and in phase 3
    // too when the creature's voice came first (its button would otherwise never show).
    bool KeyOnBody() const;
    bool creatureSoundStarted() const { return creatureSoundStarted_; }

private:
    void Line(const Msg& msg);
    void Backing(bool on);

    bool creatureSoundStarted_ = false;
    bool subtitleStarted_ = false;
};

}  // namespace nl
