#include "game/chapters/LevelBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PoseDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/chapters/LampFlicker.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "game/chapters/EmbeddedLevels.h"
#include "game/chapters/LevelRecord.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <tuple>

namespace nl {

namespace {

// The unit shapes with their origin in the middle of the bottom face, built once.
MeshData Lifted(PrimitiveType type, float yScale) {
    MeshData m = MeshData::Primitive(type);
    // With yScale 1 a y of -0.5 becomes 0 and 0.5 becomes 1; with yScale 0.5 the same ends are
    // reached from -1 and 1.
    for (glm::vec3& p : m.positions) p.y = p.y * yScale + 0.5f;
    return m;
}

MeshData Cone(int sides) {
    MeshData m;
    const float r = 0.5f;
    const float pi = 3.14159265f;
    auto rim = [&](int i) {
        // The last side asks for rim(sides), a full turn, which closes the ring. With 10 sides
        // each step is 36 degrees.
        float a = 2.0f * pi * float(i) / float(sides);
        return glm::vec3(r * std::sin(a), 0.0f, r * std::cos(a));
    };
    for (int i = 0; i < sides; ++i) {
        glm::vec3 a = rim(i), b = rim(i + 1), tip(0.0f, 1.0f, 0.0f);
        // The order a, b, tip makes this cross product point outward and up. Each side keeps its
        // own three vertices, so neighbours don't share a normal and the cone looks faceted.
        glm::vec3 n = glm::normalize(glm::cross(b - a, tip - a));
        uint32_t base = uint32_t(m.positions.size());
        m.positions.insert(m.positions.end(), {a, b, tip});
        m.normals.insert(m.normals.end(), {n, n, n});
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
        // The base, facing down.
        base = uint32_t(m.positions.size());
        // b comes before a here, the reverse of the side, so that the winding agrees with the
        // downward normal.
        m.positions.insert(m.positions.end(), {glm::vec3(0.0f), b, a});
        m.normals.insert(m.normals.end(), 3, glm::vec3(0, -1, 0));
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
    }
    return m;
}

std::shared_ptr<const MeshData> ShapeMesh(LevelShape s) {
    static const auto box = std::make_shared<const MeshData>(Lifted(PrimitiveType::Box, 1.0f));
    static const auto cyl = std::make_shared<const MeshData>(Lifted(PrimitiveType::Cylinder, 0.5f));
    static const auto sphere = std::make_shared<const MeshData>(Lifted(PrimitiveType::Sphere, 1.0f));
    static const auto cone = std::make_shared<const MeshData>(Cone(10));
    switch (s) {
        case LevelShape::Box: return box;
        case LevelShape::Cylinder: return cyl;
        case LevelShape::Sphere:
        case LevelShape::Ball: return sphere;
        case LevelShape::Cone: return cone;
        case LevelShape::Pill: break;  // by its proportion: PillMesh
    }
    return box;
}

// A pill `length` times as tall as it is across, 1 across with its origin in the middle of
// its bottom, one mesh for each proportion (to a hundredth) the levels use.
std::shared_ptr<const MeshData> PillMesh(float length) {
    static std::map<int, std::shared_ptr<const MeshData>> made;
    const int key = int(std::lround(length * 100.0f));
    auto& m = made[key];
    if (!m) {
        MeshData d = MeshData::Pill(float(key) / 100.0f);
        for (glm::vec3& p : d.positions) p.y += float(key) / 200.0f;
        m = std::make_shared<const MeshData>(std::move(d));
    }
    return m;
}

// Textures as the renderer's world-space patterns, with a repeat that suits each.
void Pattern(const std::string& t, SurfacePattern* p, float* scale) {
    *p = SurfacePattern::None;
    *scale = 1.0f;
    if (t == "noise") *p = SurfacePattern::Noise, *scale = 3.0f;
    if (t == "stripes") *p = SurfacePattern::Stripes, *scale = 5.0f;
    if (t == "tiles") *p = SurfacePattern::Tiles, *scale = 3.0f;
    if (t == "planks") *p = SurfacePattern::Planks, *scale = 2.0f;
}

// Pieces that look alike share one material.
class Materials {
public:
    std::shared_ptr<Material> For(const LevelItem& it) {
        // The key holds each item field the material is made from. A new field that changes the
        // material must join it, or pieces that differ would get the first one's look. Floats are
        // compared exactly.
        auto key = std::make_tuple(it.color.r, it.color.g, it.color.b, it.texture, it.glow);
        auto found = cache_.find(key);
        if (found != cache_.end()) return found->second;
        SurfacePattern p;
        float scale;
        Pattern(it.texture, &p, &scale);
        auto m = MakeMaterial(glm::vec4(it.color, 1.0f), p, scale);
        if (it.glow > 0) {
            m->EnableKeyword("_EMISSION");
            // The glow multiplies the item's own colour, so a channel of 0.5 with glow 2 emits
            // 1.0. It is part of the cache key for that reason.
            m->emissionColor = glm::vec4(it.color * it.glow, 1.0f);
        }
        cache_.emplace(key, m);
        return m;
    }

private:
    std::map<std::tuple<float, float, float, std::string, float>, std::shared_ptr<Material>> cache_;
};

// A shape's object stands at the middle of its bottom face, turned, and scaled to its
// size, so one unit mesh and one unit collider serve every shape.
void MakeShape(GameObject* o, const LevelItem& it, Materials& materials) {
    // A pill keeps round ends: it is scaled alike on every axis, its mesh made as tall as it
    // is across times its proportion (and its collider the same in its own units).
    const bool pill = it.shape == LevelShape::Pill;
    const float length = pill ? it.size.y / it.size.x : 1.0f;
    o->transform.localScale = pill ? glm::vec3(it.size.x) : it.size;
    auto* r = o->AddComponent<MeshRenderer>();
    r->mesh = PrimitiveType::Custom;
    r->customMesh = pill ? PillMesh(length) : ShapeMesh(it.shape);
    r->material = materials.For(it);
    if (!it.solid) return;
    if (pill) {
        auto* c = o->AddComponent<BoxCollider>();
        c->center = {0.0f, length * 0.5f, 0.0f};
        c->size = {1.0f, length, 1.0f};
        c->kinematic = !it.nav;
        return;
    }
    // Solid pieces that take part in the walkable geometry are static; the others (a door
    // leaf that swings) follow their transform and stay out of the nav mesh.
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

void MakeLamp(GameObject* o, const LevelItem& it, unsigned index) {
    auto* l = o->AddComponent<Light>();
    l->type = it.cone > 0 ? LightType::Spot : LightType::Point;
    l->color = it.color;
    l->intensity = it.intensity;
    l->range = it.range;
    l->baked = true;  // the level's lamps stay where they are
    if (it.cone > 0) l->spotAngle = it.cone;
    if (it.flicker > 0) {
        auto* f = o->AddComponent<LampFlicker>();
        f->light = l;
        f->amount = it.flicker;
        f->intensity = it.intensity;
        f->seed = index + 1;
    }
}

void MakeCamera(GameObject* o, const LevelItem& it) {
    auto* c = o->AddComponent<Camera>();
    c->enabled = it.enabled;
    c->fieldOfView = it.fov;
    c->farClipPlane = 60.0f;
}

void MakeZone(GameObject* o, const LevelItem& it) {
    o->tag = it.tag;
    auto* c = o->AddComponent<BoxCollider>();
    c->isTrigger = true;
    // Unlike a shape, a zone isn't scaled: the size is the collider's own. Raising the centre by
    // half the height puts the object's origin on the bottom face, so a height of 2 spans y 0 to
    // 2.
    c->center = {0.0f, it.size.y / 2, 0.0f};
    c->size = it.size;
}

// A group that swings about its origin (a door's hinge) or slides along its forward (a
// drawer) while its animator's bool is set.
void MakeMover(GameObject* o, const LevelItem& it) {
    auto* a = o->AddComponent<Animator>();
    // A non-zero swing wins over slide; the parser refuses a group that has both.
    const PoseMotion m = it.swing != 0 ? PoseMotion::Turn(it.swing, {0, 1, 0}) : PoseMotion::Slide({0, 0, it.slide});
    PoseDriver::Bool(o, a, it.param, m, it.moveSeconds);
}

// The clip plays when the object becomes active; `false` when the level names a clip that
// nothing makes.
bool MakeSound(GameObject* o, const LevelItem& it) {
    auto* src = o->AddComponent<AudioSource>();
    // A sound without a clip name is allowed: the source stays empty and the call still counts as
    // a success, so the wiring can set a clip later.
    src->clip = it.clip.empty() ? nullptr : Clips::Get(it.clip);
    src->playOnAwake = true;
    src->loop = it.loop;
    src->spatial = it.spatial;
    src->volume = it.volume;
    return it.clip.empty() || src->clip;
}

}  // namespace

LevelBuilder::Built LevelBuilder::Build(Scene& scene, LevelData level) {
    Built b;
    b.data = std::move(level);
    b.scene = &scene;
    b.record = &scene.System<LevelRecord>();
    b.record->data = b.data;
    scene.System<NavSystem>();  // baked from the level's solid pieces once the scene has loaded
    RenderSettings& look = scene.System<RenderSettings>();
    look.ambientLight = b.data.ambient;
    look.fog = b.data.fogEnd > 0;
    if (look.fog) {
        look.fogMode = FogMode::Linear;
        look.fogColor = b.data.fogColor;
        look.fogStart = b.data.fogStart;
        look.fogEnd = b.data.fogEnd;
    }
    Materials materials;
    const std::vector<LevelItem>& items = b.data.items;
    b.objects.resize(items.size(), nullptr);
    for (size_t i = 0; i < items.size(); ++i) {
        const LevelItem& it = items[i];
        GameObject* parent = it.parent >= 0 ? b.objects[it.parent] : nullptr;
        GameObject* o = scene.CreateObject(it.name, parent);
        o->transform.localPosition = it.position;
        o->transform.localRotation = EulerDegrees(it.rotation);
        switch (it.kind) {
            case LevelItemKind::Shape: MakeShape(o, it, materials); break;
            case LevelItemKind::Zone: MakeZone(o, it); break;
            case LevelItemKind::Lamp: MakeLamp(o, it, unsigned(i)); break;
            case LevelItemKind::Camera: MakeCamera(o, it); break;
            case LevelItemKind::Sound:
                if (!MakeSound(o, it))
                    b.problems.push_back(b.data.source + ":" + std::to_string(it.line) + ": sound " + it.name +
                                         ": no clip '" + it.clip + "'");
                break;
            case LevelItemKind::Group:
                if (it.moves()) MakeMover(o, it);
                break;
            case LevelItemKind::Spot: break;
        }
        if (!it.active) o->SetActive(false);
        b.objects[i] = o;
    }
    for (const std::string& p : b.problems) LogError("level: " + p);
    b.record->problems = b.problems;
    return b;
}

namespace {
std::string& Folder() {
    static std::string folder;
    return folder;
}
// Levels of the folder that lacked what the wiring asked for: while their scene is built
// again, their built-in copy is used. Forgotten when a load starts afresh.
std::vector<std::string>& BuiltInOnly() {
    static std::vector<std::string> names;
    return names;
}
// The wiring's file as the project names it (game/chapters/roof/RoofScene.cpp).
std::string ProjectPath(const char* file) {
    constexpr std::string_view self = "game/chapters/LevelBuilder.cpp";
    const std::string_view here = __FILE__;
    const size_t root = here.size() >= self.size() && here.substr(here.size() - self.size()) == self ? here.size() - self.size() : 0;
    const std::string_view f = file;
    return std::string(root > 0 && f.substr(0, root) == here.substr(0, root) ? f.substr(root) : f);
}
}  // namespace

void LevelBuilder::ReadLevelsFrom(std::string dir) { Folder() = std::move(dir); }
const std::string& LevelBuilder::LevelFolder() { return Folder(); }

LevelBuilder::Built LevelBuilder::BuildEmbedded(Scene& scene, std::string_view name) {
    auto& builtInOnly = BuiltInOnly();
    if (scene.engine().scenes.buildAttempt() == 0) builtInOnly.clear();
    const bool skipFolder = std::find(builtInOnly.begin(), builtInOnly.end(), name) != builtInOnly.end();
    if (!Folder().empty() && !skipFolder) {
        // The level folder first; its faults fall back to the copy built into the game.
        const std::string file = Folder() + "/" + std::string(name) + "/level.txt";
        std::string error;
        LevelData level;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            LogError("level: " + file + ": no such file; the built-in copy is used");
        } else if (std::ifstream in(file, std::ios::binary); !in) {
            LogError("level: " + file + ": cannot be read; the built-in copy is used");
        } else {
            std::stringstream ss;
            ss << in.rdbuf();
            if (ParseLevel(ss.str(), file, &level, &error)) {
                Built b = Build(scene, std::move(level));
                b.levelName = std::string(name);
                b.fromFolder = true;
                return b;
            }
            LogError("level: " + error + "; the built-in copy is used");
        }
    }
    std::string_view text = FindEmbeddedLevel(name);
    LevelData level;
    std::string error;
    std::string source = "game/chapters/" + std::string(name) + "/level.txt";
    if (text.empty()) {
        error = source + ": no such level is built into the game";
    } else if (!ParseLevel(text, source, &level, &error)) {
        // error names the line
    } else {
        Built b = Build(scene, std::move(level));
        b.levelName = std::string(name);
        return b;
    }
    LogError("level: " + error);
    Built b;
    b.error = error;
    b.record = &scene.System<LevelRecord>();
    b.record->error = error;
    return b;
}

GameObject* LevelBuilder::Built::Find(std::string_view path) const {
    const LevelItem* it = data.Find(path);
    // The item points into this Built's own data, so its index there is also the object's index.
    return it ? objects[data.IndexOf(it)] : nullptr;
}

void LevelBuilder::Built::Miss(const std::string& what, const Where& where,
                               const std::function<bool(const LevelData&)>& builtInHas) const {
    if (!ok()) return;  // the level's own error says it all
    std::string m = data.source + ": the scene needs " + what + " that it lacks";
    if (fromFolder && scene && !scene->loaded()) {
        // The wiring goes on with what it asked for: a level from the folder without it
        // gives way to the built-in copy, when that one has it (while the scene is being
        // built: the build starts again).
        LevelData builtIn;
        std::string error;
        if (ParseLevel(FindEmbeddedLevel(levelName), levelName, &builtIn, &error) && builtInHas(builtIn)) {
            LogError("level: " + m + " (" + ProjectPath(where.file) + ":" + std::to_string(where.line) +
                     " asks for it); the built-in copy is used");
            BuiltInOnly().push_back(levelName);
            throw RebuildScene(m);
        }
    }
    LogError("level " + m);
    if (record) record->misses.push_back(m);
    misses.push_back(std::move(m));
}

GameObject* LevelBuilder::Built::Get(std::string_view path, Where where) const {
    if (record) record->namesAsked.insert(std::string(path));
    GameObject* o = Find(path);
    if (!o) Miss("an object " + std::string(path), where, [&](const LevelData& l) { return l.Find(path) != nullptr; });
    return o;
}

Animator* LevelBuilder::Built::Door(std::string_view path, Where where) const {
    const LevelItem* it = data.Find(path);
    if (!it || !it->moves()) {
        Miss("a group " + std::string(path) + " with swing= or slide=", where, [&](const LevelData& l) {
            const LevelItem* d = l.Find(path);
            return d && d->moves();
        });
        return nullptr;
    }
    return objects[data.IndexOf(it)]->GetComponent<Animator>();
}

GameObject* LevelBuilder::Built::CopyLook(Scene& scene, std::string_view path, GameObject* parent,
                                          const std::string& name, Where where) const {
    GameObject* model = Get(path, where);
    if (!model) return nullptr;
    GameObject* copy = scene.CreateObject(name, parent);
    for (Transform* part : model->transform.children()) {
        auto* look = part->gameObject->GetComponent<MeshRenderer>();
        if (!look) continue;
        GameObject* piece = scene.CreateObject(part->gameObject->name, copy);
        piece->transform.localPosition = part->localPosition;
        piece->transform.localRotation = part->localRotation;
        piece->transform.localScale = part->localScale;
        auto* r = piece->AddComponent<MeshRenderer>();
        r->mesh = look->mesh;
        r->customMesh = look->customMesh;
        r->material = look->material;
    }
    return copy;
}

GameObject* LevelBuilder::Built::Zone(std::string_view tag, Where where) const {
    if (record) record->zonesAsked.insert(std::string(tag));
    auto zoneIn = [&](const LevelData& l) -> int {
        for (size_t i = 0; i < l.items.size(); ++i)
            if (l.items[i].kind == LevelItemKind::Zone && l.items[i].tag == tag) return int(i);
        return -1;
    };
    if (int i = zoneIn(data); i >= 0) return objects[size_t(i)];
    Miss("a zone tagged " + std::string(tag), where, [&](const LevelData& l) { return zoneIn(l) >= 0; });
    return nullptr;
}

glm::vec3 LevelBuilder::Built::SpotFeet(std::string_view name, float* yaw, Where where) const {
    GameObject* s = Get(name, where);
    if (yaw) *yaw = s ? s->transform.localEulerAngles().y : 0.0f;
    return s ? s->transform.position() : glm::vec3(0.0f);
}

}  // namespace nl
