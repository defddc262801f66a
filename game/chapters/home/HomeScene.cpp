#include "game/chapters/home/HomeScene.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/PathDriver.h"
#include "engine/anim/PoseDriver.h"
#include "engine/anim/TransformTrack.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/prefabs/ChapterShell.h"
#include "game/chapters/LevelBuilder.h"
#include "game/chapters/home/GirisPanelFade.h"
#include "game/chapters/home/Home.h"
#include "game/chapters/menu/MenuScene.h"
#include "game/meta/Basarimlar.h"
#include "game/prefabs/AchievementsPrefab.h"
#include "game/prefabs/HintPanelPrefab.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PagesPrefab.h"
#include "game/prefabs/PauseMenuPrefab.h"
#include "game/prefabs/PlayerRig.h"
#include "game/prefabs/PrefabUi.h"
#include "game/shell/DilNumber.h"
#include "game/shell/EndsPrefabs.h"
#include "game/shell/LoadingPanel.h"
#include "game/shell/PauseMenu.h"
#include "game/text/AchievementText.h"
#include "game/text/HomeText.h"
#include "game/text/LoadingText.h"

namespace nl {

namespace {

constexpr glm::vec4 kSaul{0.96f, 0.9f, 0.68f, 1.0f};  // warm, the father
constexpr glm::vec4 kJane{1.0f, 0.52f, 0.5f, 1.0f};   // pale red, the daughter
constexpr glm::vec4 kLabel{0.95f, 0.93f, 0.88f, 1.0f};

// Canvases, bottom first: the HUD (10), the story panels (40), the credits (60), the
// loading panel of the way out (90); the shell's loading screen lies over everything (100).
constexpr int kStorySortOrder = 40;
constexpr int kCreditsSortOrder = 60;
constexpr int kExitLoadingSortOrder = 90;

GameObject* MakeCanvas(Scene& s, const std::string& name, int sortOrder) {
    GameObject* o = s.CreateObject(name);
    o->AddComponent<Canvas>()->sortOrder = sortOrder;
    o->AddComponent<RectTransform>()->Stretch();
    return o;
}

Text* Label(Scene& s, GameObject* parent, const std::string& name, float ax, float ay, float x, float y, float w,
            float h, const std::string& text, float size) {
    GameObject* o = PrefabUi::Element(s, name, parent, ax, ay, x, y, w, h);
    Text* t = PrefabUi::AddText(o, text, size);
    t->color = kLabel;
    return t;
}

// A sound object: its clip plays while it is active (looping ones until it is switched
// off). Placed in the house, it is heard from where it is.
GameObject* SoundObject(Scene& s, GameObject* parent, const std::string& name, const char* clip, bool loop,
                        bool active, bool spatial = true, float volume = 1.0f) {
    GameObject* o = s.CreateObject(name, parent);
    auto* src = o->AddComponent<AudioSource>();
    src->clip = clip ? Clips::Get(clip) : nullptr;
    src->playOnAwake = true;
    src->loop = loop;
    src->spatial = spatial && parent;
    src->volume = volume;
    if (!active) o->SetActive(false);
    return o;
}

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

// A door that swings about its hinge (the group's origin) while "Do1" is set.
Animator* SwingingDoor(GameObject* hinge, float openYaw) {
    if (!hinge) return nullptr;
    auto* a = hinge->AddComponent<Animator>();
    PoseDriver::Bool(hinge, a, "Do1", PoseMotion::Turn(openYaw, {0, 1, 0}), 0.8f);
    return a;
}

// A cut-scene camera rig moved along its path once its bool turns true.
Animator* CameraPath(GameObject* rig, const char* param, const TransformTrack& path) {
    if (!rig) return nullptr;
    auto* a = rig->AddComponent<Animator>();
    auto* d = rig->AddComponent<PathDriver>();
    d->animator = a;
    d->parameter = param;
    d->source = PathDriver::Source::Bool;
    d->path = path;
    return a;
}

Camera* CameraOf(GameObject* o) { return o ? o->GetComponentInChildren<Camera>() : nullptr; }

}  // namespace

const char* HomeScene::YoutubeLink() { return MenuScene::kVideoUrl; }
const char* HomeScene::InstagramLink() { return MenuScene::kPhotosUrl; }

void HomeScene::Build(Scene& scene) {
    ChapterShell shell = ChapterShell::Build(scene, ChapterShell::Chapter::Home);
    DilNumber* dns = shell.dns;
    LevelBuilder::Built level = LevelBuilder::BuildEmbedded(scene, "home");

    // ------------------------------------------------------------ HUD and player
    HudPrefab hud = HudPrefab::Build(scene);
    PauseMenuPrefab pause = PauseMenuPrefab::Build(scene, hud.canvas, dns, {});
    AchievementsPrefab ach = AchievementsPrefab::Build(scene, hud.canvas, dns, &pause);
    Basarimlar* bs = ach.basarimlar;
    glm::vec3 feet{0.0f};
    float yaw = 0.0f;
    if (GameObject* start = level.Get("PlayerStart")) {
        feet = start->transform.position();
        yaw = start->transform.localEulerAngles().y;
    }
    PlayerRig rig = PlayerRig::Build(scene, shell, hud, feet, yaw, &pause);
    Camera* playerCam = rig.camera;
    playerCam->enabled = false;  // the opening's camera shows first
    // The chapter sits next to the reach of the hands, which the zones answer to.
    auto* home = rig.actionCol->AddComponent<Home>();
    home->SesKaynak = rig.actionCol->AddComponent<AudioSource>();

    // No weapon at home yet.
    for (GameObject* o : {hud.baseballFireButton, hud.weaponSwitchButton})
        if (o) o->SetActive(false);
    // What the cut scenes hide: every control but the action buttons' place, in one group
    // (it fills the canvas, so nothing moves), and the action buttons' place itself.
    // Everything keeps its place in the drawing order: the controls go into the group in
    // the order they were drawn, and what was drawn over them is laid over the group again.
    std::vector<GameObject*> drawn;
    for (Transform* t : hud.canvas->transform.children()) drawn.push_back(t->gameObject);
    GameObject* controls = PrefabUi::Fill(scene, "HudControls", hud.canvas);
    for (GameObject* o : drawn) {
        bool control = o == pause.pauseButton || (hud.crosshair && o == hud.crosshair->gameObject) ||
                       (hud.healthText && o == hud.healthText->gameObject) ||
                       (o != hud.actionPlace && std::find(hud.controls.begin(), hud.controls.end(), o) != hud.controls.end());
        o->SetParent(controls);
        if (!control) o->SetParent(hud.canvas);
    }
    GameObject* actionPlace = hud.actionPlace;
    Text* subtitle = hud.subtitle;

    // The teapot in the hand: the one of the table, low at the right of the view.
    GameObject* kattleHandle = scene.CreateObject("KattleHandle", rig.cameraObject);
    kattleHandle->transform.localPosition = {0.27f, -0.36f, 0.62f};
    kattleHandle->transform.SetLocalEulerAngles({0.0f, -70.0f, 0.0f});
    kattleHandle->transform.localScale = glm::vec3(0.55f);
    if (GameObject* model = level.Find("KattleDesk"))
        for (Transform* part : model->transform.children()) {
            auto* look = part->gameObject->GetComponent<MeshRenderer>();
            if (!look) continue;
            GameObject* copy = scene.CreateObject(part->gameObject->name, kattleHandle);
            copy->transform.localPosition = part->localPosition;
            copy->transform.localRotation = part->localRotation;
            copy->transform.localScale = part->localScale;
            auto* r = copy->AddComponent<MeshRenderer>();
            r->mesh = look->mesh;
            r->customMesh = look->customMesh;
            r->material = look->material;
        }
    kattleHandle->SetActive(false);

    // The eight action buttons, all at the action place, in the look of every action button.
    auto hand = [&](const std::string& name) { return hud.MakeHandButton(scene, name)->GetComponent<Button>(); };
    Button* doorToiletHand = hand("DoorToiletHand");
    Button* doorKhickenHand = hand("DoorKhickenHand");
    Button* kattleStoveHand = hand("KattleStoveHand");
    Button* kattleDeskHand = hand("KattleDeskHand");
    Button* sitChairHand = hand("SitChairHand");
    Button* exitDoorHand = hand("ExitDoorHand");
    Button* handWashHand = hand("HandWashHand");
    Button* phoneHand = hand("PhoneHand");


    // ------------------------------------------------------------ story panels
    GameObject* story = MakeCanvas(scene, "StoryCanvas", kStorySortOrder);
    // The opening: black, the title, then the house.
    GameObject* giris = PrefabUi::Fill(scene, "GirisPanel", story);
    Image* girisBack = PrefabUi::AddImage(giris, glm::vec4(0, 0, 0, 1));
    Text* girisTitle = Label(scene, giris, "GirisTitle", 0.5f, 0.45f, 0, 0, 1400, 200, "NIGHTLATCH", 120);
    girisTitle->bold = true;
    girisTitle->color = glm::vec4(0.75f, 0.08f, 0.06f, 1.0f);
    girisTitle->color.a = 0.0f;
    auto* girisAnim = giris->AddComponent<Animator>();
    auto* girisFade = giris->AddComponent<GirisPanelFade>();
    girisFade->animator = girisAnim;
    girisFade->backdrop = girisBack;
    girisFade->title = girisTitle;
    giris->SetActive(false);
    // The phone call: black bars above and below the picture.
    GameObject* cutPanel = PrefabUi::Fill(scene, "CutScenePanel", story);
    GameObject* barTop = PrefabUi::Element(scene, "BarTop", cutPanel, 0.5f, 0.0f, 0, 70, 1920, 140);
    GameObject* barBottom = PrefabUi::Element(scene, "BarBottom", cutPanel, 0.5f, 1.0f, 0, -70, 1920, 140);
    PrefabUi::AddImage(barTop, glm::vec4(0, 0, 0, 1))->raycastTarget = false;
    PrefabUi::AddImage(barBottom, glm::vec4(0, 0, 0, 1))->raycastTarget = false;
    auto* cutAnim = cutPanel->AddComponent<Animator>();
    cutPanel->SetActive(false);

    // ------------------------------------------------------------ credits
    GameObject* creditsCanvas = MakeCanvas(scene, "CreditsCanvas", kCreditsSortOrder);
    GameObject* credit = PrefabUi::Fill(scene, "CreditPanel", creditsCanvas);
    PrefabUi::AddImage(credit, glm::vec4(0.01f, 0.01f, 0.015f, 1.0f));
    Text* title = Label(scene, credit, "CreditTitle", 0.5f, 0.14f, 0, 0, 1400, 170, "NIGHTLATCH", 110);
    title->bold = true;
    title->color = glm::vec4(0.75f, 0.08f, 0.06f, 1.0f);
    Text* thanks = Label(scene, credit, "CreditThanks", 0.5f, 0.28f, 0, 0, 1400, 90,
                         std::string(HomeText::kCreditsThanks[Lang::English]), 52);
    PrefabUi::Translate(thanks->gameObject, thanks, dns, HomeText::kCreditsThanks);
    Text* endings = Label(scene, credit, "CreditEndings", 0.5f, 0.42f, 0, 0, 900, 70,
                          std::string(HomeText::kCreditsEndings[Lang::English]), 44);
    PrefabUi::Translate(endings->gameObject, endings, dns, HomeText::kCreditsEndings);
    // One slot per ending, in the order of their achievements, each with its lock.
    struct Slot {
        const char* name;
        const char* lock;
        int title;
    };
    const Slot slots[] = {{"CreditGood", "CreditGoodKilit", 25},
                          {"CreditBad", "CreditBadKilit", 26},
                          {"CreditAlt1", "CreditAlt1Kilit", 27},
                          {"CreditAlt2", "CreditAlt2Kilit", 28}};
    std::array<GameObject*, 4> locks{};
    for (int i = 0; i < 4; ++i) {
        GameObject* slot = PrefabUi::Element(scene, slots[i].name, credit, 0.5f, 0.56f, -510.0f + 340.0f * i, 0, 300, 170);
        PrefabUi::AddImage(slot, glm::vec4(0.14f, 0.13f, 0.12f, 1.0f));
        const Msg& m = kBasarimTitle[slots[i].title];
        Text* t = Label(scene, slot, "Title", 0.5f, 0.5f, 0, 0, 280, 150, std::string(m[Lang::English]), 48);
        t->bold = true;
        PrefabUi::Translate(t->gameObject, t, dns, m);
        GameObject* lock = PrefabUi::Fill(scene, slots[i].lock, slot);
        PrefabUi::AddImage(lock, glm::vec4(0.0f, 0.0f, 0.0f, 0.82f));
        GameObject* icon = PrefabUi::Element(scene, "Icon", lock, 0.5f, 0.5f, 0, 0, 90, 90);
        PrefabUi::AddImage(icon, glm::vec4(0.7f, 0.65f, 0.55f, 1.0f), AchievementsPrefab::kLockedSprite);
        lock->SetActive(false);
        locks[i] = lock;
    }
    Button* mainMenu = PrefabUi::AddButton(scene, "CreditMainMenu", credit, 0.5f, 0.8f, 0, 0, 520, 130, dns,
                                           &HomeText::kCreditsMainMenu);
    mainMenu->Bind(pause.pauseMenu, &PauseMenu::MainmenuVoid, "MainmenuVoid");
    mainMenu->gameObject->SetActive(false);
    Button* youtube = PrefabUi::AddButton(scene, "CreditYoutubeButton", credit, 1.0f, 1.0f, -250, -100, 130, 130, dns,
                                          nullptr, "\u25B6");  // ▶
    Button* instagram = PrefabUi::AddButton(scene, "CreditInstagramButton", credit, 1.0f, 1.0f, -100, -100, 130, 130,
                                            dns, nullptr, "\u25A3");  // ▣
    youtube->interactable = false;
    instagram->interactable = false;
    youtube->Bind(home, &Home::Youtubevoid, "Youtubevoid");
    instagram->Bind(home, &Home::Instagramvoid, "Instagramvoid");
    credit->SetActive(false);

    // The loading panel of the way out through the front door: above everything but the
    // shell's own, in the look of the chapter's loading screen.
    GameObject* exitCanvas = MakeCanvas(scene, "ExitLoadingCanvas", kExitLoadingSortOrder);
    GameObject* exitLoading = PrefabUi::Fill(scene, "LOadingPanelGO", exitCanvas);
    PrefabUi::AddImage(exitLoading, glm::vec4(0.01f, 0.01f, 0.012f, 1.0f));
    Text* exitText = Label(scene, exitLoading, "LoadingText", 0.5f, 0.5f, 0, 0, 1400, 140,
                           std::string(kLoadingText[Lang::English]), 64);
    exitText->bold = true;
    PrefabUi::Translate(exitText->gameObject, exitText, dns, kLoadingText);
    exitLoading->SetActive(false);

    // ------------------------------------------------------------ sounds
    GameObject* sounds = scene.CreateObject("Sounds");
    GameObject* girisSound = SoundObject(scene, nullptr, "GirisPanelSound", "drone", true, false, false, 0.8f);
    girisSound->SetParent(sounds);
    GameObject* flush = SoundObject(scene, level.Find("ToiletBowl"), "ToiletflushSound", "toilet_flush", false, false);
    GameObject* ringing = SoundObject(scene, level.Find("PhoneStand"), "PhonehSound", "phone_ring", true, false);
    GameObject* busy = SoundObject(scene, level.Find("PhoneStand"), "PhoneBusySound", "phone_busy", true, false, true, 0.7f);
    GameObject* washing = SoundObject(scene, level.Find("Basin"), "HandWashSound", nullptr, false, false);
    washing->GetComponent<AudioSource>()->clip = WashingClip();
    // The kettle on the stove is what the player hears first: it says where to go.
    GameObject* kettle = SoundObject(scene, level.Find("KattleStove1"), "KattleSound", "kettle", true, true, true, 0.8f);
    home->DoorOpenSound = Clips::Get("door_open");
    home->DoorClosedSound = Clips::Get("door_close");

    // ------------------------------------------------------------ cameras
    // The opening: the toilet flushes, then the view turns to where Saul stands, facing
    // the door, and lowers into his eyes.
    GameObject* cutCamGO = level.Get("CutSceneCamGO");
    TransformTrack flushPath;
    if (cutCamGO) {
        glm::vec3 start = cutCamGO->transform.localPosition;
        glm::vec3 eyes = feet + glm::vec3(0.0f, PlayerRig::kHeight * 0.5f + PlayerRig::kEye, 0.0f);
        flushPath.Key(0.0, start, cutCamGO->transform.localEulerAngles())
            .Key(2.5, start + glm::vec3(0.1f, -0.05f, 0.1f), glm::vec3(22.0f, 30.0f, 0.0f))
            .Key(5.5, eyes + glm::vec3(0.0f, 0.05f, 0.05f), glm::vec3(6.0f, yaw - 20.0f, 0.0f))
            .Key(6.5, eyes, glm::vec3(0.0f, yaw, 0.0f));
    }
    Animator* cutScene1 = CameraPath(cutCamGO, "HC1", flushPath);
    // The chair: Saul sits down before the table; when the phone rings he turns to it.
    GameObject* chairCamGO = level.Get("CutSceneCam2");
    TransformTrack chairPath;
    if (chairCamGO) {
        glm::vec3 start = chairCamGO->transform.localPosition;
        glm::vec3 seat = start + glm::vec3(0.0f, -0.45f, 0.5f);
        chairPath.Key(0.0, start, chairCamGO->transform.localEulerAngles())
            .Key(1.2, seat, glm::vec3(14.0f, 0.0f, 0.0f))
            .Key(2.2, seat, glm::vec3(14.0f, 0.0f, 0.0f))
            .Key(3.6, seat + glm::vec3(0.05f, 0.0f, 0.0f), glm::vec3(12.0f, 100.0f, 0.0f))
            .Key(9.0, seat + glm::vec3(0.08f, 0.0f, 0.02f), glm::vec3(13.0f, 104.0f, 0.0f));
    }
    Animator* cutScene2 = CameraPath(chairCamGO, "cs", chairPath);

    // ------------------------------------------------------------ the chapter
    home->GirisPanel = giris;
    home->GirisPanelSound = girisSound;
    home->ToiletflushSound = flush;
    home->PhonehSound = ringing;
    home->DoorToilet = SwingingDoor(level.Get("DoorToilet"), 90.0f);     // into the hall
    home->DoorKhicken = SwingingDoor(level.Get("DoorKhicken"), 90.0f);   // into the kitchen
    home->CutScenePanelAnim = cutAnim;
    home->CutScenePanel = cutPanel;
    home->UIgo = {controls, actionPlace, hud.actionLabel ? hud.actionLabel->gameObject->parent() : nullptr,
                  hud.itemIconPlace};
    home->CreditPanel = credit;
    home->CreditGoodKilit = locks[0];
    home->CreditBadKilit = locks[1];
    home->CreditAlt1Kilit = locks[2];
    home->CreditAlt2Kilit = locks[3];
    home->CreditMainMenu = mainMenu->gameObject;
    home->CreditLinkButtons = {youtube, instagram};
    home->DoorToiletHand = doorToiletHand->gameObject;
    home->DoorKhickenHand = doorKhickenHand->gameObject;
    home->KattleStoveHand = kattleStoveHand->gameObject;
    home->KattleDeskHand = kattleDeskHand->gameObject;
    home->SitChairHand = sitChairHand->gameObject;
    home->ExitDoorHand = exitDoorHand->gameObject;
    home->HandWashHand = handWashHand->gameObject;
    home->PhoneHand = phoneHand->gameObject;
    home->LOadingPanelGO = exitLoading;
    home->KattleStove1 = level.Get("KattleStove1");
    home->KattleDesk = level.Get("KattleDesk");
    home->KattleHandle = kattleHandle;
    home->PhoneOff = level.Get("PhoneOff");
    home->PhoneOn = level.Get("PhoneOn");
    home->PhoneBusySound = busy;
    home->KattleSound = kettle;
    home->ChairMark = level.Get("ChairMark");
    home->CutSceneCam = CameraOf(level.Get("CutSceneCam"));
    home->HandWashHandCam = level.Get("HandWashHandCam");
    home->CutSceneCamGO = cutCamGO;
    home->CutSceneCam2 = CameraOf(chairCamGO);
    home->CutSceneCam3 = level.Get("CutSceneCam3");
    home->PlayerCam = playerCam;
    home->CutSecene1Anim = cutScene1;
    home->CutSecene1Anim2 = cutScene2;
    home->GirisPANELAnim = girisAnim;
    home->HandWashHandCollider = level.Get("ZoneDoor4");
    if (home->HandWashHandCollider) home->HandWashHandCollider->SetActive(false);
    home->HandWashSound = washing;
    home->UiGO = {controls, actionPlace};
    home->youtubeLink = YoutubeLink();
    home->InstagramLink = InstagramLink();
    home->dns = dns;
    home->mss = pause.mouseSensivity;
    home->Sublitles = subtitle;
    home->SublitleColorJANE = kJane;
    home->SublitleColorSAUL = kSaul;
    home->bs = bs;
    home->ep = shell.eps;
    home->ccs = rig.cc;

    doorToiletHand->Bind(home, &Home::DoorToiletVoid, "DoorToiletVoid");
    doorKhickenHand->Bind(home, &Home::DoorKhickenVoid, "DoorKhickenVoid");
    kattleStoveHand->Bind(home, &Home::KattleStoveVoid, "KattleStoveVoid");
    kattleDeskHand->Bind(home, &Home::KattleDeskVoid, "KattleDeskVoid");
    sitChairHand->Bind(home, &Home::SitChairVoid, "SitChairVoid");
    exitDoorHand->Bind(home, &Home::ExitDoorVoid, "ExitDoorVoid");
    phoneHand->Bind(home, &Home::PhoneVoid, "PhoneVoid");
    // Washing the hands is the chapter's hygiene event.
    handWashHand->onClick = [home, bs] {
        home->HandWashhandVoid();
        if (bs) bs->BasHijyenVoid();
    };
    handWashHand->handlerName = "HandWashhandVoid";

    HintPanelPrefab::BuildHome(scene, hud, dns, home);
    PagesPrefab::Build(scene, shell, hud, pause, rig.actionCol);

    // The opening starts when the player continues from the loading panel.
    if (shell.loading && shell.loading->ClicktoContineButton) {
        if (auto* cont = shell.loading->ClicktoContineButton->GetComponent<Button>()) {
            auto uncover = cont->onClick;
            cont->onClick = [uncover, home] {
                if (uncover) uncover();
                home->GirisVoid();
            };
        }
    }
}

}  // namespace nl
