#pragma once
// Block A's geometry and light zones, and its three one-time scares: the girl who giggles
// in slow motion by the toilets' basins, and the long stall's door that creaks open with a
// heavy breath and slams. Each scare is recorded in the Block A store; an open janitor's
// room (the story past them) disarms all three when the scene starts.
#include "game/streaming/MeshZones.h"

namespace nl {

class AblockPref;
class Animator;
class CharacterControl;
class GameObject;

class SchoolAblockMesh : public MeshZones {
public:
    GameObject* mesh0 = nullptr;
    GameObject* mesh2 = nullptr;
    GameObject* mesh3 = nullptr;
    GameObject* mesh4 = nullptr;
    GameObject* mesh5 = nullptr;
    GameObject* Milena = nullptr;
    GameObject* MilenaGiggleSound = nullptr;
    GameObject* MilenaCollider1 = nullptr;  // the giggle's zone
    GameObject* MilenaCollider2 = nullptr;  // "Door14": the door creaks open
    GameObject* MilenaCollider3 = nullptr;  // "Door15": the door slams
    GameObject* ToiletDoorLongOpenGO = nullptr;
    GameObject* ToiletDoorNormalGO = nullptr;
    GameObject* ToiletDoorOpenSound = nullptr;
    GameObject* ToiletDoorClosedSound = nullptr;
    GameObject* WhispersSound = nullptr;
    GameObject* HeavyBreathSound = nullptr;
    Animator* DoorLongAnim = nullptr;  // bools "dlopen", "ldclosed"
    GameObject* PlayerLight = nullptr;
    CharacterControl* ccs = nullptr;
    AblockPref* abpss = nullptr;

    // The giggle's own zone. It shared "Door13" with the janitor's key, so taking the key
    // fired the giggle and the giggle's zone showed the key's button.
    static constexpr const char* kGiggleTag = "Door21";

    // The rows of the geometry zones, from the groups above.
    void AuthorRows();

    void Start() override;
    void OnTriggerStay(Collider& other) override;

    Routine AblockStartIe();
    Routine milenarunIe();
    Routine DoorToiletOTOIe();
    Routine DoorToiletIe();

private:
    void Slam();
    void Slammed();
};

}  // namespace nl
