#include "app/TestArena.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/prefabs/ChapterShell.h"
#include "game/player/Medkit.h"
#include "game/prefabs/AchievementsPrefab.h"
#include "game/prefabs/CreaturePrefab.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PauseMenuPrefab.h"
#include "game/prefabs/PlayerRig.h"
#include "game/prefabs/WeaponsPrefab.h"
#include "game/shell/LoadingPanel.h"

namespace nl {

namespace {

GameObject* Block(Scene& s, const char* name, glm::vec3 center, glm::vec3 size, const std::shared_ptr<Material>& m,
                  const char* tag = "Other") {
    GameObject* o = s.CreateObject(name);
    o->tag = tag;
    o->transform.localPosition = center;
    o->transform.localScale = size;
    o->AddComponent<BoxCollider>();
    o->AddComponent<MeshRenderer>(PrimitiveType::Box, m);
    return o;
}

GameObject* Zone(Scene& s, const char* name, const char* tag, glm::vec3 center, glm::vec3 size) {
    GameObject* o = s.CreateObject(name);
    o->tag = tag;
    o->transform.localPosition = center;
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return o;
}

GameObject* Plate(Scene& s, const char* name, glm::vec3 at, glm::vec3 size, const std::shared_ptr<Material>& m) {
    GameObject* o = s.CreateObject(name);
    o->transform.localPosition = at;
    o->transform.localScale = size;
    o->AddComponent<MeshRenderer>(PrimitiveType::Box, m);
    return o;
}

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

}  // namespace

void BuildArena(Scene& s) {
    ChapterShell shell = ChapterShell::Build(s, ChapterShell::Chapter::BBlock);
    shell.loading->gameObject->SetActive(false);

    auto floor = MakeMaterial({0.3f, 0.29f, 0.27f, 1.0f}, SurfacePattern::Tiles, 1.0f);
    auto wall = MakeMaterial({0.4f, 0.38f, 0.33f, 1.0f}, SurfacePattern::Noise, 2.0f);
    auto pillar = MakeMaterial({0.32f, 0.3f, 0.28f, 1.0f}, SurfacePattern::Stripes, 3.0f);
    Block(s, "Floor", {0, -0.1f, 0}, {24, 0.2f, 24}, floor);
    Block(s, "WallSouth", {0, 2, -12.15f}, {24, 4, 0.3f}, wall);
    Block(s, "WallNorth", {0, 2, 12.15f}, {24, 4, 0.3f}, wall);
    Block(s, "WallWest", {-12.15f, 2, 0}, {0.3f, 4, 24}, wall);
    Block(s, "WallEast", {12.15f, 2, 0}, {0.3f, 4, 24}, wall);
    Block(s, "PillarWest", {-6, 2, -2}, {0.8f, 4, 0.8f}, pillar);
    Block(s, "PillarEast", {6, 2, -2}, {0.8f, 4, 0.8f}, pillar);
    Lamp(s, "LampSouth", {0, 3.5f, -6}, {1.0f, 0.9f, 0.7f});
    Lamp(s, "LampNorth", {0, 3.5f, 6}, {0.9f, 0.85f, 0.75f});
    Lamp(s, "LampEast", {8, 3.5f, 8}, {0.6f, 0.7f, 1.0f});

    // Where creatures die at once: a glowing red plate with its zone.
    auto red = MakeMaterial({0.5f, 0.05f, 0.04f, 1.0f});
    red->EnableKeyword("_EMISSION");
    red->emissionColor = {0.35f, 0.02f, 0.02f, 1.0f};
    Plate(s, "ResurrectPlate", {-8, 0.01f, -8}, {3, 0.02f, 3}, red);
    Zone(s, "Resurrect", "resurrect", {-8, 1, -8}, {3, 2, 3});

    // A medkit.
    GameObject* medkit = s.CreateObject("MedkitGO");
    medkit->tag = "Medkit";
    medkit->transform.localPosition = {8, 0.2f, -8};
    auto* medkitZone = medkit->AddComponent<BoxCollider>();
    medkitZone->size = {1.6f, 1.6f, 1.6f};
    medkitZone->isTrigger = true;
    GameObject* box = s.CreateObject("MedkitBox", medkit);
    box->transform.localScale = {0.5f, 0.25f, 0.35f};
    box->AddComponent<MeshRenderer>(PrimitiveType::Box, MakeMaterial({0.85f, 0.1f, 0.1f, 1.0f}));

    HudPrefab hud = HudPrefab::Build(s);
    PauseMenuPrefab pause = PauseMenuPrefab::Build(s, hud.canvas, shell.dns, {});
    AchievementsPrefab ach = AchievementsPrefab::Build(s, hud.canvas, shell.dns, &pause);
    PlayerRig rig = PlayerRig::Build(s, shell, hud, {0, 0, -9}, 0.0f, &pause);
    if (rig.ms) rig.ms->MedkitGO = medkit;
    WeaponsPrefab weapons = WeaponsPrefab::Build(s, shell, hud, rig, ach.basarimlar);

    // Patrol points with their zones.
    auto point = [&](const char* name, const char* tag, glm::vec3 at) {
        GameObject* z = Zone(s, name, tag, at + glm::vec3(0, 1, 0), {0.8f, 2, 0.8f});
        return &z->transform;
    };
    CreaturePrefab::Wiring w{&rig.player->transform, rig.gps, shell.zss, ach.basarimlar, weapons.bat};
    CreaturePrefab::Build(s, "ArenaZombie", CreaturePrefab::Kind::Lumbering, {0, 0, 3}, 180.0f, w,
                          point("PatrolA1", "h1", {-4, 0, 3}), point("PatrolA2", "h2", {4, 0, 3}));
    CreaturePrefab::Build(s, "ArenaZombie2", CreaturePrefab::Kind::Lumbering, {-7, 0, 8}, 150.0f, w);
    CreaturePrefab::Build(s, "ArenaGhost", CreaturePrefab::Kind::Ghost, {6, 0, 8}, 200.0f, w,
                          point("PatrolG1", "h1", {8, 0, 8}), point("PatrolG2", "h2", {3, 0, 8}));

    s.System<NavSystem>();
}

}  // namespace nl
