#include "game/chapters/home/HomeScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TransformTrack.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/chapters/ActionButtons.h"
#include "game/chapters/ChapterStage.h"
#include "game/chapters/home/GirisPanelFade.h"
#include "game/chapters/home/Home.h"
#include "game/chapters/menu/MenuScene.h"
#include "game/meta/Basarimlar.h"
#include "game/prefabs/CreditsPrefab.h"
#include "game/prefabs/CutSceneRig.h"
#include "game/prefabs/HintPanelPrefab.h"
#include "game/prefabs/LoadingPanelPrefab.h"
#include "game/prefabs/PagesPrefab.h"
#include "game/prefabs/PrefabUi.h"

namespace nl {

namespace {

constexpr glm::vec4 kSaul{0.96f, 0.9f, 0.68f, 1.0f};  // warm, the father
constexpr glm::vec4 kJane{1.0f, 0.52f, 0.5f, 1.0f};   // pale red, the daughter

// The running tap of the hand washing: the water for the length of the close-up, then it
// is turned off (the sound object stays on, the clip has ended).
const AudioClip* WashingClip() {
    static const AudioClip clip = [] {
        AudioClip c;
        c.name = "hand_wash";
        const AudioClip* tap = Clips::Get("water_tap");
        if (!tap || tap->samples.empty()) return c;
        c.sampleRate = tap->sampleRate;
        const size_t n = size_t(11.5 * c.sampleRate), fade = size_t(0.8 * c.sampleRate);
        c.samples.resize(n);
        for (size_t i = 0; i < n; ++i) {
            float g = i + fade > n ? float(n - i) / float(fade) : 1.0f;
            c.samples[i] = tap->samples[i % tap->samples.size()] * g;
        }
        return c;
    }();
    return clip.samples.empty() ? nullptr : &clip;
}

// The opening: from the toilet the view turns to where Saul stands, facing the door, and
// lowers into his eyes.
TransformTrack FlushPath(GameObject* rig, const ChapterStage& stage) {
    TransformTrack path;
    if (!rig) return path;
    glm::vec3 start = rig->transform.localPosition;
    glm::vec3 eyes = stage.feet + glm::vec3(0.0f, PlayerRig::kHeight * 0.5f + PlayerRig::kEye, 0.0f);
    path.Key(0.0, start, rig->transform.localEulerAngles())
        .Key(2.5, start + glm::vec3(0.1f, -0.05f, 0.1f), glm::vec3(22.0f, 30.0f, 0.0f))
        .Key(5.5, eyes + glm::vec3(0.0f, 0.05f, 0.05f), glm::vec3(6.0f, stage.yaw - 20.0f, 0.0f))
        .Key(6.5, eyes, glm::vec3(0.0f, stage.yaw, 0.0f));
    return path;
}

// The chair: Saul sits down before the table; when the phone rings he turns to it.
TransformTrack ChairPath(GameObject* rig) {
    TransformTrack path;
    if (!rig) return path;
    glm::vec3 start = rig->transform.localPosition;
    glm::vec3 seat = start + glm::vec3(0.0f, -0.45f, 0.5f);
    path.Key(0.0, start, rig->transform.localEulerAngles())
        .Key(1.2, seat, glm::vec3(14.0f, 0.0f, 0.0f))
        .Key(2.2, seat, glm::vec3(14.0f, 0.0f, 0.0f))
        .Key(3.6, seat + glm::vec3(0.05f, 0.0f, 0.0f), glm::vec3(12.0f, 100.0f, 0.0f))
        .Key(9.0, seat + glm::vec3(0.08f, 0.0f, 0.02f), glm::vec3(13.0f, 104.0f, 0.0f));
    return path;
}

}  // namespace

const char* HomeScene::YoutubeLink() { return MenuScene::kVideoUrl; }
const char* HomeScene::InstagramLink() { return MenuScene::kPhotosUrl; }

void HomeScene::Build(Scene& scene) {
    ChapterStage stage = ChapterStage::Build(scene, Chapter::Home, "home");
    const LevelBuilder::Built& level = stage.level;
    const HudPrefab& hud = stage.hud;
    const PlayerRig& rig = stage.rig;
    DilNumber* dns = stage.shell.dns;
    Basarimlar* bs = stage.achievements.basarimlar;
    stage.Unarmed();  // no weapon at home yet
    rig.camera->enabled = false;  // the opening's camera shows first

    // The chapter sits next to the reach of the hands, which the zones answer to.
    auto* home = rig.actionCol->AddComponent<Home>();
    home->SesKaynak = rig.actionCol->AddComponent<AudioSource>();

    // What the cut scenes hide: the controls, gathered in one group, and the action place.
    GameObject* controls = hud.GatherControls(scene, stage.pause.pauseButton);

    // The teapot in the hand: the one of the table, low at the right of the view.
    GameObject* kattleHandle = level.CopyLook(scene, "KattleDesk", rig.cameraObject, "KattleHandle");
    if (kattleHandle) {
        kattleHandle->transform.localPosition = {0.27f, -0.36f, 0.62f};
        kattleHandle->transform.SetLocalEulerAngles({0.0f, -70.0f, 0.0f});
        kattleHandle->transform.localScale = glm::vec3(0.55f);
        kattleHandle->SetActive(false);
    }

    // ------------------------------------------------------------ what the player does
    // The reach of the hands in a zone shows its button; the button runs the story.
    static constexpr ActionButton<Home> kActions[] = {
        {"Door1", "DoorToiletHand", &Home::DoorToiletHand, &Home::DoorToiletVoid, "DoorToiletVoid"},
        {"Door2", "DoorKhickenHand", &Home::DoorKhickenHand, &Home::DoorKhickenVoid, "DoorKhickenVoid"},
        {"Nesne1", "KattleStoveHand", &Home::KattleStoveHand, &Home::KattleStoveVoid, "KattleStoveVoid"},
        {"Nesne2", "KattleDeskHand", &Home::KattleDeskHand, &Home::KattleDeskVoid, "KattleDeskVoid"},
        {"Nesne3", "SitChairHand", &Home::SitChairHand, &Home::SitChairVoid, "SitChairVoid"},
        {"Door3", "ExitDoorHand", &Home::ExitDoorHand, &Home::ExitDoorVoid, "ExitDoorVoid"},
        {"Door4", "HandWashHand", &Home::HandWashHand, &Home::HandWashhandVoid, "HandWashhandVoid"},
        {"Nesne4", "PhoneHand", &Home::PhoneHand, &Home::PhoneVoid, "PhoneVoid"},
    };
    Button* handWash = BindActionButtons(scene, hud, level, home, kActions)[6];
    // Washing the hands is the chapter's hygiene event.
    handWash->onClick = [home, bs] {
        home->HandWashhandVoid();
        if (bs) bs->BasHijyenVoid();
    };
    // The basin's zone opens only once the toilet has flushed.
    home->HandWashHandCollider = level.Get("ZoneDoor4");
    Show(home->HandWashHandCollider, false);

    // ------------------------------------------------------------ the opening
    // Black, the title, then the house; the toilet flushes and the view turns to Saul.
    GameObject* story = PrefabUi::MakeCanvas(scene, "StoryCanvas", PrefabUi::kStoryLayer);
    GameObject* giris = PrefabUi::Fill(scene, "GirisPanel", story);
    Image* girisBack = PrefabUi::AddImage(giris, glm::vec4(0, 0, 0, 1));
    Text* girisTitle = PrefabUi::Label(scene, "GirisTitle", giris, {0.5f, 0.45f, 0, 0, 1400, 200}, "NIGHTLATCH", 120,
                                       glm::vec4(0.75f, 0.08f, 0.06f, 0.0f));
    girisTitle->bold = true;
    auto* girisAnim = giris->AddComponent<Animator>();
    auto* girisFade = giris->AddComponent<GirisPanelFade>();
    girisFade->animator = girisAnim;
    girisFade->backdrop = girisBack;
    girisFade->title = girisTitle;
    giris->SetActive(false);
    home->GirisPanel = giris;
    home->GirisPANELAnim = girisAnim;
    home->GirisPanelSound = level.Get("GirisPanelSound");
    home->ToiletflushSound = level.Get("ToiletflushSound");
    home->CutSceneCam = CutSceneRig::CameraOf(level.Get("CutSceneCam"));
    home->CutSceneCamGO = level.Get("CutSceneCamGO");
    home->CutSecene1Anim = CutSceneRig::Path(home->CutSceneCamGO, "HC1", FlushPath(home->CutSceneCamGO, stage));
    stage.OnContinue([home] { home->GirisVoid(); });

    // ------------------------------------------------------------ the toilet and the basin
    home->DoorToilet = level.Door("DoorToilet");
    home->HandWashHandCam = level.Get("HandWashHandCam");
    home->HandWashSound = level.Get("HandWashSound");
    if (home->HandWashSound) home->HandWashSound->GetComponent<AudioSource>()->clip = WashingClip();

    // ------------------------------------------------------------ the kitchen
    home->DoorKhicken = level.Door("DoorKhicken");
    home->KattleStove1 = level.Get("KattleStove1");
    home->KattleSound = level.Get("KattleSound");
    home->KattleHandle = kattleHandle;
    home->DoorOpenSound = Clips::Get("door_open");
    home->DoorClosedSound = Clips::Get("door_close");

    // ------------------------------------------------------------ the table, the chair, the phone
    home->KattleDesk = level.Get("KattleDesk");
    home->ChairMark = level.Get("ChairMark");
    GameObject* chairCam = level.Get("CutSceneCam2");
    home->CutSceneCam2 = CutSceneRig::CameraOf(chairCam);
    home->CutSecene1Anim2 = CutSceneRig::Path(chairCam, "cs", ChairPath(chairCam));
    home->CutSceneCam3 = level.Get("CutSceneCam3");
    for (Camera* c : {home->CutSceneCam, home->CutSceneCam2, CutSceneRig::CameraOf(home->CutSceneCam3)})
        stage.pause.AddAmbientOcclusion(c);
    home->CutScenePanelAnim = CutSceneRig::Letterbox(scene, story, "CutScenePanel");
    home->CutScenePanel = home->CutScenePanelAnim->gameObject;
    home->PhoneOff = level.Get("PhoneOff");
    home->PhoneOn = level.Get("PhoneOn");
    home->PhonehSound = level.Get("PhonehSound");
    home->PhoneBusySound = level.Get("PhoneBusySound");

    // ------------------------------------------------------------ the endings
    // Through the front door to the school, or the ending at home and its credits.
    home->LOadingPanelGO = LoadingPanelPrefab::BuildExit(scene, dns);
    CreditsPrefab credits = CreditsPrefab::Build(scene, dns, stage.pause.pauseMenu);
    credits.youtube->Bind(home, &Home::Youtubevoid, "Youtubevoid");
    credits.instagram->Bind(home, &Home::Instagramvoid, "Instagramvoid");
    home->CreditPanel = credits.panel;
    home->CreditGoodKilit = credits.locks[0];
    home->CreditBadKilit = credits.locks[1];
    home->CreditAlt1Kilit = credits.locks[2];
    home->CreditAlt2Kilit = credits.locks[3];
    home->CreditMainMenu = credits.mainMenu->gameObject;
    home->CreditLinkButtons = {credits.youtube, credits.instagram};
    home->youtubeLink = YoutubeLink();
    home->InstagramLink = InstagramLink();
    home->ep = stage.shell.eps;
    home->bs = bs;

    // ------------------------------------------------------------ the player and the HUD
    home->PlayerCam = rig.camera;
    home->ccs = rig.cc;
    home->mss = stage.pause.mouseSensivity;
    home->dns = dns;
    home->Sublitles = hud.subtitle;
    home->SublitleColorJANE = kJane;
    home->SublitleColorSAUL = kSaul;
    home->UIgo = {controls, hud.actionPlace, hud.actionLabel ? hud.actionLabel->gameObject->parent() : nullptr,
                  hud.itemIconPlace};
    home->UiGO = {controls, hud.actionPlace};

    HintPanelPrefab::BuildHome(scene, hud, dns, home);
    PagesPrefab::Build(scene, stage.shell, hud, stage.pause, rig.actionCol);
}

}  // namespace nl
