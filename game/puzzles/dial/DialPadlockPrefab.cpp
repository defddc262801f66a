/*
 * Assembles the dial padlock's close-up in one pass: the model, the behaviours on its root, a
 * camera of its own, then the button panel. The parts meet through pointers set here. An arrow
 * button calls the MoveRuller, which while enabled has PadLockPassword compare the dials each
 * frame; a match sets a bool on the Animator that moves the shackle, and calls the handler passed
 * in. The dials, camera and panel are left off, so whoever opens the close-up must switch on all
 * three.
 */
#include "game/puzzles/dial/DialPadlockPrefab.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PrefabUi.h"
#include "game/puzzles/PadLockEmissionColor.h"
#include "game/puzzles/PuzzleParts.h"
#include "game/puzzles/TimeBlinking.h"
#include "game/puzzles/dial/MoveRuller.h"
#include "game/puzzles/dial/PadLockPassword.h"
#include "game/text/UpstairText.h"

namespace nl {

DialPadlockPrefab DialPadlockPrefab::Build(Scene& s, const HudPrefab& hud, DilNumber* dns, GameObject* parent,
                                           std::function<void()> opened, Basarimlar* bs, std::array<int, 4> combination) {
    DialPadlockPrefab d;
    // One blink timer serves all four wheels; it has to exist before they are built, since each
    // wheel's glow is given its pointer.
    auto* tb = parent->AddComponent<TimeBlinking>();
    std::vector<GameObject*> rullers;
    d.root = PuzzleParts::WheelPadlock(s, parent, tb, rullers);
    d.root->transform.localScale = glm::vec3(1.6f);  // a locker's padlock, larger than the chest's
    // The bool name "plo" joins two places: the pose drivers below follow it on this Animator, and
    // PadLockPassword sets it.
    auto* anim = d.root->AddComponent<Animator>();
    auto* sound = d.root->AddComponent<AudioSource>();
    sound->spatial = true;
    // The shackle springs up out of the body.
    for (const char* part : {"ShackleL", "ShackleR", "ShackleTop"})
        if (GameObject* c = d.root->Find(part)) PoseDriver::Bool(c, anim, "plo", PoseMotion::Slide({0, 0.035f, 0}), 0.3f);

    d.dials = d.root->AddComponent<MoveRuller>();
    d.dials->_rullers = rullers;
    d.dials->_pLockColor = rullers.empty() ? nullptr : rullers[0]->GetComponent<PadLockEmissionColor>();
    d.dials->sesKaynak = sound;
    d.dials->clickSound = Clips::Get("dial_tick");
    d.dials->enabled = false;  // on only during the close-up

    d.password = d.root->AddComponent<PadLockPassword>();
    d.password->_moveRull = d.dials;
    d.password->_numberPassword = combination;
    d.password->PadLockAnim = anim;
    d.password->opened = std::move(opened);
    d.password->bs = bs;
    d.password->basarimControlBool = true;
    // The link runs both ways: the dials call Password(), which reads the dials' figures and
    // wheels back.
    d.dials->_lockPassword = d.password;

    // The close-up: a camera a little in front of the padlock (the player's torch lights it).
    GameObject* cam = s.CreateObject("PadlockCamera", parent);
    // The padlock a little left of the middle, clear of the action button on the right.
    cam->transform.localPosition = {0.07f, 0.08f, -1.05f};
    // The tilt aims the camera at the padlock: over a distance of 1.05, 4 degrees drop the line of
    // sight by about 0.073, from 0.08 to nearly the height of the wheels.
    cam->transform.SetLocalEulerAngles({4, 0, 0});
    d.camera = cam->AddComponent<Camera>();
    d.camera->fieldOfView = 30.0f;
    d.camera->nearClipPlane = 0.02f;
    d.camera->depth = 5.0f;
    d.camera->enabled = false;

    // The panel: up and down on the right, left and right on the left, the note's picture
    // above them.
    d.panel = PrefabUi::Fill(s, "PadlockPanel", hud.canvas);
    struct Arrow {
        const char* name;
        void (MoveRuller::*handler)();
        const char* handlerName;
        float ax, x, y;
        const char* caption;
    };
    // The offsets count from the panel's left edge (ax 0) or right edge (ax 1) at half height,
    // with y growing downward. Left and right sit 240 apart and are 200 wide, which leaves a gap
    // of 40.
    const Arrow arrows[] = {
        {"PadlockUpButton", &MoveRuller::PadlockUPButton, "PadlockUPButton", 1.0f, -200, -250, "\u25B2"},
        {"PadlockDownButton", &MoveRuller::PadlockDownButton, "PadlockDownButton", 1.0f, -200, 250, "\u25BC"},
        {"PadlockLeftButton", &MoveRuller::PadlockLeftButton, "PadlockLeftButton", 0.0f, 200, 0, "\u25C0"},
        {"PadlockRightButton", &MoveRuller::PadlockRightButton, "PadlockRightButton", 0.0f, 440, 0, "\u25B6"},
    };
    for (const Arrow& a : arrows)
        PrefabUi::AddButton(s, a.name, d.panel, a.ax, 0.5f, a.x, a.y, 200, 200, dns, nullptr, a.caption)
            ->Bind(d.dials, a.handler, a.handlerName);
    GameObject* note = PrefabUi::Element(s, "PasswordPageImage", d.panel, 0.0f, 0.0f, 330, 150, 420, 140);
    PrefabUi::AddImage(note, glm::vec4(0.93f, 0.9f, 0.8f, 0.92f), {}, false);
    Text* noteText = PrefabUi::Label(s, "PasswordPageText", note, {0.5f, 0.5f, 0, 0, 400, 120},
                                     std::string(UpstairText::kNoteText[Lang::English]), 40,
                                     glm::vec4(0.15f, 0.1f, 0.08f, 1.0f));
    PrefabUi::Translate(noteText->gameObject, noteText, dns, UpstairText::kNoteText);
    d.password->PasswordPageImage = note;
    d.panel->SetActive(false);
    return d;
}

}  // namespace nl
