#pragma once
// Carl in the footage of Block A and Block B: a nav agent walking to the goal his flags
// choose, speaking his lines at the two doors his collider reaches ("Door21", "Door22"),
// and, once the Block A chapter reports the basement key (`BBlockDoorHedef1`), walking to
// the Block B door, where he sets up its keypad and tells the code. `Bblock` selects the
// Block B lines. His start handlers belong to the chapters' opening shots.
#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace nl {

class Animator;
class DilNumber;
class GameObject;
class Image;
class NavAgent;
class SoruCarlInt;
class Text;
class Transform;
struct Msg;

class CarlAiAblock : public Behaviour {
public:
    GameObject* PadLock = nullptr;
    GameObject* PadLockNull = nullptr;
    GameObject* BBlockDoorCollider = nullptr;
    GameObject* PadLockNullHand = nullptr;
    GameObject* PasswordWorl = nullptr;
    Text* PasswordWorlText = nullptr;
    NavAgent* agent = nullptr;
    Transform* hedef = nullptr;  // the player
    Transform* Hedef1 = nullptr;
    Transform* Hedef2 = nullptr;
    Transform* Hedef3 = nullptr;
    GameObject* CarlHedef2 = nullptr;
    float mesafe = 0;
    bool JanitorDoorHedef1 = false;
    bool JanitorDoorHedef2 = false;
    bool BBlockDoorIEBool = false;
    bool BBlockDoorHedef1 = false;
    bool lookbool = false;
    bool Bblock = false;
    SoruCarlInt* scis = nullptr;
    glm::vec3 poz{0.0f};
    Animator* anim = nullptr;
    Text* SublitleText = nullptr;
    Image* SublitleImage = nullptr;
    glm::vec4 SublitleImageColorTrue{0.0f, 0.0f, 0.0f, 0.6f};
    glm::vec4 SublitleImageColorFalse{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 SublitleImageColorCARL{0.55f, 0.85f, 1.0f, 1.0f};
    DilNumber* dns = nullptr;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void AblockCameraStartVoid();
    void BblockCameraStartVoid();

    Routine Hedef1IE();
    Routine Hedef2IE();
    Routine CarlSublitleIE();
    Routine CarlSublitle2IE();
    Routine BblockHedef1IE();
    Routine BblockHedef2IE();
    Routine BblockHedefIE();

private:
    void Speak(const Msg& line);
    void Silent();
    void Go(Transform* goal);
    // The Block B door's set-up runs once for each report of the key, not once a frame
    // while the report stands.
    bool bblockDoorRunning_ = false;
};

}  // namespace nl
