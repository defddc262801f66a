/*
 * Builds a playable hall from a level text and then fastens puzzle pieces to it. The shared stage
 * comes first, because the keypad, the chest and the pickups need its HUD, shell or player rig as
 * well as the level's named groups. Two behaviours are put on the rig's actionCol, one for the
 * chest's zone and one for the two ammo boxes inside. The navigation system is asked for last,
 * once the room stands.
 */
#include "app/TestPuzzleRoom.h"
#include "app/TestRoomStage.h"

#include "app/TestRoomChest.h"
#include "engine/audio/Clips.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "game/combat/ABlockBulletControl.h"
#include "game/combat/AmmoPrefab.h"
#include "game/prefabs/PickupsPrefab.h"
#include "game/puzzles/ChestPrefab.h"
#include "game/puzzles/ChessPadlock.h"
#include "game/puzzles/PuzzleParts.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "game/chapters/LevelBuilder.h"
#include "game/chapters/LevelData.h"
#include "game/prefabs/AchievementsPrefab.h"
#include "game/prefabs/ChapterShell.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PauseMenuPrefab.h"
#include "game/prefabs/PlayerRig.h"
#include "game/puzzles/KeypadPrefab.h"
#include "game/shell/LoadingPanel.h"

namespace nl {

namespace {

// The group names are looked up by level.Get below, so renaming one here means changing it there.
// The bars' group sits on the gap at x 2, z 4: its rail, 1.2 wide like the gap, spans x 1.4 to
// 2.6, with bars at 1.6, 2.0 and 2.4.
constexpr const char* kRoom = R"(
ambient #2a2e38
fog #05060a 6 22
room Hall -5 -4 5 4 h=3 floor=#4a4640 ftex=tiles wall=#6a665c wtex=noise ceil=#3a3a3a
room Beyond 0 4 5 8 h=3 floor=#3a3630 ftex=tiles wall=#55524a wtex=noise ceil=#303030
gap 2 4 w=1.2 h=2.2
lamp HallLamp 0 2.8 0 color=#ffe2b0 range=11 power=1.3
lamp KeypadLamp -2 2.7 3 color=#c8d4ff range=4 power=0.8
lamp BeyondLamp 2.5 2.8 6 color=#ffb080 range=6 power=0.9
group Passwordwordl 2 0 4
  box Bar1 -0.4 0 0 0.06 2.2 0.06 color=#5a4a3a
  box Bar2 0 0 0 0.06 2.2 0.06 color=#5a4a3a
  box Bar3 0.4 0 0 0.06 2.2 0.06 color=#5a4a3a
  box Rail 0 1.05 0 1.2 0.08 0.08 color=#5a4a3a
end
group KeypadWall -2 0 3.88
end
spot KeypadSpot -2 0 3.05
group ChestPlace 3.5 0 1.5
end
spot PlayerStart 0 0 -2
)";

}  // namespace

void BuildPuzzleRoom(Scene& s) {
    TestRoomStage t = TestRoomStage::Build(s, Chapter::ABlock, "PuzzleRoom", kRoom, {0, 0, -2});
    ChapterShell& shell = t.shell;
    LevelBuilder::Built& level = t.level;
    HudPrefab& hud = t.hud;
    PlayerRig& rig = t.rig;

    KeypadPrefab pad = KeypadPrefab::Build(s, hud, rig, level.Get("KeypadWall"), {0, 1.5f, 0}, 0.0f, KeypadPrefab::kBlockA);
    pad.WirePadlockPassword(s, hud, shell, level.Get("Passwordwordl"));

    // The chest (combination 1, 0, 9, 3) with Block A's two chest pickups inside.
    ChestPrefab chest = ChestPrefab::Build(s, hud, rig, shell, t.ach.basarimlar, level.Get("ChestPlace"), {0, 0, 0}, 0.0f,
                                           {1, 0, 9, 3});
    // The behaviour shows the very button the chest's lock holds, so the chest has to be built
    // before this pointer is taken.
    auto* chestZone = rig.actionCol->AddComponent<TestRoomChest>();
    chestZone->ChestHand = chest.lock->ChestHand;
    auto* pickups = rig.actionCol->AddComponent<ABlockBulletControl>();
    // Seven slots, of which 0 and 1 get a box below; the other five stay null.
    pickups->Ammos.assign(7, nullptr);
    auto brass = PuzzleParts::Glow({0.8f, 0.62f, 0.25f}, 0.3f);
    for (int i : {0, 1}) {
        std::string tag = "ammo" + std::to_string(i);
        // Positions are relative to the chest's root: x is -0.18 for box 0 and 0.18 for box 1.
        GameObject* box = PuzzleParts::Zone(s, chest.root, tag.c_str(), {-0.18f + 0.36f * float(i), 0.3f, 0}, {1.4f, 1.6f, 1.4f});
        box->name = "Ammo" + std::to_string(i);
        PuzzleParts::Piece(s, box, "Rounds", {0, 0, 0}, {0.22f, 0.1f, 0.16f}, brass);
        box->SetActive(false);
        pickups->Ammos[size_t(i)] = box;
    }
    // Taken after the loop, when slots 0 and 1 hold their boxes; before it the list would hold
    // seven nulls.
    shell.aps->Ammos = pickups->Ammos;
    PickupsPrefab::Wire(s, hud, shell, rig, nullptr, pickups, -1);

    s.System<NavSystem>();
}

}  // namespace nl
