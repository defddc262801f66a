/*
 * Builds a walled fighting hall in code instead of from level text. The shell comes first, then
 * the geometry, and then the HUD, pause menu, achievements, player rig and weapons, where later
 * builders take the results of earlier ones, so their order is fixed. Pickups and creatures follow
 * because they are wired to the player and his weapons. Zones are told apart by string tags such
 * as "ammo2" or "h1", so a tag matters as much as an object's name.
 */
#include "app/TestArena.h"
#include "app/TestRoomParts.h"

#include <string>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/audio/Clips.h"
#include "game/prefabs/ChapterShell.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/BBlockBulletControl.h"
#include "game/combat/WeaponSystem.h"
#include "game/player/Medkit.h"
#include "game/prefabs/AchievementsPrefab.h"
#include "game/prefabs/CreaturePrefab.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PauseMenuPrefab.h"
#include "game/prefabs/PickupsPrefab.h"
#include "game/prefabs/PlayerRig.h"
#include "game/prefabs/PrefabUi.h"
#include "game/prefabs/WeaponsPrefab.h"
#include "game/shell/LoadingPanel.h"

namespace nl {

namespace {

// One object is both the visible bulb and the light, so the two cannot drift apart. The colour
// feeds the surface, the glow and the light alike. With the fixed range of 13, the lamp at z = -6
// reaches about z = 7.
void Lamp(Scene& s, const char* name, glm::vec3 at, glm::vec3 color) {
    GameObject* o = s.CreateObject(name);
    o->transform.localPosition = at;
    o->transform.localScale = glm::vec3(0.3f);
    auto glow = MakeMaterial(glm::vec4(color, 1.0f));
    glow->EnableKeyword("_EMISSION");
    glow->emissionColor = glm::vec4(color, 1.0f);
    o->AddComponent<MeshRenderer>(PrimitiveType::Sphere, glow);
    auto* l = o->AddComponent<Light>();
    l->type = LightType::Point;
    l->color = color;
    l->range = 13.0f;
    l->intensity = 1.3f;
}

// A pickup lying on the floor with its zone tagged "ammo" and its number: a box of
// revolver rounds, red shotgun shells, or the gold grip.
GameObject* Pickup(Scene& s, int index, glm::vec3 at, BulletControl::Kind kind) {
    // The index makes both the tag and the name, differing in case: 2 gives tag "ammo2" and object
    // "Ammo2". The caller stores the result in Ammos under the same index, so all three have to
    // agree.
    std::string tag = "ammo" + std::to_string(index);
    GameObject* o = s.CreateObject(("Ammo" + std::to_string(index)).c_str());
    o->tag = tag;
    // Lifts the pieces off the floor: the box sits at -0.07 with half height 0.05, so its
    // underside ends 0.15 - 0.07 - 0.05 = 0.03 above the given point.
    o->transform.localPosition = at + glm::vec3(0, 0.15f, 0);
    auto* zone = o->AddComponent<BoxCollider>();
    // Far wider than the 0.3 box it surrounds, so standing beside the pickup is enough to be in
    // its zone.
    zone->size = {1.4f, 1.6f, 1.4f};
    zone->isTrigger = true;
    auto box = MakeMaterial({0.25f, 0.22f, 0.16f, 1});
    auto brass = MakeMaterial({0.8f, 0.62f, 0.25f, 1});
    brass->EnableKeyword("_EMISSION");
    brass->emissionColor = {0.25f, 0.18f, 0.05f, 1};
    auto shell = MakeMaterial({0.7f, 0.1f, 0.08f, 1});
    auto gold = MakeMaterial({0.95f, 0.75f, 0.2f, 1});
    gold->EnableKeyword("_EMISSION");
    gold->emissionColor = {0.5f, 0.38f, 0.08f, 1};
    // Pieces are children of the pickup, so their positions are relative to it and SetActive on
    // the pickup hides them too.
    auto piece = [&](glm::vec3 p, glm::vec3 size, PrimitiveType t, const std::shared_ptr<Material>& m) {
        GameObject* c = s.CreateObject("Piece", o);
        c->transform.localPosition = p;
        c->transform.localScale = size;
        c->AddComponent<MeshRenderer>(t, m);
    };
    if (kind == BulletControl::Kind::GoldGrip) {
        piece({0, 0, 0}, {0.08f, 0.2f, 0.1f}, PrimitiveType::Box, gold);
    } else {
        piece({0, -0.07f, 0}, {0.3f, 0.1f, 0.2f}, PrimitiveType::Box, box);
        // Spaces four cylinders evenly at x = -0.09, -0.03, 0.03 and 0.09, inside the box's half
        // width of 0.15. Four is only the look; it is not the number of rounds the pickup gives.
        for (int i = 0; i < 4; ++i)
            piece({-0.09f + 0.06f * i, 0.0f, 0}, glm::vec3(0.035f, kind == BulletControl::Kind::Sawoff ? 0.07f : 0.04f, 0.035f),
                  PrimitiveType::Cylinder, kind == BulletControl::Kind::Sawoff ? shell : brass);
    }
    return o;
}

}  // namespace

void BuildArena(Scene& s) {
    ChapterShell shell = ChapterShell::Build(s, ChapterShell::Chapter::BBlock);
    shell.loading->gameObject->SetActive(false);

    auto floor = MakeMaterial({0.3f, 0.29f, 0.27f, 1.0f}, SurfacePattern::Tiles, 1.0f);
    auto wall = MakeMaterial({0.4f, 0.38f, 0.33f, 1.0f}, SurfacePattern::Noise, 2.0f);
    auto pillar = MakeMaterial({0.32f, 0.3f, 0.28f, 1.0f}, SurfacePattern::Stripes, 3.0f);
    // Centred at y = -0.1 and 0.2 thick, so the walking surface lies exactly at y = 0. The walls
    // work the same way: 12.15 less half of 0.3 puts their inner faces at 12, the edge of the
    // floor.
    Block(s, "Floor", {0, -0.1f, 0}, {24, 0.2f, 24}, floor, "Other");
    Block(s, "WallSouth", {0, 2, -12.15f}, {24, 4, 0.3f}, wall, "Other");
    Block(s, "WallNorth", {0, 2, 12.15f}, {24, 4, 0.3f}, wall, "Other");
    Block(s, "WallWest", {-12.15f, 2, 0}, {0.3f, 4, 24}, wall, "Other");
    Block(s, "WallEast", {12.15f, 2, 0}, {0.3f, 4, 24}, wall, "Other");
    Block(s, "PillarWest", {-6, 2, -2}, {0.8f, 4, 0.8f}, pillar, "Other");
    Block(s, "PillarEast", {6, 2, -2}, {0.8f, 4, 0.8f}, pillar, "Other");
    Lamp(s, "LampSouth", {0, 3.5f, -6}, {1.0f, 0.9f, 0.7f});
    Lamp(s, "LampNorth", {0, 3.5f, 6}, {0.9f, 0.85f, 0.75f});
    Lamp(s, "LampEast", {8, 3.5f, 8}, {0.6f, 0.7f, 1.0f});

    // Where creatures die at once: a glowing red plate with its zone.
    auto red = MakeMaterial({0.5f, 0.05f, 0.04f, 1.0f});
    red->EnableKeyword("_EMISSION");
    red->emissionColor = {0.35f, 0.02f, 0.02f, 1.0f};
    Plate(s, "ResurrectPlate", {-8, 0.01f, -8}, {3, 0.02f, 3}, red);
    // The plate shows the place and this zone carries the tag. Both cover the same 3 x 3 m, the
    // zone from y = 0 to 2, so move or resize them together.
    Zone(s, "Resurrect", "resurrect", {-8, 1, -8}, {3, 2, 3});

    // A medkit.
    GameObject* medkit = s.CreateObject("MedkitGO");
    medkit->tag = "Medkit";
    medkit->transform.localPosition = {8, 0.2f, -8};
    auto* medkitZone = medkit->AddComponent<BoxCollider>();
    medkitZone->size = {1.6f, 1.6f, 1.6f};
    medkitZone->isTrigger = true;
    // The visible box is a child with its own scale, which leaves the parent that holds the zone
    // unscaled.
    GameObject* box = s.CreateObject("MedkitBox", medkit);
    box->transform.localScale = {0.5f, 0.25f, 0.35f};
    box->AddComponent<MeshRenderer>(PrimitiveType::Box, MakeMaterial({0.85f, 0.1f, 0.1f, 1.0f}));

    HudPrefab hud = HudPrefab::Build(s);
    PauseMenuPrefab pause = PauseMenuPrefab::Build(s, hud.canvas, shell.dns, {});
    AchievementsPrefab ach = AchievementsPrefab::Build(s, hud.canvas, shell.dns, &pause);
    PlayerRig rig = PlayerRig::Build(s, shell, hud, {0, 0, -9}, 0.0f, &pause);
    // The rig may come without this component, so the medkit is linked only when it is there.
    if (rig.ms) rig.ms->MedkitGO = medkit;
    WeaponsPrefab weapons = WeaponsPrefab::Build(s, shell, hud, rig, ach.basarimlar);

    // Bullets on the floor, and in the open chest by the south wall ("bbcp" stored as 1)
    // two more with the gold grip.
    BulletControl* pickups = rig.actionCol->AddComponent<BBlockBulletControl>();
    using K = BulletControl::Kind;
    // Slots are indexed by ammo number, so the size must exceed the highest one used, 7. Slots 3,
    // 5 and 6 stay null.
    pickups->Ammos.assign(8, nullptr);
    pickups->Ammos[2] = Pickup(s, 2, {-3, 0, -7}, K::Revolver);
    pickups->Ammos[4] = Pickup(s, 4, {3, 0, -7}, K::Sawoff);
    for (auto [i, x, k] : {std::tuple{0, -1.2f, K::Revolver}, std::tuple{1, 0.0f, K::Sawoff}, std::tuple{7, 1.2f, K::GoldGrip}}) {
        // Height 0.5 is the top of the chest block (0.25 + 0.25), and x = -1.2, 0 and 1.2 stay
        // within its half width of 1.7.
        pickups->Ammos[size_t(i)] = Pickup(s, i, {x, 0.5f, -11.2f}, k);
        pickups->Ammos[size_t(i)]->SetActive(false);  // inside the chest until it is open
    }
    Block(s, "Chest", {0, 0.25f, -11.2f}, {3.4f, 0.5f, 1.0f}, MakeMaterial({0.3f, 0.18f, 0.08f, 1}, SurfacePattern::Planks, 4), "Other");
    PickupsPrefab::Wire(s, hud, shell, rig, weapons.revolver, pickups, 1);  // the grip

    // Patrol points with their zones.
    auto point = [&](const char* name, const char* tag, glm::vec3 at) {
        // Raised by half its height so the zone stands on the floor. The transform handed to the
        // creature is therefore 1 m above the floor. Both patrols use the tags "h1" and "h2", so a
        // tag alone does not say whose point it is; keep the routes apart.
        GameObject* z = Zone(s, name, tag, at + glm::vec3(0, 1, 0), {0.8f, 2, 0.8f});
        return &z->transform;
    };
    CreaturePrefab::Wiring w{&rig.player->transform, rig.gps, shell.zss, ach.basarimlar, weapons.bat};
    // Starts midway between its points, 12 m from the player at z = -9. That is just beyond the 11
    // m creatures see, so moving either one closer changes how a fight opens.
    CreaturePrefab::Build(s, "ArenaZombie", CreaturePrefab::Kind::Lumbering, {0, 0, 3}, 180.0f, w,
                          point("PatrolA1", "h1", {-4, 0, 3}), point("PatrolA2", "h2", {4, 0, 3}));
    // No patrol points are passed, so this one has no route.
    CreaturePrefab::Build(s, "ArenaZombie2", CreaturePrefab::Kind::Lumbering, {-7, 0, 8}, 150.0f, w);
    CreaturePrefab::Build(s, "ArenaGhost", CreaturePrefab::Kind::Ghost, {6, 0, 8}, 200.0f, w,
                          point("PatrolG1", "h1", {8, 0, 8}), point("PatrolG2", "h2", {3, 0, 8}));

    s.System<NavSystem>();
}

}  // namespace nl
