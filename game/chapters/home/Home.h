#pragma once
// The home chapter "1Home", on the player object: the opening panel and the toilet-flush
// cut scene, the hand washing, the two doors, the teapot from the stove to the table, the
// chair and the telephone call, the front door to the school, and the ending at home when
// the phone is left ringing for a minute.
//
// It receives the trigger call-backs of the player's interaction collider and shows the
// action button of the zone it stands in; the buttons call the ...Void handlers, which
// start the ...IE routines. Nothing runs by itself when the scene starts: the loading
// panel's continue button calls GirisVoid.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace nl {

class Animator;
class AudioSource;
class Basarimlar;
class Button;
class Camera;
class CharacterControl;
class DilNumber;
class EndsPrefabs;
class GameObject;
class MouseSensivity;
class Text;
struct AudioClip;
struct Msg;

class Home : public Behaviour {
public:
    GameObject* GirisPanel = nullptr;
    GameObject* GirisPanelSound = nullptr;
    GameObject* ToiletflushSound = nullptr;
    GameObject* PhonehSound = nullptr;  // the telephone ringing
    int HandWashInt = 0;
    bool doortoiletbool = false;
    bool doorkhickenbool = false;
    Animator* DoorToilet = nullptr;   // bool "Do1": open
    Animator* DoorKhicken = nullptr;  // bool "Do1": open
    Animator* CutScenePanelAnim = nullptr;  // "cso" when the call starts, "csc" when it ends
    GameObject* CutScenePanel = nullptr;
    std::vector<GameObject*> UIgo;  // four: hidden when the ending at home starts
    GameObject* CreditPanel = nullptr;
    GameObject* CreditBadKilit = nullptr;
    GameObject* CreditGoodKilit = nullptr;
    GameObject* CreditAlt1Kilit = nullptr;
    GameObject* CreditAlt2Kilit = nullptr;
    GameObject* CreditMainMenu = nullptr;
    std::vector<Button*> CreditLinkButtons;
    GameObject* DoorToiletHand = nullptr;   // "Door1"
    GameObject* DoorKhickenHand = nullptr;  // "Door2"
    GameObject* KattleStoveHand = nullptr;  // "Nesne1"
    GameObject* KattleDeskHand = nullptr;   // "Nesne2"
    GameObject* SitChairHand = nullptr;     // "Nesne3"
    GameObject* ExitDoorHand = nullptr;     // "Door3"
    GameObject* HandWashHand = nullptr;     // "Door4"
    GameObject* PhoneHand = nullptr;        // "Nesne4"
    GameObject* LOadingPanelGO = nullptr;
    GameObject* KattleStove1 = nullptr;
    GameObject* KattleDesk = nullptr;
    GameObject* KattleHandle = nullptr;
    GameObject* PhoneOff = nullptr;
    GameObject* PhoneOn = nullptr;
    GameObject* PhoneBusySound = nullptr;
    GameObject* KattleSound = nullptr;
    bool KattleBool = false;        // the teapot was taken from the stove
    bool SitChair = false;          // the teapot is on the table; cleared after the call
    bool PhoneDropBool = false;     // the close-up of the telephone is on
    bool phonefinishbool = true;    // the call is still to come
    bool chairbool = false;         // sat down
    bool chaircutscenebool = false;
    bool kattleDeskbool = false;    // the teapot is on the table
    bool phoneOpenBool = false;     // the phone was answered
    bool exitdoorbool = false;      // the front door may be used
    GameObject* ChairMark = nullptr;
    CharacterControl* ccs = nullptr;
    Camera* CutSceneCam = nullptr;
    GameObject* HandWashHandCam = nullptr;
    GameObject* CutSceneCamGO = nullptr;
    Camera* CutSceneCam2 = nullptr;
    GameObject* CutSceneCam3 = nullptr;
    Camera* PlayerCam = nullptr;
    Animator* CutSecene1Anim = nullptr;   // bool "HC1"
    Animator* CutSecene1Anim2 = nullptr;  // bool "cs"
    Animator* GirisPANELAnim = nullptr;   // bool "gp"
    GameObject* HandWashHandCollider = nullptr;
    const AudioClip* DoorOpenSound = nullptr;
    const AudioClip* DoorClosedSound = nullptr;
    GameObject* HandWashSound = nullptr;
    AudioSource* SesKaynak = nullptr;
    std::vector<GameObject*> UiGO;  // two: hidden during the cut scenes
    std::string youtubeLink;
    std::string InstagramLink;
    DilNumber* dns = nullptr;
    MouseSensivity* mss = nullptr;
    Text* Sublitles = nullptr;
    glm::vec4 SublitleColorJANE{1.0f};
    glm::vec4 SublitleColorSAUL{1.0f};
    Basarimlar* bs = nullptr;
    EndsPrefabs* ep = nullptr;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void GirisVoid();
    void DoorToiletVoid();
    void DoorKhickenVoid();
    void HandWashhandVoid();
    void KattleStoveVoid();
    void KattleDeskVoid();
    void SitChairVoid();
    void PhoneVoid();
    void ExitDoorVoid();
    void Youtubevoid();
    void Instagramvoid();

    Routine GirisPanelIe();
    Routine HandWashHandIEEE();
    Routine SitChairCutScene2IE();
    Routine PhoneCutScene2IE();
    Routine AltEnd1IE();

    // Seconds from sitting down until the phone is given up for the ending at home.
    static constexpr double kAltEndDelay = 60.0;

    // What the chapter guards against at its seams (see the handlers).
    bool callRunning() const { return callRunning_; }
    bool altEndBegun() const { return altEndBegun_; }
    bool leaving() const { return leaving_; }

private:
    void Remark(const Msg& msg);
    void Line(const Msg& msg);
    void ClearLine();
    void ClearRemark(const Msg& msg);
    void SetUiGO(bool shown);
    void HideActionButtons();
    void FreezePlayer(bool frozen);

    bool girisStarted_ = false;
    bool callRunning_ = false;
    bool altEndBegun_ = false;
    bool leaving_ = false;
};

}  // namespace nl
