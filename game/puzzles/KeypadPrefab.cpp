/*
 * Builds a wall keypad out of simple pieces and connects it to the player's camera, the HUD and
 * the puzzle behaviour. Build makes the shared root first, then runs Model twice in the same spot:
 * once for the working keypad, which fills the prefab's marks and flashes, and once for the hidden
 * inert one. It then puts the aim collider on the camera and gathers the zones of both.
 * WirePadlockPassword needs that finished result, since it copies the pointers into the behaviour
 * and binds the hand buttons to it.
 */
#include "game/puzzles/KeypadPrefab.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "game/prefabs/ComfortHud.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PlayerRig.h"
#include "game/prefabs/PrefabUi.h"
#include "game/progress/StoreSet.h"
#include "game/puzzles/KeyAim.h"
#include "game/puzzles/PadlockPassword.h"
#include "game/puzzles/PuzzleParts.h"

namespace nl {

namespace {

using Mat = PuzzleParts::Mat;

// Larger than kCap by 0.016, which is the gap between caps; the zones use the full pitch, so they
// cover the gaps too.
constexpr float kPitch = 0.072f;   // between key centres
constexpr float kCap = 0.056f;     // a key's cap
constexpr float kCapDepth = 0.024f;  // how far a cap stands out of the plate
// Negative because the keypad faces -z: the plate fills z from 0 to -0.035, and whatever stands
// out of it has a smaller z.
constexpr float kFront = -0.035f;  // the plate's face

// Where key `digit` (or -1 red, -2 green) sits on the plate: 1 2 3 / 4 5 6 / 7 8 9 / red 0 green.
glm::vec2 KeyPlace(int key) {
    int row = 0, col = 0;
    // Key 5 gives row 1, column 1 and so (0, -0.027); the red key gives row 3, column 0 and so
    // (-0.072, -0.171).
    if (key >= 1) row = (key - 1) / 3, col = (key - 1) % 3;
    else row = 3, col = key == 0 ? 1 : key == -1 ? 0 : 2;
    return {(float(col) - 1.0f) * kPitch, 0.045f - float(row) * kPitch};
}

// The plate, its keys and its display; the working keypad also gets its zones and pose drivers.
GameObject* Model(Scene& s, GameObject* parent, const char* name, KeypadPrefab* live, const KeypadPrefab::Tags& tags) {
    GameObject* pad = s.CreateObject(name, parent);
    Mat body = MakeMaterial({0.23f, 0.24f, 0.25f, 1}, SurfacePattern::Noise, 6.0f);
    Mat cap = MakeMaterial({0.62f, 0.62f, 0.58f, 1});
    Mat ink = MakeMaterial({0.05f, 0.05f, 0.06f, 1});
    PuzzleParts::Piece(s, pad, "Plate", {0, 0, kFront / 2}, {0.26f, 0.4f, -kFront}, body);
    PuzzleParts::Piece(s, pad, "Display", {0, 0.142f, kFront - 0.002f}, {0.2f, 0.06f, 0.004f},
          live ? PuzzleParts::Glow({0.06f, 0.09f, 0.07f}, 0.6f) : PuzzleParts::Glow({0.1f, 0.5f, 0.18f}, 0.8f));
    for (int key = -2; key <= 9; ++key) {
        glm::vec2 p = KeyPlace(key);
        std::string keyName = key >= 0 ? "Key" + std::to_string(key) : key == -1 ? "KeyRed" : "KeyGreen";
        GameObject* k = s.CreateObject(keyName, pad);
        k->transform.localPosition = {p.x, p.y, kFront};
        Mat m = key == -1 ? PuzzleParts::Glow({0.75f, 0.08f, 0.06f}, 0.35f) : key == -2 ? PuzzleParts::Glow({0.1f, 0.7f, 0.2f}, 0.35f) : cap;
        PuzzleParts::Piece(s, k, "Cap", {0, 0, -kCapDepth / 2}, {kCap, kCap, kCapDepth}, m);
        if (key >= 0) PuzzleParts::Figure(s, k, key, -0.0255f, 0.03f, ink);
        if (!live) continue;
        // These names must match the bools KeypadEntry::KeysUpIE resets, or a pressed key would
        // stay down.
        std::string param = key >= 0 ? "k" + std::to_string(key) : key == -1 ? "kred" : "kgreen";
        // The slide goes towards +z, into the plate, by half of the cap's depth. The key's zone
        // hangs on the pad, not on the key, so it stays put while the cap moves.
        PoseDriver::Bool(k, live->anim, param, PoseMotion::Slide({0, 0, 0.012f}), 0.06f);
        const char* tag = key >= 0 ? tags.digits[size_t(key)] : key == -1 ? tags.red : tags.green;
        // The zones tile the keys' layer edge to edge, as deep as the caps stand out: the
        // aim meets the one whose cap the crosshair lies on.
        PuzzleParts::Zone(s, pad, tag, {p.x, p.y, kFront - kCapDepth / 2}, {kPitch, kPitch, kCapDepth});
    }
    if (live) {
        for (int i = 0; i < 3; ++i) {
            // The marks sit at x -0.05, 0 and 0.05. Their front at z -0.042 lies just before the
            // flash's -0.041 and the display's -0.039, so a lit mark shows over both.
            live->marks[size_t(i)] =
                PuzzleParts::Piece(s, pad, "Mark" + std::to_string(i + 1), {(float(i) - 1.0f) * 0.05f, 0.142f, kFront - 0.005f},
                      {0.022f, 0.022f, 0.004f}, PuzzleParts::Glow({0.95f, 0.7f, 0.2f}, 1.2f));
            live->marks[size_t(i)]->SetActive(false);
        }
        auto flash = [&](const char* n, glm::vec3 c) {
            GameObject* f = PuzzleParts::Piece(s, pad, n, {0, 0.142f, kFront - 0.004f}, {0.2f, 0.06f, 0.004f}, PuzzleParts::Glow(c, 1.5f));
            auto* l = f->AddComponent<Light>();
            l->type = LightType::Point;
            l->color = c;
            l->range = 1.6f;
            l->intensity = 1.5f;
            f->SetActive(false);
            return f;
        };
        live->flashGreen = flash("FlashGreen", {0.2f, 1.0f, 0.35f});
        live->flashRed = flash("FlashRed", {1.0f, 0.12f, 0.08f});
        // The face: aiming anywhere at the keypad shows the aiming crosshair.
        PuzzleParts::Zone(s, pad, tags.face, {0, 0, kFront - 0.01f}, {0.26f, 0.4f, 0.02f});
    } else if (tags.inert) {
        // The inert keypad's one zone covers the whole plate; with a null tag, as in kExitor, none
        // is made.
        PuzzleParts::Zone(s, pad, tags.inert, {0, 0, kFront - 0.05f}, {0.26f, 0.4f, 0.1f});
    }
    return pad;
}

}  // namespace

KeypadPrefab KeypadPrefab::Build(Scene& s, const HudPrefab& hud, const PlayerRig& rig, GameObject* parent, glm::vec3 at,
                                 float yaw, const Tags& tags) {
    KeypadPrefab k;
    k.root = s.CreateObject("PasswordKeypad", parent);
    k.root->transform.localPosition = at;
    k.root->transform.SetLocalEulerAngles({0, yaw, 0});
    // Animator and sound source sit on the root, which stays active when acceptance hides the
    // keypad below it. The animator must exist before Model runs, because Model hands it to the
    // pose drivers.
    k.anim = k.root->AddComponent<Animator>();
    k.sound = k.root->AddComponent<AudioSource>();
    k.sound->spatial = true;
    k.keypad = Model(s, k.root, "Keypad", &k, tags);
    k.keypadNull = Model(s, k.root, "Keypadnull", nullptr, tags);
    k.keypadNull->SetActive(false);
    // Hangs on the root rather than on the keypad, so hiding the keypad leaves it showing and the
    // behaviour hides it separately.
    k.mark = PuzzleParts::Piece(s, k.root, "PadLockMark", {0, 0.29f, -0.06f}, glm::vec3(0.05f), PuzzleParts::Glow({1.0f, 0.8f, 0.25f}, 1.4f),
                   PrimitiveType::Sphere);

    // The aim: a tiny collider that the line of sight puts inside the first key it meets,
    // within 1.5 m of the keypad's middle.
    k.aim = s.CreateObject("KeypadAim", rig.cameraObject);
    k.aim->tag = "actioncol";
    // Needed before Attach, which looks the BoxCollider up and leaves the probe null without one.
    k.aim->AddComponent<BoxCollider>();
    KeyAim* keyAim = KeyAim::Attach(k.aim, &rig.cameraObject->transform);
    // Comes after both Model calls because the zones are gathered once, here. The inert keypad's
    // zone is gathered as a key and stays out of the aim until its object is active.
    keyAim->AddTarget(k.root, nullptr, tags.face);

    k.cross[0] = hud.crosshair ? hud.crosshair->gameObject : nullptr;
    GameObject* parentUi = k.cross[0] && k.cross[0]->transform.parent() ? k.cross[0]->transform.parent()->gameObject : hud.canvas;
    k.cross[1] = PrefabUi::Element(s, "CrossAim", parentUi, 0.5f, 0.5f, 0, 0, 58, 58);
    PrefabUi::AddImage(k.cross[1], {1.0f, 0.86f, 0.35f, 0.95f}, "ring", false);
    k.cross[1]->SetActive(false);
    // While the keys are aimed at, the subtitle line keeps off them.
    if (auto* comfort = hud.canvas ? hud.canvas->GetComponent<ComfortHud>() : nullptr)
        comfort->closeUps.push_back([keyAim] { return keyAim->isActiveAndEnabled() && keyAim->FirstZone(); });
    return k;
}

PadlockPassword* KeypadPrefab::WirePadlockPassword(Scene& s, const HudPrefab& hud, const StoreSet& stores,
                                                   GameObject* passwordWorld) const {
    // The behaviour goes on the aim object, whose collider meets the zones, so hiding the keypad
    // does not switch it off along with its running routines.
    auto* p = aim->AddComponent<PadlockPassword>();
    p->padlockAnim = anim;
    p->Seskaynak = sound;
    p->beepSound = Clips::Get("beep");
    p->passwordTrueSound = Clips::Get("code_right");
    p->passwordWrongSound = Clips::Get("code_wrong");
    p->exitorDoorSound1 = Clips::Get("key_turn");
    p->exitorDoorSound2 = Clips::Get("padlock_open");
    p->exitorDoorSound3 = Clips::Get("door_open");
    p->ScGO = marks;
    p->Keypadnull = keypadNull;
    p->Keypad = keypad;
    p->Passwordwordl = passwordWorld;
    p->PadLockMark = mark;
    p->Cross = cross;
    p->abps = stores.abps;
    p->dns = stores.dns;
    p->SublitleText = hud.subtitle;
    p->FlashGreen = flashGreen;
    p->FlashRed = flashRed;
    // Ties a button's name to the behaviour's field and handler through member pointers, so one
    // loop can wire them all.
    struct Row {
        const char* name;
        GameObject* PadlockPassword::*field;
        void (PadlockPassword::*handler)();
        const char* handlerName;
    };
    // The seven digits outside the code share KeypadWrongHand; OtherButton tells them apart by
    // their flags.
    static constexpr Row kButtons[] = {
        {"Keypad3Hand", &PadlockPassword::Keypad3Hand, &PadlockPassword::ucButtonvoid, "ucButtonvoid"},
        {"Keypad5Hand", &PadlockPassword::Keypad5Hand, &PadlockPassword::besButtonvoid, "besButtonvoid"},
        {"Keypad7Hand", &PadlockPassword::Keypad7Hand, &PadlockPassword::yediButtonvoid, "yediButtonvoid"},
        {"KeypadWrongHand", &PadlockPassword::KeypadWrongHand, &PadlockPassword::OtherButton, "OtherButton"},
        {"KeypadRedHand", &PadlockPassword::KeypadRedHand, &PadlockPassword::PasswordPanelOffVoid, "PasswordPanelOffVoid"},
        {"KeypadGreenHand", &PadlockPassword::KeypadGreenHand, &PadlockPassword::EnterVoid, "EnterVoid"},
        {"PadlockNullHand", &PadlockPassword::PadlockNullHand, &PadlockPassword::PadlockNullVOid, "PadlockNullVOid"},
    };
    for (const Row& r : kButtons) {
        GameObject* b = hud.MakeHandButton(s, r.name);
        p->*r.field = b;
        b->GetComponent<Button>()->Bind(p, r.handler, r.handlerName);
    }
    return p;
}

}  // namespace nl
