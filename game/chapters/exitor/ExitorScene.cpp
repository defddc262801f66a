#include "game/chapters/exitor/ExitorScene.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/render/ScreenEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/chapters/ActionButtons.h"
#include "game/chapters/CarriedKeyIcon.h"
#include "game/chapters/ChapterStage.h"
#include "game/chapters/LevelPickups.h"
#include "game/chapters/exitor/Exitor.h"
#include "game/chapters/exitor/ExitorCamera.h"
#include "game/chapters/exitor/ExitorKeypadAim.h"
#include "game/chapters/exitor/TvGlitch.h"
#include "game/chapters/home/HomeScene.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/CarlAI.h"
#include "game/combat/StoryFigure.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/CreatureSwitchStart.h"
#include "game/combat/ExitorBullutControl.h"
#include "game/combat/GunsPrefaps.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/meta/Basarimlar.h"
#include "game/meta/PageScript.h"
#include "game/meta/SoruIsaretiGenel.h"
#include "game/prefabs/CreaturePrefab.h"
#include "game/prefabs/CreditsPrefab.h"
#include "game/prefabs/HintPanelPrefab.h"
#include "game/prefabs/LoadingPanelPrefab.h"
#include "game/prefabs/PagesPrefab.h"
#include "game/prefabs/PickupsPrefab.h"
#include "game/prefabs/PrefabUi.h"
#include "game/prefabs/TapeCounter.h"
#include "game/prefabs/ViewfinderPrefab.h"
#include "game/prefabs/SavePointPrefab.h"
#include "game/prefabs/WeaponsPrefab.h"
#include "game/progress/SaveGame.h"
#include "game/puzzles/ChessPadlock.h"
#include "game/puzzles/ChestPrefab.h"
#include "game/puzzles/KeypadPrefab.h"
#include "game/shell/LoadingPanel.h"
#include "game/streaming/SchoolMeshControl.h"
#include "game/text/AmmoText.h"

