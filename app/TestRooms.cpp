/*
 * Builds the plain test room by hand from boxes, plates and zones, without a level text, and
 * registers it beside four other rooms. The scenery and the medkit come first, then the HUD, the
 * pause menu and the player, since the rig is handed both of those. The lamp's button comes last
 * because it joins the HUD, the rig and the lamp: pressing it runs LampVoid on the behaviour
 * attached to actionCol.
 */
#include "app/TestRooms.h"
#include "app/TestRoomParts.h"

#include <array>

#include "app/TestApparitionRoom.h"
#include "app/TestArena.h"
#include "app/TestFootageRoom.h"
#include "app/TestPuzzleRoom.h"
#include "app/TestRoomLamp.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/prefabs/ChapterShell.h"
#include "game/player/Medkit.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PauseMenuPrefab.h"
#include "game/prefabs/PlayerRig.h"
#include "game/shell/LoadingPanel.h"

namespace nl {

void BuildTestRoom(Scene& s) {
    ChapterShell shell = ChapterShell::Build(s, ChapterShell::Chapter::BBlock);
    // No loading screen in the test room.
    shell.loading->gameObject->SetActive(false);

    auto floor = MakeMaterial({0.32f, 0.3f, 0.28f, 1.0f}, SurfacePattern::Tiles, 1.0f);
    auto wall = MakeMaterial({0.45f, 0.43f, 0.38f, 1.0f}, SurfacePattern::Noise, 2.0f);
    auto sun = MakeMaterial({0.7f, 0.6f, 0.3f, 1.0f});
    auto water = MakeMaterial({0.15f, 0.25f, 0.35f, 1.0f});

    // The centre lies half the thickness down, -0.1 for 0.2, so the top is at y = 0, where the
    // player's feet start.
    Block(s, "Floor", {0, -0.1f, 0}, {16, 0.2f, 14}, floor);
    // Outer walls are centred half their thickness beyond the floor: 7 + 0.15 = 7.15 puts the
    // inner face flush with the floor's edge.
    Block(s, "WallSouth", {0, 1.5f, -7.15f}, {16, 3, 0.3f}, wall);
    Block(s, "WallNorth", {0, 1.5f, 7.15f}, {16, 3, 0.3f}, wall);
    Block(s, "WallWest", {-8.15f, 1.5f, 0}, {0.3f, 3, 14}, wall);
    Block(s, "WallEast", {8.15f, 1.5f, 0}, {0.3f, 3, 14}, wall);
    // The middle wall with its doorway, x in [-0.8, 0.8], 2.4 m high.
    Block(s, "WallMidWest", {-4.4f, 1.5f, 0}, {7.2f, 3, 0.3f}, wall);
    // Each half reaches from the doorway to the side wall: 4.4 - 3.6 = 0.8 and 4.4 + 3.6 = 8.
    Block(s, "WallMidEast", {4.4f, 1.5f, 0}, {7.2f, 3, 0.3f}, wall);
    // Centred at 2.7 and 0.6 high, it fills 2.4 to 3.0, up to the top of the walls.
    Block(s, "Lintel", {0, 2.7f, 0}, {1.6f, 0.6f, 0.3f}, wall);

    // Floor patches: a thin plate to see and a zone over it to feel.
    Plate(s, "SunPlate", {-5, 0.005f, -4}, {3, 0.01f, 3}, sun);
    Zone(s, "SunFloor", "Sun", {-5, 0.75f, -4}, {3, 1.5f, 3});
    Plate(s, "WaterPlate", {5, 0.005f, -4}, {3, 0.01f, 3}, water);
    Zone(s, "WaterFloor", "water", {5, 0.75f, -4}, {3, 1.5f, 3});

    // The lamp and its zone.
    Zone(s, "LampZone", "LampZone", {4, 1, 4}, {2, 2, 2});
    Block(s, "LampPost", {5.6f, 1.2f, 5.6f}, {0.2f, 2.4f, 0.2f}, wall);
    GameObject* lamp = s.CreateObject("Lamp");
    lamp->transform.localPosition = {5.6f, 2.6f, 5.6f};
    lamp->transform.localScale = glm::vec3(0.4f);
    auto glow = MakeMaterial({1.0f, 0.9f, 0.6f, 1.0f});
    glow->EnableKeyword("_EMISSION");
    glow->emissionColor = {1.0f, 0.85f, 0.5f, 1.0f};
    lamp->AddComponent<MeshRenderer>(PrimitiveType::Sphere, glow);
    auto* light = lamp->AddComponent<Light>();
    light->type = LightType::Point;
    light->range = 9.0f;
    light->intensity = 1.4f;
    // The sphere and the light share one object, so SetActive switches both. It starts off, so the
    // first press lights it.
    lamp->SetActive(false);

    // A medkit lying in the north room.
    GameObject* medkit = s.CreateObject("MedkitGO");
    medkit->tag = "Medkit";
    medkit->transform.localPosition = {-5, 0.2f, 4};
    auto* medkitZone = medkit->AddComponent<BoxCollider>();
    medkitZone->size = {1.6f, 1.6f, 1.6f};
    medkitZone->isTrigger = true;
    // The visible box is a child so that it alone is scaled; scaling the parent would shrink the
    // trigger too.
    GameObject* box = s.CreateObject("MedkitBox", medkit);
    box->transform.localScale = {0.5f, 0.25f, 0.35f};
    box->AddComponent<MeshRenderer>(PrimitiveType::Box, MakeMaterial({0.85f, 0.1f, 0.1f, 1.0f}));

    HudPrefab hud = HudPrefab::Build(s);
    PauseMenuPrefab pause = PauseMenuPrefab::Build(s, hud.canvas, shell.dns, {});
    PlayerRig rig = PlayerRig::Build(s, shell, hud, {0, 0, -5}, 0.0f, &pause);
    // The rig may come without an ms, so the medkit is linked only when there is one.
    if (rig.ms) rig.ms->MedkitGO = medkit;

    // The lamp's action button, in the action place like every zone's button.
    GameObject* hand = hud.MakeHandButton(s, "LampHand");
    auto* lampBehaviour = rig.actionCol->AddComponent<TestRoomLamp>();
    lampBehaviour->LampHand = hand;
    lampBehaviour->Lamp = lamp;
    lampBehaviour->ActionText = hud.actionLabel;
    lampBehaviour->SubtitleText = hud.subtitle;
    hand->GetComponent<Button>()->Bind(lampBehaviour, &TestRoomLamp::LampVoid, "LampVoid");

    s.System<NavSystem>();
}

// The builders are passed uncalled, so registering a room builds nothing here.
void RegisterTestRooms(SceneManager& scenes) {
    scenes.Register("TestRoom", BuildTestRoom);
    scenes.Register("Arena", BuildArena);
    scenes.Register("PuzzleRoom", BuildPuzzleRoom);
    scenes.Register("FootageRoom", BuildFootageRoom);
    scenes.Register("ApparitionRoom", BuildApparitionRoom);
}

}  // namespace nl
