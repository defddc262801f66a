#include "game/chapters/LevelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/chapters/EmbeddedLevels.h"

namespace nl {

namespace {

// A shape's object stands at the middle of its bottom face, turned, and scaled to its
// size, so one unit mesh and one unit collider serve every shape.
void MakeShape(GameObject* o, const LevelItem& it) {
    o->transform.localScale = it.size;
    if (!it.solid) return;
    // Solid pieces that take part in the walkable geometry are static; the others (a door
    // leaf that swings, a ceiling) follow their transform and stay out of the nav mesh.
    if (it.shape == LevelShape::Sphere) {
        auto* c = o->AddComponent<SphereCollider>();
        c->center = {0.0f, 0.5f, 0.0f};
        c->radius = 0.5f;
        c->kinematic = !it.nav;
    } else {
        auto* c = o->AddComponent<BoxCollider>();
        c->center = {0.0f, 0.5f, 0.0f};
        c->size = glm::vec3(1.0f);
        c->kinematic = !it.nav;
    }
}

void MakeZone(GameObject* o, const LevelItem& it) {
    o->tag = it.tag;
    auto* c = o->AddComponent<BoxCollider>();
    c->isTrigger = true;
    c->center = {0.0f, it.size.y / 2, 0.0f};
    c->size = it.size;
}

}  // namespace

LevelBuilder::Built LevelBuilder::Build(Scene& scene, LevelData level) {
    Built b;
    b.data = std::move(level);
    scene.System<NavSystem>();  // baked from the level's solid pieces once the scene has loaded
    const std::vector<LevelItem>& items = b.data.items;
    b.objects.resize(items.size(), nullptr);
    for (size_t i = 0; i < items.size(); ++i) {
        const LevelItem& it = items[i];
        GameObject* parent = it.parent >= 0 ? b.objects[it.parent] : nullptr;
        GameObject* o = scene.CreateObject(it.name, parent);
        o->transform.localPosition = it.position;
        o->transform.localRotation = EulerDegrees(it.rotation);
        if (it.kind == LevelItemKind::Shape) MakeShape(o, it);
        if (it.kind == LevelItemKind::Zone) MakeZone(o, it);
        if (it.kind == LevelItemKind::Camera) {
            auto* c = o->AddComponent<Camera>();
            c->enabled = it.enabled;
            c->fieldOfView = it.fov;
        }
        if (!it.active) o->SetActive(false);
        b.objects[i] = o;
    }
    return b;
}

LevelBuilder::Built LevelBuilder::BuildEmbedded(Scene& scene, std::string_view name) {
    std::string_view text = FindEmbeddedLevel(name);
    LevelData level;
    std::string error;
    std::string source = "game/chapters/" + std::string(name) + "/level.txt";
    if (text.empty()) {
        error = source + ": no such level is built into the game";
    } else if (!ParseLevel(text, source, &level, &error)) {
        // error names the line
    } else {
        return Build(scene, std::move(level));
    }
    LogError("level: " + error);
    Built b;
    b.error = error;
    return b;
}

GameObject* LevelBuilder::Built::Find(std::string_view path) const {
    const LevelItem* it = data.Find(path);
    return it ? objects[data.IndexOf(it)] : nullptr;
}

GameObject* LevelBuilder::Built::Get(std::string_view path) const {
    GameObject* o = Find(path);
    if (!o && ok()) LogError("level " + data.source + ": the scene needs an object " + std::string(path) + " that it lacks");
    return o;
}

}  // namespace nl
