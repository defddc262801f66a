/*
 * Puts together the player of a chapter and returns pointers to its parts. The body comes first,
 * then what hangs from it: cameras, flashlight, guns and sounds; after that the behaviours are
 * added and given these parts, the HUD's widgets and the shell's stores. The medkit behaviour, the
 * weapon sets and the health and ammunition stores come from the shell and are not created here.
 * The pause menu is optional, and its parts are connected when one is passed.
 */
#include "game/prefabs/PlayerRig.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "game/prefabs/ChapterShell.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/player/CharacterControl.h"
#include "game/player/Medkit.h"
#include "game/player/MobileInput.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/prefabs/HudKeys.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PauseMenuPrefab.h"
#include "game/prefabs/StoreSwitchOff.h"

namespace nl {

namespace {

// A walking rhythm: one step of the surface's sound, then quiet until the next.
const AudioClip* StepLoop(const char* step) {
    // Holds the clips for the rest of the program, since the audio sources are given plain
    // pointers to them. The unique_ptr keeps each clip at its address when the vector grows.
    static std::vector<std::unique_ptr<AudioClip>> made;
    std::string name = std::string(step) + "_walk";
    // A loop made earlier is reused: a second request for step_water finds step_water_walk.
    for (auto& c : made)
        if (c->name == name) return c.get();
    const AudioClip* one = Clips::Get(step);
    // Nothing is stored for a missing clip, so a later call looks it up again.
    if (!one) return nullptr;
    auto loop = std::make_unique<AudioClip>(*one);
    loop->name = name;
    // Fixes the length of one stride: at a sampleRate of 20000 the loop holds 9000 samples. A
    // shorter step is padded with silence, a longer one is cut.
    loop->samples.resize(size_t(loop->sampleRate * 0.45), 0.0f);
    made.push_back(std::move(loop));
    return made.back().get();
}

GameObject* Footsteps(Scene& s, GameObject* parent, const char* name, const char* step) {
    GameObject* o = s.CreateObject(name, parent);
    auto* src = o->AddComponent<AudioSource>();
    src->clip = StepLoop(step);
    src->loop = true;
    src->playOnAwake = true;  // plays while shown
    src->volume = 0.6f;
    o->SetActive(false);
    return o;
}

}  // namespace

PlayerRig PlayerRig::Build(Scene& s, ChapterShell& shell, const HudPrefab& hud, glm::vec3 feet, float yaw,
                           const PauseMenuPrefab* pause) {
    PlayerRig r;
    // The shell's objects are reused when it has them, which keeps the behaviours already on them.
    // New ones are not written back to the shell, so reach them through the returned rig.
    r.player = shell.player ? shell.player : s.CreateObject("Player");
    r.player->tag = "Player";
    r.actionCol = shell.actionCol ? shell.actionCol : s.CreateObject("ActionCol", r.player);
    r.actionCol->tag = "actioncol";

    // The body: its origin at the capsule's centre, so crouching lowers the eye with it.
    r.player->transform.localPosition = feet + glm::vec3(0.0f, kHeight * 0.5f, 0.0f);
    r.player->transform.SetLocalEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
    r.mover = r.player->AddComponent<CharacterMover>();
    r.mover->height = kHeight;
    r.mover->radius = 0.4f;
    r.mover->stepOffset = 0.35f;
    r.sound = r.player->AddComponent<AudioSource>();

    // Reach of the hands: a box from the body to a little ahead of it.
    auto* reach = r.actionCol->AddComponent<BoxCollider>();
    reach->isTrigger = true;
    // In depth the box runs from 0.45 - 0.85 = -0.4, the back of the 0.4 radius body, to 0.45 +
    // 0.85 = 1.3 ahead of the centre.
    reach->size = glm::vec3(1.0f, 1.8f, 1.7f);
    reach->center = glm::vec3(0.0f, 0.0f, 0.45f);

    r.cameraObject = s.CreateObject("PlayerCamera", r.player);
    // With the feet at 0 the body's centre is at 1.0, so the standing eye is at 1.7.
    r.cameraObject->transform.localPosition = glm::vec3(0.0f, kEye, 0.0f);
    r.camera = r.cameraObject->AddComponent<Camera>();
    r.camera->fieldOfView = 62.0f;
    r.camera->nearClipPlane = 0.05f;
    r.camera->farClipPlane = 60.0f;

    GameObject* torch = s.CreateObject("Flashlight", r.cameraObject);
    torch->transform.localPosition = glm::vec3(0.0f, -0.12f, 0.1f);
    r.flashlight = torch->AddComponent<Light>();
    r.flashlight->type = LightType::Spot;
    r.flashlight->color = glm::vec3(1.0f, 0.94f, 0.82f);
    r.flashlight->intensity = 1.6f;
    r.flashlight->range = 18.0f;
    r.flashlight->spotAngle = 52.0f;

    r.guns = s.CreateObject("Guns", r.cameraObject);
    r.guns->transform.localPosition = glm::vec3(0.25f, -0.3f, 0.45f);
    r.gunAnim = r.guns->AddComponent<Animator>();

    // The death camera looks down at where the player fell.
    r.deadCam = s.CreateObject("DeadCamera", r.player);
    // Standing, this camera is 1.0 + 1.4 = 2.4 above the feet and 1.6 behind them. Tilted 55
    // degrees down, its line of sight reaches the ground 2.4 / tan 55 = about 1.7 ahead, almost
    // exactly under the body.
    r.deadCam->transform.localPosition = glm::vec3(0.0f, 1.4f, -1.6f);
    r.deadCam->transform.SetLocalEulerAngles(glm::vec3(55.0f, 0.0f, 0.0f));
    auto* dc = r.deadCam->AddComponent<Camera>();
    dc->depth = 1.0f;
    dc->fieldOfView = 70.0f;
    r.deadCam->SetActive(false);
    if (pause) {
        // Each camera needs an effect of its own, so the player uses up two of the five slots when
        // they are free.
        pause->AddAmbientOcclusion(r.camera);
        pause->AddAmbientOcclusion(dc);
    }
    GameObject* deadSound = s.CreateObject("DeadSound", r.player);
    auto* ds = deadSound->AddComponent<AudioSource>();
    ds->clip = Clips::Get("heartbeat");
    ds->loop = true;
    ds->playOnAwake = true;
    // The source plays on awake, so activating this object is what starts the heartbeat.
    deadSound->SetActive(false);

    r.footStepAsphalt = Footsteps(s, r.player, "FootStepAsphalt", "step_asphalt");
    r.footStepWater = Footsteps(s, r.player, "FootStepWater", "step_water");
    r.footStep3 = Footsteps(s, r.player, "FootStep3", "step_tile");

    // Taken from the shell as they are; ms and gps may be null and are tested before use below.
    r.pphs = shell.php;
    r.ms = shell.ms;
    r.gps = shell.gpp;
    r.apps = shell.apps;

    // Movement and look.
    r.cc = r.player->AddComponent<CharacterControl>();
    CharacterControl& cc = *r.cc;
    cc.playerCamera = r.camera;
    cc.Crochheight = kCrouchHeight;
    cc.Wakeheight = kHeight;
    cc.crochSpeed = 3.0f;
    cc.wakeupSpeed = 7.5f;
    cc.CrochImage = hud.crouchImage;
    cc.CrochSprite = HudPrefab::kCrouchSprite;
    cc.WakeSprite = HudPrefab::kStandSprite;
    cc.RiffleCrosshairAnim = hud.crosshair;
    cc.GunAnim = r.gunAnim;
    cc.FootStepAsphalt = r.footStepAsphalt;
    cc.FootStepWater = r.footStepWater;
    cc.FootStep3 = r.footStep3;
    cc.ammoosf = shell.apps;
    cc.pphs = shell.php;
    cc.das = shell.das;
    if (hud.crouchButton) hud.crouchButton->Bind(r.cc, &CharacterControl::CrochVoid, "CrochVoid");
    if (pause) {
        r.pauseButton = pause->pauseButton;
        cc.mss = pause->mouseSensivity;
        cc.PauseMenuPanelGO = pause->pausePanel;
        cc.SensivityText = pause->sensivityText;
        // By reference, so the target lands in the HUD's own binding. It joins the targets already
        // there, and if no binding has Escape nothing changes. With a pause menu, hud.keys must
        // not be null.
        for (auto& b : hud.keys->bindings)
            if (b.key == Key::Escape) b.targets.push_back(pause->pauseButton);
    }
    // The player's start routine now switches the bullet, language and health stores off.
    if (shell.playerStartOff) shell.playerStartOff->enabled = false;

    r.mobileInput = r.player->AddComponent<MobileInput>();
    r.mobileInput->joyStick = hud.joyStick;
    r.mobileInput->TouchField = hud.lookArea;

    // Health and death.
    r.health = r.player->AddComponent<PlayerHealth>();
    PlayerHealth& ph = *r.health;
    ph.deadCam = r.deadCam;
    // The camera's object rather than its Camera component: the flashlight and the guns hang below
    // it and are hidden and shown with it, while the death camera hangs from the body and is not
    // affected.
    ph.mainCam = r.cameraObject;
    ph.DeadBloodImage = hud.deadBlood;
    ph.deadSound = deadSound;
    ph.resurrectImage = hud.resurrectImage;
    ph.resurrectButton = hud.resurrectButton;
    ph.hitPanim = hud.hitFlash;
    ph.sesKaynak = r.sound;
    ph.playerHitSound = Clips::Get("hit_flesh");
    ph.GameOverSound = Clips::Get("sting");
    ph.healthText = hud.healthText;
    ph.GameOverPanel = hud.gameOverPanel;
    ph.pphs = shell.php;
    if (hud.replayButton) hud.replayButton->Bind(r.health, &PlayerHealth::TekrarOyna, "TekrarOyna");
    if (hud.resurrectButton) hud.resurrectButton->Bind(r.health, &PlayerHealth::resurrectVoid, "resurrectVoid");

    // Medkits: the lying one's button in the action place, the use button by the stick.
    if (r.ms) {
        // Both references are stored even when null; a press is bound where the object exists and
        // carries a Button.
        r.ms->MedkitHand = hud.medkitHand;
        r.ms->MedkitUseButton = hud.medkitUseButton;
        r.ms->sesKaynak = r.sound;
        r.ms->TakeMedkitSound = Clips::Get("pickup");
        r.ms->UseMedkitSound = Clips::Get("pickup");
        r.ms->SublitleText = hud.subtitle;
        if (hud.medkitHand)
            if (auto* b = hud.medkitHand->GetComponent<Button>()) b->Bind(r.ms, &Medkit::MedkitTakeVoid, "MedkitTakeVoid");
        if (hud.medkitUseButton)
            if (auto* b = hud.medkitUseButton->GetComponent<Button>())
                b->Bind(r.ms, &Medkit::MedkitUseVoid, "MedkitUseVoid");
    }

    // The weapon sets' buttons and read-out (the weapons themselves bring their models).
    if (r.gps) {
        // The fire and reload presses are not bound here; the weapon sets just receive the
        // objects.
        r.gps->BaseballBateFireButton = hud.baseballFireButton;
        r.gps->RevolverFireButton = hud.revolverFireButton;
        r.gps->SawoffFireButton = hud.sawoffFireButton;
        r.gps->RevolverReloadButton = hud.revolverReloadButton;
        r.gps->SawoffReloadButton = hud.sawoffReloadButton;
        r.gps->MermiPanel = hud.mermiPanel;
    }
    return r;
}

}  // namespace nl