namespace nl {

namespace {

constexpr glm::vec4 kCarl{0.55f, 0.85f, 1.0f, 1.0f};  // Carl's lines, a cold blue

// Where the yard's ten creatures stand (feet), by the creature switch's list: the way from
// the back door round the east side to the basement stairs, the save point, the north yard.
constexpr glm::vec3 kCreatureFeet[10] = {
    {45, 1.251f, 24}, {60, 1.251f, 26}, {46, 1.251f, 66}, {66, 1.251f, 34}, {18, 1.251f, 24},
    {69, 1.251f, 58}, {10, 1.251f, 60}, {24, 1.251f, 62}, {54, 1.251f, 67}, {36, 1.251f, 24},
};

// The cameraman's viewfinder with the tape's counter and date along the bottom, between
// the crouch button and the fire button, below the subtitles.
GameObject* Viewfinder(Scene& scene, GameObject* canvas, const char* name) {
    GameObject* v = ViewfinderPrefab::Build(scene, canvas, name);
    const glm::vec4 ink{0.92f, 0.92f, 0.88f, 0.9f};
    Text* counter = PrefabUi::Label(scene, "TapeCounter", v, {0.5f, 1, -170, -50, 320, 60}, "00:13:07  SP", 40, ink);
    counter->gameObject->AddComponent<TapeCounter>()->label = counter;
    PrefabUi::Label(scene, "TapeDate", v, {0.5f, 1, 170, -50, 320, 60}, "OCT 13  23:48", 40, ink);
    return v;
}

}  // namespace

void ExitorScene::Build(Scene& scene) {
    ChapterStage stage = ChapterStage::Build(scene, Chapter::SchoolExitor, "exitor");
    ChapterShell& shell = stage.shell;
    const LevelBuilder::Built& level = stage.level;
    const HudPrefab& hud = stage.hud;
    const PlayerRig& rig = stage.rig;
    DilNumber* dns = shell.dns;
    Basarimlar* bs = stage.achievements.basarimlar;
    const WeaponsPrefab& weapons = stage.weapons;
    // The yard's narrowest ways (the gate, the lane west of Block B, the basement stairs) are
    // two metres wide or more, so cells of a fifth of a metre keep every one of them open for
    // Carl and the creatures, and bake the large yard in a fraction of the default's time.
    // The heights are still sampled every 0.6 m, as by default, and held within 5 cm, so
    // the mesh follows the basement stairs down to the pit's floor.
    NavBuildSettings& navSettings = scene.System<NavSystem>().settings;
    navSettings.cellSize = 0.2f;
    navSettings.detailSampleDistance = 3.0f;
    navSettings.detailSampleMaxError = 0.5f;

    // The chapter and the footage sit next to the reach of the hands.
    auto* es = rig.actionCol->AddComponent<Exitor>();
    auto* ec = rig.actionCol->AddComponent<ExitorCamera>();
    es->Seskaynak = rig.actionCol->AddComponent<AudioSource>();

    // ------------------------------------------------------------ what the player does
    static constexpr ActionButton<Exitor> kActions[] = {
        {"Door10", "ExitorDoorHand", &Exitor::ExitorDoorHand, &Exitor::ExitorDoorVoid, "ExitorDoorVoid"},
        {"Door11", "FrontDoorHand", &Exitor::FrontDoorHand, &Exitor::FrontDoorVoid, "FrontDoorVoid"},
        {"Door12", "BasementDoorHand", &Exitor::BasementDoorHand, &Exitor::BasementDoorVoid, "BasementDoorVoid"},
        {"Door13", "BackDoorHand", &Exitor::BackDoorHand, &Exitor::BackDoorVoid, "BackDoorVoid"},
        {"end4", "End4Hand", &Exitor::End4Hand, &Exitor::End4void, "End4void"},
    };
    BindActionButtons(scene, hud, level, es, kActions);
    ec->FrontDoorCameraHand = hud.MakeHandButton(scene, "FrontDoorCameraHand");
    ec->FrontDoorCameraHand->GetComponent<Button>()->Bind(ec, &ExitorCamera::FrontDoorVoid, "FrontDoorVoid");
    level.Zone("Door16");

    // ------------------------------------------------------------ the gate
    es->GateDoorAnim = level.Door("GateDoor");
    for (size_t i = 0; i < 2; ++i) {
        GameObject* panel = level.Get(i == 0 ? "GateDoor/GatePanelW" : "GateDoor/GatePanelE");
        es->GateDoorCollider[i] = panel ? panel->GetComponent<Collider>() : nullptr;
    }
    es->GateDoorSound = Clips::Get("iron_door");

    // ------------------------------------------------------------ Milena
    for (const char* tag : {"Door15", "Door17", "Door18", "Door19"}) level.Zone(tag);
    es->MilenaWalkColliders = level.Get("MilenaWalkColliders");
    es->MilenaWalkAnimCollider = level.Get("MilenaWalkAnimCollider");
    es->MilenaWalkGO = level.Get("MilenaWalkGO");
    es->MilenaSitCollider = level.Get("MilenaSitCollider");
    es->MilenaSitFalseCollider = level.Get("MilenaSitFalseCollider");
    es->MilenaSitGO = level.Get("MilenaSitGO");
    // Milena herself, the apparitions' figure, carried by her groups' slides (their
    // animators): she walks across the north yard, and on the bench sits and sings.
    auto milena = [&scene](GameObject* group, const char* name) -> Animator* {
        if (!group) return nullptr;
        StoryFigure f = StoryFigure::Build(scene, name, StoryFigure::Look::Milena, {0, 0, 0}, 0.0f, 0.0f);
        f.agent->enabled = false;  // the slide moves her, not the nav mesh
        f.root->transform.SetParent(&group->transform);
        return f.anim;
    };
    es->MilenaWalkAnim = milena(es->MilenaWalkGO, "MilenaWalkFigure");
    if (es->MilenaWalkAnim) es->MilenaWalkAnim->SetFloat("hiz", Exitor::kMilenaWalkPace);
    es->MilenaWalkPerantAnim = level.Door("MilenaWalkGO");
    es->MilenaSitAnim = milena(es->MilenaSitGO, "MilenaSitFigure");
    if (es->MilenaSitAnim) es->MilenaSitAnim->SetBool("sit", true);
    es->MilenaSitPerantAnim = level.Door("MilenaSitGO");
    es->MilenaSingSound = level.Get("MilenaSitGO/MilenaSingSound");

    // ------------------------------------------------------------ the doors
    es->FrontDoorNormalCollider = level.Get("FrontDoorNormalCollider");
    es->FrontDoorCameraCollider = level.Get("FrontDoorCameraCollider");
    GameObject* basementZone = level.Get("ZoneDoor12");
    es->BasementDoorCollider = basementZone ? basementZone->GetComponent<Collider>() : nullptr;
    es->ClosedDoorSound = Clips::Get("door_locked");
    es->BackDoorSound = Clips::Get("door_open");
    es->BasementDoorSound = Clips::Get("iron_door");
    es->KeyTurnSound = Clips::Get("key_turn");
    es->LOadingPanelGO = LoadingPanelPrefab::BuildExit(scene, dns);
    es->BasementKeyAnimGO = level.Get("BasementKeyAnimGO");  // the key in the lock while it turns

    // The key icon while the basement key or the locker-room key is carried.
    CarriedKeyIcon key = CarriedKeyIcon::Build(scene, hud, "KeyIcon", "KeyIconText");
    es->KeyIcon = key.icon;
    es->IconText = key.caption;

    // ------------------------------------------------------------ the back door's keypad
    GameObject* keypadPlace = level.Get("KeypadPlace");
    KeypadPrefab pad = KeypadPrefab::Build(scene, hud, rig, nullptr,
                                           keypadPlace ? keypadPlace->transform.position() : glm::vec3(33.9f, 2.7f, 31.5f),
                                           0.0f, KeypadPrefab::kExitor);
    auto* aim = pad.aim->AddComponent<ExitorKeypadAim>();
    aim->es = es;
    es->Keypad = pad.keypad;
    es->Keypadnull = pad.keypadNull;
    es->PadLockMark = pad.mark;
    es->padlockAnim = pad.anim;
    es->KeypadSound = pad.sound;
    es->ScGO = pad.marks;
    es->Cross = pad.cross;
    es->FlashGreen = pad.flashGreen;
    es->FlashRed = pad.flashRed;
    es->beepSound = Clips::Get("beep");
    es->passwordTrueSound = Clips::Get("code_right");
    es->passwordWrongSound = Clips::Get("code_wrong");
    es->exitorDoorSound1 = Clips::Get("key_turn");
    es->exitorDoorSound2 = Clips::Get("padlock_open");
    es->exitorDoorSound3 = Clips::Get("door_open");
    struct KeyButton {
        const char* name;
        GameObject* Exitor::*field;
        void (Exitor::*handler)();
        const char* handlerName;
    };
    static constexpr KeyButton kKeys[] = {
        {"Keypad4Hand", &Exitor::Keypad4Hand, &Exitor::dortButtonvoid, "dortButtonvoid"},
        {"Keypad8Hand", &Exitor::Keypad8Hand, &Exitor::sekizButtonvoid, "sekizButtonvoid"},
        {"Keypad6Hand", &Exitor::Keypad6Hand, &Exitor::altiButtonvoid, "altiButtonvoid"},
        {"KeypadWrongHand", &Exitor::KeypadWrongHand, &Exitor::OtherButton, "OtherButton"},
        {"KeypadRedHand", &Exitor::KeypadRedHand, &Exitor::PasswordPanelOffVoid, "PasswordPanelOffVoid"},
        {"KeypadGreenHand", &Exitor::KeypadGreenHand, &Exitor::EnterVoid, "EnterVoid"},
    };
    for (const KeyButton& k : kKeys) {
        GameObject* b = hud.MakeHandButton(scene, k.name);
        es->*k.field = b;
        b->GetComponent<Button>()->Bind(es, k.handler, k.handlerName);
    }

    // ------------------------------------------------------------ the yard's items
    SaveGame& sgs = *shell.sgs;
    sgs.bs = bs;
    GameObject* saveSpot = level.Get("SaveSpot");
    PagesPrefab pages =
        PagesPrefab::Build(scene, shell, hud, stage.pause, rig.actionCol, {level.Find("Page0"), level.Find("Page1")});
    sgs.ps = pages.pageScript;
    sgs.css = rig.cc;
    SavePointPrefab::Build(scene, sgs, hud, *shell.loading, SavePointPrefab::Which::Exitor,
                           saveSpot ? saveSpot->transform.position() : glm::vec3(44.5f, 1.251f, 71.5f),
                           saveSpot ? saveSpot->transform.localEulerAngles().y : 90.0f);
    es->SaveGameGO = shell.savePoint;
    // The yard's chest: its wheel padlock opens on the figures scratched above it.
    ChestPrefab chest = ChestPrefab::Build(scene, hud, rig, shell, bs, level.Get("ChestPlace"), {0, 0, 0}, 0.0f,
                                           {1, 0, 0, 1});
    es->ChestGO = chest.root;
    es->ChestHand = chest.lock ? chest.lock->ChestHand : nullptr;
    es->ChestPadlockGO = chest.lock ? chest.lock->PadlockGO : nullptr;
    auto* pickups = rig.actionCol->AddComponent<ExitorBullutControl>();
    AmmoPickupsFromLevel(level, pickups, {0, 1, 7}, 8);
    if (shell.aps) shell.aps->Ammos = pickups->Ammos;
    PickupsPrefab::Wire(scene, hud, shell, rig, weapons.revolver, pickups, 0);  // the ejector
    // The ejector's panel shows its own text in the player's language; its button only
    // closes the panel (the ejector is gold at once).
    if (Text* gold = pickups->WeaponGoldText) {
        gold->text = std::string(kGoldEjector[Lang::English]);
        PrefabUi::Translate(gold->gameObject, gold, dns, kGoldEjector);
    }
    if (GameObject* close = pickups->WeaponGoldPanel ? pickups->WeaponGoldPanel->Find("WeaponGoldCloseButton") : nullptr)
        close->GetComponent<Button>()->Bind<BulletControl>(pickups, &BulletControl::WeaponGoldPanelOffVoid, "WeaponGoldPanelOffVoid");
    es->Ammo0 = pickups->Ammos[0];
    es->Ammo1 = pickups->Ammos[1];
    es->RevolverGold = pickups->Ammos[7];
    es->Page0GO = level.Find("Page0");
    es->Page1GO = level.Find("Page1");
    es->MermiImage = hud.mermiPanel;

    // ------------------------------------------------------------ the yard's creatures
    if (CreatureSwitchStart* sw = shell.creatureStart; sw && sw->creatures) {
        CreaturePrefab::Wiring w{&rig.player->transform, rig.gps, shell.zss, bs, weapons.bat};
        sw->creatures->clear();
        for (int i = 0; i < 10; ++i) {
            CreaturePrefab c = CreaturePrefab::Build(scene, ("ExitorZombie" + std::to_string(i)).c_str(),
                                                     CreaturePrefab::Kind::Lumbering, kCreatureFeet[i], 180.0f, w);
            c.root->SetActive(false);
            sw->creatures->push_back(c.root);
        }
    }

    // ------------------------------------------------------------ the give-up ending
    es->end4Collider = level.Get("End4Zone");
    CreditsPrefab credits = CreditsPrefab::Build(scene, dns, stage.pause.pauseMenu);
    credits.youtube->Bind(es, &Exitor::Youtubevoid, "Youtubevoid");
    credits.instagram->Bind(es, &Exitor::Instagramvoid, "Instagramvoid");
    es->CreditPanel = credits.panel;
    es->CreditGoodKilit = credits.locks[0];
    es->CreditBadKilit = credits.locks[1];
    es->CreditAlt1Kilit = credits.locks[2];
    es->CreditAlt2Kilit = credits.locks[3];
    es->CreditMainMenu = credits.mainMenu->gameObject;
    es->CreditLinkButtons = {credits.youtube, credits.instagram};
    es->youtubeLink = HomeScene::YoutubeLink();
    es->InstagramLink = HomeScene::InstagramLink();
    GameObject* controls = hud.GatherControls(scene, stage.pause.pauseButton);
    GameObject* labelPlace = hud.actionLabel ? hud.actionLabel->gameObject->parent() : nullptr;
    es->UIgo = {controls, hud.actionPlace, labelPlace, hud.itemIconPlace, hud.hintButton};

    // ------------------------------------------------------------ the stores and the player
    es->dns = dns;
    es->SublitleText = hud.subtitle;
    es->ActionText = hud.actionLabel;
    // ------------------------------------------------------------ the yard's halves of light
    auto* halves = rig.actionCol->AddComponent<SchoolMeshControl>();
    halves->mesh1 = {level.Get("YardLampN"), level.Get("YardLampNE")};
    halves->mesh2 = {level.Get("YardLampS"), level.Get("YardLampW")};
    halves->efdps = shell.efdps;
    halves->cps = shell.cps;
    halves->smcs = halves;
    halves->AuthorRows();
    halves->viewOnly = true;  // lamps only
    for (const MeshZones::Row& r : halves->rows) level.Zone(r.tag);

    es->efdp = shell.efdps;
    es->cps = shell.cps;
    es->eps = shell.exitorPosition;
    es->aps = shell.apps;
    es->gps = shell.gpp;
    es->pphs = shell.php;
    es->sgs = shell.sgs;
    es->bbps = shell.bbps;
    es->apps = shell.aps;
    es->pss = pages.pageScript;
    es->ms = shell.ms;
    es->mss = stage.pause.mouseSensivity;
    es->ep = shell.eps;
    es->bs = bs;
    es->CCS = rig.cc;

    // ------------------------------------------------------------ the footage
    ec->es = es;
    ec->ccs = rig.cc;
    ec->cps = shell.cps;
    ec->sgs = shell.sgs;
    ec->dns = dns;
    // Carl: shown in the footage, he walks to the front door once his opening is said.
    GameObject* carlStart = level.Get("CarlStart");
    StoryFigure carl = StoryFigure::Build(scene, "Carl", StoryFigure::Look::Carl,
                                          carlStart ? carlStart->transform.position() : glm::vec3(41.2f, 1.251f, 71.2f),
                                          carlStart ? carlStart->transform.localEulerAngles().y : 200.0f, 1.6f);
    auto* carlWalk = carl.root->AddComponent<CarlAI>();
    carlWalk->agent = carl.agent;
    carlWalk->anim = carl.anim;
    if (GameObject* goal = level.Get("CarlGoal")) carlWalk->hedef = &goal->transform;
    carlWalk->gorusmesafesi = 60.0f;  // the whole way from the gate
    carlWalk->Durma = 0.8f;
    carlWalk->enabled = false;
    carl.root->SetActive(false);
    ec->Carl = carl.root;
    ec->CarlAnim = carl.anim;
    ec->CarlWalk = carlWalk;
    ec->Guns = rig.guns;
    ec->Healt = hud.healthText ? hud.healthText->gameObject : nullptr;
    ec->Cross = pad.cross;
    ec->FireButton = {hud.baseballFireButton, hud.revolverFireButton, hud.sawoffFireButton};
    ec->ReloadButton = {hud.revolverReloadButton, hud.sawoffReloadButton, hud.weaponSwitchButton};
    ec->Keypad = {pad.keypad, pad.keypadNull};
    ec->BackDoorCollider = level.Get("ZoneDoor13");
    ec->BasementCollider = basementZone;
    ec->Marks = {pad.mark, nullptr, nullptr};
    ec->FrontDoorCameraCollier = es->FrontDoorCameraCollider;
    ec->FrontDoorNormalCollier = es->FrontDoorNormalCollider;
    ec->LoadingPanel = es->LOadingPanelGO;
    ec->SaveGameGO = shell.savePoint;
    ec->Sublitles = hud.subtitle;
    GameObject* backing = hud.subtitle ? hud.subtitle->gameObject->parent() : nullptr;
    ec->SublitlesImage = backing ? backing->GetComponent<Image>() : nullptr;
    ec->SublitleColorCARL = kCarl;
    ec->UiGO = {controls, hud.actionPlace, labelPlace};
    // The recording look: the viewfinder, the worn tape's glitches, its grading and grain.
    // Under the controls, as Block B's footage: the viewfinder's corner never covers the
    // pause button.
    GameObject* footage = PrefabUi::MakeCanvas(scene, "FootageCanvas", PrefabUi::kUnderHudLayer);
    ec->CameraImage = Viewfinder(scene, footage, "CameraImage");
    ec->CameraImage->SetActive(false);
    ec->TvGlichGO = PrefabUi::Fill(scene, "TvGlichGO", footage);
    auto* glitch = ec->TvGlichGO->AddComponent<TvGlitch>();
    for (int i = 0; i < 4; ++i) {
        GameObject* band = PrefabUi::Element(scene, "GlitchBand" + std::to_string(i), ec->TvGlichGO, 0.5f, 0.0f, 0, 0,
                                             1920, float(6 + 7 * i));
        PrefabUi::AddImage(band, {0.85f, 0.88f, 0.95f, 0.22f + 0.06f * float(i)}, {}, false);
        band->SetActive(false);
        glitch->bands.push_back(band);
    }
    ec->TvGlichGO->SetActive(false);
    for (ScreenEffectKind kind : {ScreenEffectKind::ColorGrading, ScreenEffectKind::FilmGrain, ScreenEffectKind::Vignette}) {
        auto* fx = rig.cameraObject->AddComponent<ScreenEffect>();
        fx->kind = kind;
        fx->enabled = false;
        ec->efectScript.push_back(fx);
    }
    // The loading screen's continue button starts the footage's opening.
    stage.OnContinue([ec] {
        ec->ClicktoVoid();
        ec->cameramanLoadingVoid();
    });

    // ------------------------------------------------------------ hints
    if (SoruIsaretiGenel* hint = HintPanelPrefab::BuildGeneral(scene, hud, shell)) hint->es = {es};
}

}  // namespace nl
