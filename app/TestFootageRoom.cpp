/*
 * Stages a level from text and puts one scripted companion in it, wiring his script to the doors,
 * lock, targets and zones found there by name. His own trigger box lets the door zones notice him.
 * The script's opening method is bound to a HUD button, so the sequence waits for a press.
 */
#include "app/TestFootageRoom.h"
#include "app/TestRoomStage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/chapters/LevelBuilder.h"
#include "game/chapters/LevelData.h"
#include "game/combat/CarlAiAblock.h"
#include "game/combat/StoryFigure.h"
#include "game/meta/SoruCarlInt.h"
#include "game/prefabs/AchievementsPrefab.h"
#include "game/prefabs/ChapterShell.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PauseMenuPrefab.h"
#include "game/prefabs/PlayerRig.h"
#include "game/prefabs/PrefabUi.h"
#include "game/shell/LoadingPanel.h"

namespace nl {

namespace {

// Hedef1 and Hedef2 share their centres with the zones Door21 and Door22, so reaching a spot puts
// Carl inside its zone; move them in pairs. PadLock and PadLockNull fill the same place, with
// PadLock hidden at first. The zone Door1 is fetched as BBlockDoorCollider, the name its line
// gives it.
constexpr const char* kRoom = R"(
ambient #1c2030
fog #04050a 5 20
room Hall -6 -4 6 12 h=3.2 floor=#46433e ftex=tiles wall=#5e5a52 wtex=noise ceil=#303030
lamp LampSouth 0 3 0 color=#ffe0b0 range=9 power=1.1
lamp LampNorth 0 3 8 color=#c8d0ff range=9 power=0.9
box DoorA -4 0 7.75 1.1 2.2 0.1 color=#5a3f28 tex=planks
box DoorB 4 0 7.75 1.1 2.2 0.1 color=#5a3f28 tex=planks
box DoorBBlock 0 0 11.85 1.4 2.3 0.1 color=#3c4650 tex=stripes
spot Hedef1 -4 0 6.9
spot Hedef2 4 0 6.9
spot Hedef3 0 0 10.9
zone Door21 -4 0 6.9 1.4 2 1.4
zone Door22 4 0 6.9 1.4 2 1.4
box PadLockNull 0.9 1.3 11.78 0.22 0.32 0.06 color=#2a2c2e
box PadLock 0.9 1.3 11.78 0.22 0.32 0.06 color=#3a4a3c glow=0.4 active=no
zone Door1 0 0 11 1.6 2 1.2 name=BBlockDoorCollider active=no
sphere CarlHedef2 -4 2.5 7.5 0.12 color=#ffd060 glow=2 active=no
spot PlayerStart 0 0 -2
)";

}  // namespace

void BuildFootageRoom(Scene& s) {
    TestRoomStage t = TestRoomStage::Build(s, Chapter::ABlock, "FootageRoom", kRoom, {0, 0, -2});
    ChapterShell& shell = t.shell;
    LevelBuilder::Built& level = t.level;
    HudPrefab& hud = t.hud;
    PlayerRig& rig = t.rig;

    // Carl: walks at 1.6 m/s; his collider reaches the door zones.
    StoryFigure carl = StoryFigure::Build(s, "Carl", StoryFigure::Look::Carl, {0, 0, 0}, 0.0f, 1.6f);
    auto* reach = carl.root->AddComponent<BoxCollider>();
    reach->isTrigger = true;
    reach->kinematic = true;
    // Half of the 1.8 height, so the box runs from his feet at y = 0 up to 1.8.
    reach->center = {0, 0.9f, 0};
    reach->size = {0.5f, 1.8f, 0.5f};
    auto* c = carl.root->AddComponent<CarlAiAblock>();
    c->agent = carl.agent;
    c->anim = carl.anim;
    // Differs from the next three only by its capital and number: this is the player, while Hedef1
    // to Hedef3 are fixed spots.
    c->hedef = &rig.player->transform;
    c->Hedef1 = &level.Get("Hedef1")->transform;
    c->Hedef2 = &level.Get("Hedef2")->transform;
    c->Hedef3 = &level.Get("Hedef3")->transform;
    c->CarlHedef2 = level.Get("CarlHedef2");
    c->PadLock = level.Get("PadLock");
    c->PadLockNull = level.Get("PadLockNull");
    c->BBlockDoorCollider = level.Get("BBlockDoorCollider");
    c->PadLockNullHand = hud.MakeHandButton(s, "PadLockNullHand");
    // Lives on the shell's manager object rather than on Carl, so it does not depend on his object
    // being active.
    c->scis = shell.manager->AddComponent<SoruCarlInt>();
    c->SublitleText = hud.subtitle;
    c->dns = shell.dns;
    GameObject* sign = PrefabUi::Element(s, "PasswordWorl", hud.canvas, 0.5f, 0.0f, 0, 200, 600, 90);
    c->PasswordWorlText = PrefabUi::AddText(sign, "", 56, {0.95f, 0.9f, 0.6f, 1.0f});
    c->PasswordWorl = sign;
    // Hidden only after its text has been added and both pointers stored, so the script can fill
    // in the text and show the sign later.
    sign->SetActive(false);

    // The opening shot's stand-in.
    PrefabUi::AddButton(s, "CarlStartButton", hud.canvas, 0.5f, 0.0f, 0, 80, 420, 90, shell.dns, nullptr, "Roll the tape")
        ->Bind(c, &CarlAiAblock::AblockCameraStartVoid, "AblockCameraStartVoid");

    s.System<NavSystem>();
}

}  // namespace nl
