#include "game/puzzles/ChestPrefab.h"

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/player/FixedTouchField2.h"
#include "game/player/JoyStick.h"
#include "game/prefabs/HudKeys.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PlayerRig.h"
#include "game/prefabs/PrefabUi.h"
#include "game/progress/StoreSet.h"
#include "game/puzzles/ChessPadlock.h"
#include "game/puzzles/ChestMoveRuller.h"
#include "game/puzzles/PadLockEmissionColor.h"
#include "game/puzzles/PuzzleParts.h"
#include "game/puzzles/TimeBlinking.h"

namespace nl {

namespace {

using P = PuzzleParts;

constexpr float kChestHandRight = 160.0f;  // canvas units right of the action place

}  // namespace

ChestPrefab ChestPrefab::Build(Scene& s, const HudPrefab& hud, const PlayerRig& rig, const StoreSet& stores,
                               Basarimlar* bs, GameObject* parent, glm::vec3 at, float yaw, std::array<int, 4> combination) {
    ChestPrefab c;
    c.root = s.CreateObject("TreasureChest", parent);
    c.root->transform.localPosition = at;
    c.root->transform.SetLocalEulerAngles({0, yaw, 0});
    auto* anim = c.root->AddComponent<Animator>();
    auto* sound = c.root->AddComponent<AudioSource>();
    sound->spatial = true;
    auto* tb = c.root->AddComponent<TimeBlinking>();

    // The chest: a planked box with iron bands and a lid hinged at the back.
    auto wood = MakeMaterial({0.36f, 0.22f, 0.1f, 1}, SurfacePattern::Planks, 4.0f);
    auto iron = MakeMaterial({0.18f, 0.17f, 0.16f, 1});
    P::Piece(s, c.root, "ChestBody", {0, 0.22f, 0}, {0.9f, 0.44f, 0.6f}, wood);
    P::Piece(s, c.root, "BandL", {-0.3f, 0.22f, 0}, {0.04f, 0.45f, 0.61f}, iron);
    P::Piece(s, c.root, "BandR", {0.3f, 0.22f, 0}, {0.04f, 0.45f, 0.61f}, iron);
    P::Piece(s, c.root, "Inside", {0, 0.44f, 0}, {0.82f, 0.005f, 0.52f}, MakeMaterial({0.08f, 0.05f, 0.03f, 1}));
    GameObject* lid = s.CreateObject("ChestLid", c.root);
    lid->transform.localPosition = {0, 0.44f, 0.3f};
    P::Piece(s, lid, "LidTop", {0, 0.06f, -0.3f}, {0.9f, 0.12f, 0.6f}, wood);
    P::Piece(s, lid, "LidBand", {0, 0.06f, -0.3f}, {0.04f, 0.13f, 0.61f}, iron);
    P::Piece(s, lid, "Hasp", {0, 0.0f, -0.61f}, {0.07f, 0.1f, 0.02f}, iron);
    PoseDriver::Bool(lid, anim, "co", PoseMotion::Turn(-105.0f, {1, 0, 0}), 1.2f);

    std::vector<GameObject*> rullers;
    GameObject* pad = P::WheelPadlock(s, c.root, tb, rullers);
    pad->transform.localPosition = {0, 0.3f, -0.32f};
    // The wheels' behaviour goes with the padlock, so its per-frame test ends when it drops.
    c.wheels = pad->AddComponent<ChestMoveRuller>();
    c.wheels->_rullers = rullers;

    // The close-up: a camera a little in front of the padlock and a light on it.
    GameObject* cam = s.CreateObject("PadlockCamera", c.root);
    cam->transform.localPosition = {0.07f, 0.35f, -0.85f};
    cam->transform.SetLocalEulerAngles({6, -4, 0});
    auto* camera = cam->AddComponent<Camera>();
    camera->fieldOfView = 30.0f;
    camera->nearClipPlane = 0.02f;
    camera->depth = 5.0f;
    cam->SetActive(false);
    GameObject* light = s.CreateObject("PadlockLight", c.root);
    light->transform.localPosition = {0.15f, 0.55f, -0.6f};
    auto* l = light->AddComponent<Light>();
    l->type = LightType::Point;
    l->color = {1.0f, 0.92f, 0.75f};
    l->range = 2.0f;
    l->intensity = 1.4f;
    light->SetActive(false);

    GameObject* zone = P::Zone(s, c.root, "chest", {0, 0.6f, -0.7f}, {1.4f, 1.2f, 1.0f});
    zone->name = "ChestCollider";

    auto* lock = c.root->AddComponent<ChessPadlock>();
    c.lock = lock;
    lock->_moveRull = c.wheels;
    lock->_numberPassword = combination;
    lock->PadlockGO = pad;
    lock->PadlockLight = light;
    lock->ChestAnim = anim;
    lock->sesKaynak = sound;
    lock->CombinationSound = Clips::Get("padlock_open");
    lock->ChestOpenSound = Clips::Get("chest_open");
    lock->PadlockCamera = cam;
    lock->PlayerCamera = rig.camera;
    lock->ChestCollider = zone;
    lock->apss = stores.aps;
    lock->css = rig.cc;
    lock->gps = rig.gps;
    lock->sps = stores.sps;
    lock->ceps = lock;
    lock->cmrs = c.wheels;
    lock->bs = bs;
    lock->UI = {hud.baseballFireButton, hud.revolverFireButton, hud.revolverReloadButton, hud.sawoffFireButton,
                hud.sawoffReloadButton, hud.weaponSwitchButton, hud.joyStick ? hud.joyStick->gameObject : nullptr,
                hud.lookArea ? hud.lookArea->gameObject : nullptr, hud.crouchButton ? hud.crouchButton->gameObject : nullptr,
                rig.pauseButton, hud.mermiPanel, hud.hintButton, hud.actionPlace,
                hud.crosshair ? hud.crosshair->gameObject : nullptr};
    c.wheels->_lockPassword = lock;
    c.wheels->_pLockColor = c.wheels->_rullers[0]->GetComponent<PadLockEmissionColor>();
    c.wheels->sesKaynak = sound;
    c.wheels->clickSound = Clips::Get("dial_tick");
    c.wheels->enabled = false;  // on only during the close-up

    lock->ChestHand = hud.MakeHandButton(s, "ChestHand");
    // Aimed at the figures scratched above a chest from where its button shows, the last
    // figure reaches into the action place: the chest's button stands further right, short
    // of the weapon buttons, so the whole combination stays readable with it up.
    lock->ChestHand->GetComponent<RectTransform>()->anchoredPosition.x += kChestHandRight;
    auto* hand = lock->ChestHand->GetComponent<Button>();
    hand->onClick = [lock] {
        lock->PadLockCamearaVoid();
        lock->ChestOpenVoid();
    };
    hand->handlerName = "PadLockCamearaVoid+ChestOpenVoid";

    // The close-up's panel: up and down on the right, left and right on the left.
    lock->PadlockPanel = PrefabUi::Fill(s, "PadlockPanel", hud.canvas);
    struct Arrow {
        const char* name;
        void (ChestMoveRuller::*handler)();
        const char* handlerName;
        float ax, x, y;
        const char* caption;
    };
    const Arrow arrows[] = {
        {"PadlockUpButton", &ChestMoveRuller::PadlockUPButton, "PadlockUPButton", 1.0f, -200, -250, "\u25B2"},
        {"PadlockDownButton", &ChestMoveRuller::PadlockDownButton, "PadlockDownButton", 1.0f, -200, 250, "\u25BC"},
        {"PadlockLeftButton", &ChestMoveRuller::PadlockLeftButton, "PadlockLeftButton", 0.0f, 200, 0, "\u25C0"},
        {"PadlockRightButton", &ChestMoveRuller::PadlockRightButton, "PadlockRightButton", 0.0f, 440, 0, "\u25B6"},
    };
    for (const Arrow& a : arrows)
        PrefabUi::AddButton(s, a.name, lock->PadlockPanel, a.ax, 0.5f, a.x, a.y, 200, 200, stores.dns, nullptr, a.caption)
            ->Bind(c.wheels, a.handler, a.handlerName);
    // The way out: a round close button at the top left, in the hint button's place (hidden
    // in the close-up) under the health, clear of the padlock and the wheels' buttons;
    // Escape and the action key press it too (the pause button is hidden meanwhile).
    GameObject* close = hud.MakeRoundButton(s, "PadlockCloseButton", lock->PadlockPanel, 0.0f, 0.0f, 90, 240, 120, "\u2715");
    auto* closeButton = close->GetComponent<Button>();
    closeButton->onClick = [lock] { lock->PadLockCamearaVoid(); };
    closeButton->handlerName = "PadLockCamearaVoid";
    if (hud.keys)
        for (HudKeys::Binding& b : hud.keys->bindings)
            if (b.key == Key::Escape || b.key == Key::E) b.targets.insert(b.targets.begin(), close);
    lock->PadlockPanel->SetActive(false);
    return c;
}

void ChestPrefab::NameApart(const std::string& prefix) const {
    if (!lock) return;
    auto rename = [&prefix](GameObject* o) {
        if (o) o->name = prefix + o->name;
    };
    for (GameObject* o : {lock->PadlockGO, lock->PadlockCamera, lock->PadlockLight, lock->PadlockPanel}) rename(o);
    if (wheels)
        for (GameObject* w : wheels->_rullers) rename(w);
    if (lock->PadlockPanel)
        for (Transform* t : lock->PadlockPanel->transform.children()) rename(t->gameObject);
}

}  // namespace nl
