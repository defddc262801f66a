/*
 * Builds a creature as a tree of bare joints with scaled primitives hung on them, then adds
 * trigger boxes, nav agent, animator, sounds and behaviours and ties them together by pointer. The
 * body comes first, because the animation and the Zombie behaviour are handed its joints and
 * colliders. Those colliders are gathered by walking the finished tree, so a zone added under the
 * figure is found without further wiring. Haunting runs the same build as a ghost, then overrides
 * its speeds and hides it.
 */
#include "game/prefabs/CreaturePrefab.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/CreatureAnimation.h"
#include "game/combat/WeaponSystem.h"
#include "game/combat/Zombie.h"
#include "game/combat/ghostsetting.h"

namespace nl {

namespace {

using Mat = std::shared_ptr<Material>;

GameObject* Pivot(Scene& s, const char* name, GameObject* parent, glm::vec3 at) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform.localPosition = at;
    return o;
}

// The size is the piece's own scale, and scale passes down to children. So further parts hang on
// the unscaled joint and not on a piece, which would stretch them.
GameObject* Piece(Scene& s, const char* name, GameObject* parent, PrimitiveType type, glm::vec3 at, glm::vec3 size,
                  const Mat& m) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform.localPosition = at;
    o->transform.localScale = size;
    o->AddComponent<MeshRenderer>(type, m);
    return o;
}

// A rounded limb: a pill `width` across and `length` long, upright about its centre `at`.
GameObject* Limb(Scene& s, const char* name, GameObject* parent, glm::vec3 at, float width, float length, const Mat& m) {
    // Scaling evenly by the width keeps the rounded ends round; the length comes from the mesh,
    // chosen by its ratio. A thigh 0.16 wide and 0.52 long asks for a pill of ratio 3.25.
    GameObject* o = Piece(s, name, parent, PrimitiveType::Custom, at, glm::vec3(width), m);
    o->GetComponent<MeshRenderer>()->customMesh = MeshData::SharedPill(length / width);
    return o;
}

// A zone on a moving body part: kinematic trigger, sized in the part's own frame.
BoxCollider* Zone(GameObject* o, const char* tag, glm::vec3 center, glm::vec3 size, int layer) {
    // Tag and layer belong to the whole object, so a second zone on the same object would retag
    // the first.
    o->tag = tag;
    o->layer = layer;
    auto* b = o->AddComponent<BoxCollider>();
    b->isTrigger = true;
    b->kinematic = true;
    b->center = center;
    b->size = size;
    return b;
}

// The sound is played by showing the object, with no call on the source; with `shown` false it
// waits for that. A null clip still gives an object to switch.
GameObject* Emitter(Scene& s, GameObject* parent, const char* name, const AudioClip* clip, bool loop, float volume,
                    bool shown) {
    GameObject* o = s.CreateObject(name, parent);
    auto* a = o->AddComponent<AudioSource>();
    a->clip = clip;
    a->loop = loop;
    a->playOnAwake = true;  // sounds while shown
    a->spatial = true;
    a->minDistance = 2.0f;
    a->maxDistance = 25.0f;
    a->volume = volume;
    o->SetActive(shown);
    return o;
}

// A clip followed by a stretch of quiet, looped: a growl now and then, a heavy step.
const AudioClip* Spaced(const char* name, double seconds) {
    // Kept for the rest of the run and shared by creatures that ask for the same name and spacing.
    // Each clip sits behind its own pointer, so those already handed out stay valid when the
    // vector grows.
    static std::vector<std::unique_ptr<AudioClip>> made;
    // The spacing enters the key in whole hundredths of a second: growl at 6.0 becomes
    // growl_every_600.
    std::string key = std::string(name) + "_every_" + std::to_string(int(seconds * 100));
    for (auto& c : made)
        if (c->name == key) return c.get();
    const AudioClip* one = Clips::Get(name);
    if (!one) return nullptr;
    // Works on a copy, so the clip held by Clips keeps its length. `seconds` is the length of the
    // whole loop, not of the quiet: a shorter clip is padded with zero samples, a longer one would
    // be cut.
    auto loop = std::make_unique<AudioClip>(*one);
    loop->name = key;
    loop->samples.resize(size_t(loop->sampleRate * seconds), 0.0f);
    made.push_back(std::move(loop));
    return made.back().get();
}

// Glow multiplies the colour into the emission: the orange eye (1, 0.55, 0.1) at 2.5 emits (2.5,
// 1.375, 0.25). A ghost's surface without a glow of its own emits 0.35 of its colour.
Mat Surface(glm::vec4 c, bool ghost, std::vector<Mat>* fades, float glow = 0.0f) {
    auto m = MakeMaterial(c);
    if (ghost || glow > 0.0f) {
        m->EnableKeyword("_EMISSION");
        m->emissionColor = glm::vec4(glm::vec3(c) * (glow > 0.0f ? glow : 0.35f), 1.0f);
    }
    if (fades) fades->push_back(m);
    return m;
}

}  // namespace

// The patrol is judged by `p1` alone: hedef1Bool stays false without it, even when `p2` is given.
CreaturePrefab CreaturePrefab::Build(Scene& s, const char* name, Kind kind, glm::vec3 feet, float yaw,
                                     const Wiring& w, Transform* p1, Transform* p2) {
    const bool ghost = kind == Kind::Ghost;
    const int hitLayer = WeaponSystem::kCreatureLayer;
    CreaturePrefab p;
    GameObject* root = p.root = s.CreateObject(name);
    // The figure, the feet zone and the agent's base offset all rely on this same height and must
    // change with it. With the feet at 0 the root is at 1, the figure back at 0 and the pelvis at
    // 0.95.
    root->transform.localPosition = feet + glm::vec3(0, kOriginHeight, 0);
    root->transform.SetLocalEulerAngles({0, yaw, 0});

    // Looks: rotting grey-green skin and torn dark clothes, or a pale blue glow.
    std::vector<Mat> fades;
    std::vector<Mat>* f = ghost ? &fades : nullptr;
    Mat skin = Surface(ghost ? glm::vec4(0.62f, 0.72f, 0.8f, 0.55f) : glm::vec4(0.42f, 0.47f, 0.36f, 1), ghost, f);
    Mat cloth = Surface(ghost ? glm::vec4(0.5f, 0.6f, 0.72f, 0.45f) : glm::vec4(0.2f, 0.17f, 0.15f, 1), ghost, f);
    Mat cloth2 = Surface(ghost ? glm::vec4(0.45f, 0.55f, 0.7f, 0.35f) : glm::vec4(0.26f, 0.25f, 0.3f, 1), ghost, f);
    Mat gore = Surface(ghost ? glm::vec4(0.3f, 0.35f, 0.5f, 0.5f) : glm::vec4(0.35f, 0.04f, 0.03f, 1), ghost, f);
    Mat bone = Surface(ghost ? glm::vec4(0.7f, 0.8f, 0.9f, 0.5f) : glm::vec4(0.78f, 0.74f, 0.62f, 1), ghost, f);
    // Its own glow lights the eye in both kinds, so the ghost flag is not needed; a ghost's eyes
    // still join the fading list through `f`.
    Mat eye = Surface(ghost ? glm::vec4(0.8f, 0.95f, 1.0f, 1) : glm::vec4(1.0f, 0.55f, 0.1f, 1), false, f, 2.5f);
    if (!ghost) skin->pattern = SurfacePattern::Noise, skin->patternScale = 6.0f, skin->patternStrength = 0.4f;

    // The figure stands on its pivot at the feet; the animation tips it over at death.
    GameObject* figure = Pivot(s, "Figure", root, {0, -kOriginHeight, 0});
    GameObject* pelvis = Pivot(s, "Pelvis", figure, {0, 0.95f, 0});
    Piece(s, "Hips", pelvis, PrimitiveType::Sphere, {0, 0, 0}, {0.4f, 0.26f, 0.27f}, cloth2);

    // Both kinds hand back a thigh and a shin, so the animation gets joints to swing either way.
    // The drops 0.05, 0.46 and 0.44 add up to the pelvis height of 0.95 and bring the foot down to
    // the floor.
    auto leg = [&](const char* nm, float x, GameObject** thighOut, GameObject** shinOut) {
        GameObject* thigh = Pivot(s, nm, pelvis, {x, -0.05f, 0});
        if (ghost) {
            // A ghost trails a ragged robe instead of legs.
            Piece(s, "Robe", thigh, PrimitiveType::Box, {0, -0.3f, 0}, {0.2f, 0.6f, 0.22f}, cloth);
            GameObject* shin = Pivot(s, "Trail", thigh, {0, -0.6f, 0});
            Piece(s, "Tatters", shin, PrimitiveType::Box, {0, -0.15f, -0.04f}, {0.14f, 0.3f, 0.14f}, cloth2);
            *shinOut = shin;
        } else {
            // The limb runs a little past its joints, so that no gap opens when it bends: 0.52
            // long about -0.23, the thigh reaches from 0.03 to -0.49, beyond the knee at -0.46.
            Limb(s, "Thigh", thigh, {0, -0.23f, 0}, 0.16f, 0.52f, cloth2);
            GameObject* shin = Pivot(s, "Knee", thigh, {0, -0.46f, 0});
            Limb(s, "Shin", shin, {0, -0.22f, 0}, 0.125f, 0.5f, skin);
            Piece(s, "Foot", shin, PrimitiveType::Sphere, {0, -0.44f, 0.06f}, {0.13f, 0.08f, 0.27f}, cloth);
            // The trousers torn at the knee, the flesh beneath it opened.
            Piece(s, "KneeWound", shin, PrimitiveType::Sphere, {0, -0.04f, 0.055f}, {0.09f, 0.1f, 0.04f}, gore);
            *shinOut = shin;
        }
        *thighOut = thigh;
    };
    GameObject *legL, *legR, *shinL, *shinR;
    leg("LegL", -0.11f, &legL, &shinL);
    leg("LegR", 0.11f, &legR, &shinR);
    // The lower body, hips and thighs together (no gap between the legs for a shot).
    GameObject* lower = Pivot(s, "LowerBody", pelvis, {0, 0, 0});
    // Hung on the pelvis, it does not swing with the thighs. Upright it covers 0.35 to 1.05 over
    // the floor, and the torso zone begins at 1.04, so the two meet at the waist.
    Zone(lower, "zombiealt", {0, -0.25f, 0}, {0.44f, 0.7f, 0.26f}, hitLayer);

    GameObject* torso = Pivot(s, "Torso", pelvis, {0, 0.1f, 0});
    Piece(s, "Chest", torso, PrimitiveType::Box, {0, 0.3f, 0}, {0.44f, 0.54f, 0.25f}, cloth);
    Piece(s, "Belly", torso, PrimitiveType::Sphere, {0, 0.12f, 0}, {0.46f, 0.34f, 0.28f}, cloth);
    for (float side : {-1.0f, 1.0f})
        Piece(s, "Shoulder", torso, PrimitiveType::Sphere, {0.21f * side, 0.52f, 0}, {0.18f, 0.16f, 0.26f}, cloth);
    Piece(s, "Wound", torso, PrimitiveType::Sphere, {0.08f, 0.34f, 0.125f}, {0.18f, 0.22f, 0.05f}, gore);
    Piece(s, "Ribs", torso, PrimitiveType::Box, {-0.1f, 0.22f, 0.13f}, {0.13f, 0.15f, 0.02f}, skin);
    for (int i = 0; i < 3; ++i)  // the ribs showing through the torn shirt
        Piece(s, "Rib", torso, PrimitiveType::Box, {-0.1f, 0.17f + 0.045f * float(i), 0.142f}, {0.12f, 0.018f, 0.01f}, gore);
    Piece(s, "Gash", torso, PrimitiveType::Sphere, {-0.16f, 0.48f, 0.1f}, {0.1f, 0.06f, 0.05f}, gore);
    Zone(torso, "zombie", {0, 0.3f, 0}, {0.5f, 0.62f, 0.3f}, hitLayer);

    GameObject* neck = Pivot(s, "Head", torso, {0, 0.62f, 0});
    Limb(s, "Neck", neck, {0, 0.04f, 0}, 0.12f, 0.16f, skin);
    Piece(s, "Skull", neck, PrimitiveType::Sphere, {0, 0.2f, 0.02f}, {0.26f, 0.3f, 0.28f}, skin);
    Piece(s, "Brow", neck, PrimitiveType::Sphere, {0, 0.25f, 0.13f}, {0.25f, 0.06f, 0.07f}, skin);
    Piece(s, "Scalp", neck, PrimitiveType::Sphere, {0.05f, 0.31f, 0.06f}, {0.1f, 0.05f, 0.12f}, gore);
    // Two glowing eyes on the face: which way it looks, even in the dark.
    Piece(s, "EyeL", neck, PrimitiveType::Sphere, {-0.065f, 0.21f, 0.155f}, {0.06f, 0.045f, 0.03f}, eye);
    Piece(s, "EyeR", neck, PrimitiveType::Sphere, {0.065f, 0.21f, 0.155f}, {0.06f, 0.045f, 0.03f}, eye);
    GameObject* jaw = Pivot(s, "Jaw", neck, {0, 0.1f, -0.02f});
    Piece(s, "JawBone", jaw, PrimitiveType::Box, {0, -0.02f, 0.1f}, {0.22f, 0.06f, 0.2f}, gore);
    Zone(neck, "ZombieHead", {0, 0.18f, 0.02f}, {0.3f, 0.34f, 0.3f}, hitLayer);

    BoxCollider* claws[2] = {nullptr, nullptr};
    auto arm = [&](const char* nm, float x, GameObject** upperOut, GameObject** foreOut) {
        GameObject* upper = Pivot(s, nm, torso, {x, 0.52f, 0});
        Limb(s, "UpperArm", upper, {0, -0.19f, 0}, 0.115f, 0.44f, cloth);
        GameObject* fore = Pivot(s, "Elbow", upper, {0, -0.38f, 0});
        Limb(s, "Forearm", fore, {0, -0.18f, 0}, 0.1f, 0.42f, skin);
        Piece(s, "Hand", fore, PrimitiveType::Sphere, {0, -0.42f, 0}, {0.12f, 0.14f, 0.07f}, gore);
        for (float f : {-0.035f, 0.0f, 0.035f})  // the nails, long as claws
            Limb(s, "Nail", fore, {f, -0.5f, 0.02f}, 0.022f, 0.09f, bone);
        // The claw that hurts: a zone around the hand, reaching the player only in a blow.
        GameObject* claw = Pivot(s, "Claw", fore, {0, -0.42f, 0});
        // The sign of `x` picks the slot: 0 for the left, 1 for the right. Layer 0 keeps the claw
        // off the creature layer that the body zones use.
        claws[x < 0 ? 0 : 1] = Zone(claw, "ZombieAttack", glm::vec3(0), glm::vec3(0.26f), 0);
        claws[x < 0 ? 0 : 1]->enabled = false;  // the animation opens it in a blow
        *upperOut = upper;
        *foreOut = fore;
    };
    GameObject *armL, *armR, *foreL, *foreR;
    arm("ArmL", -0.3f, &armL, &foreL);
    arm("ArmR", 0.3f, &armR, &foreR);

    // The root: the zone the bat strikes (chest high, in front of the body too) and the
    // feet that feel the floor zones.
    auto* baseCol = root->AddComponent<BoxCollider>();
    baseCol->isTrigger = true;
    baseCol->kinematic = true;
    baseCol->center = {0, 0.2f, 0};
    baseCol->size = {0.7f, 1.2f, 0.7f};
    // Spans 0 to 0.3 over the floor. It is not gathered into `zones` below, so it is not among the
    // colliders listed for switching off at death.
    auto* feetCol = root->AddComponent<BoxCollider>();
    feetCol->isTrigger = true;
    feetCol->kinematic = true;
    feetCol->center = {0, -kOriginHeight + 0.15f, 0};
    feetCol->size = {0.3f, 0.3f, 0.3f};

    auto* agent = root->AddComponent<NavAgent>();
    agent->baseOffset = kOriginHeight;
    agent->acceleration = 6.0f;
    agent->angularSpeed = 240.0f;
    agent->stoppingDistance = 0.2f;
    auto* animator = root->AddComponent<Animator>();
    auto* voice = root->AddComponent<AudioSource>();
    voice->spatial = true;
    voice->minDistance = 2.0f;

    auto* anim = p.animation = root->AddComponent<CreatureAnimation>();
    anim->animator = animator;
    anim->figure = &figure->transform;
    anim->torso = &torso->transform;
    anim->head = &neck->transform;
    anim->jaw = &jaw->transform;
    anim->armL = &armL->transform;
    anim->armR = &armR->transform;
    anim->forearmL = &foreL->transform;
    anim->forearmR = &foreR->transform;
    anim->legL = &legL->transform;
    anim->legR = &legR->transform;
    anim->shinL = &shinL->transform;
    anim->shinR = &shinR->transform;
    anim->clawL = claws[0];
    anim->clawR = claws[1];
    anim->ghost = ghost;
    anim->fadeMaterials = fades;
    // Runs index by index with fadeMaterials and holds the alpha each material starts with, 0.55
    // for the skin and 1 for the eyes. Adding to one list alone would shift the pairs.
    for (auto& m : fades) anim->fadeAlpha.push_back(m->color.a);

    auto* z = p.zombie = root->AddComponent<Zombie>();
    z->agent = agent;
    z->anim = animator;
    z->zc = z;
    z->hedef = w.player;
    z->hedef1 = p1;
    z->hedef2 = p2;
    z->hedef1Bool = p1 != nullptr;
    z->gps = w.gps;
    z->zss = w.zss;
    z->bs = w.bs;
    z->wbbs = w.bat;
    z->ghost = ghost;
    z->BaseCol = baseCol;
    z->sesKaynak = voice;
    z->BaseballHit = Clips::Get("hit_flesh");
    z->BaseballBloodHit = Clips::Get("creature_hurt");
    z->ZomFalse = root;
    if (ghost) {
        z->WalkSpeed = 0.7f, z->RunSpeed = 1.3f, z->SpeedAfter = 1.3f;
        z->gorusmesafesi = 9.0f;
    } else {
        z->WalkSpeed = 0.8f, z->RunSpeed = 1.7f, z->SpeedAfter = 1.7f;
        z->gorusmesafesi = 11.0f;
    }
    z->Durma = 1.1f;
    z->StopWait = 1.2f;
    z->miktar = 0.6f;
    z->sayac = 1.0f;
    z->Healt = z->GorusCanInt = 100.0f;

    // Every zone of the body goes off at death.
    size_t k = 0;
    std::vector<Collider*> zones;
    // Takes an object's own colliders, then goes down into its children. The lambda is passed to
    // itself because it cannot name itself in its body. From the figure it finds five zones: lower
    // body, torso, head and two claws.
    auto collect = [&](auto&& self, GameObject* o) -> void {
        for (auto& c : o->components())
            if (auto* col = dynamic_cast<Collider*>(c.get())) zones.push_back(col);
        for (Transform* t : o->transform.children()) self(self, t->gameObject);
    };
    collect(collect, figure);
    // The bat's zone sits on the root, outside the figure, so the walk does not reach it.
    zones.push_back(baseCol);
    // Fills the slots `col` already has and never grows it: zones beyond its size would be left
    // out, and spare slots keep what they held.
    for (Collider* c : zones)
        if (k < z->col.size()) z->col[k++] = c;

    z->ZombieSound = Emitter(s, root, "ZombieSound", ghost ? Clips::Get("ghost_wail") : Spaced("growl", 6.0), true,
                             ghost ? 0.5f : 0.8f, true);
    z->DeadSound = Emitter(s, root, "DeadSound", Clips::Get(ghost ? "ghost_wail" : "creature_death"), false, 1.0f, false);
    z->HitSound = Emitter(s, root, "HitSound", Clips::Get("creature_hurt"), false, 0.9f, false);
    // A ghost makes no steps, but gets a silent object all the same, so WalkSound is set for both
    // kinds.
    z->WalkSound = Emitter(s, root, "WalkSound", ghost ? nullptr : Spaced("step_wood", 0.55), true, 0.7f, false);

    if (ghost) {
        // A ghost can be hit only once the player is near.
        auto* gs = p.ghostZones = root->AddComponent<ghostsetting>();
        gs->zc = z;
        gs->gss = gs;
        gs->gorusayarint = 8.0f;
        size_t g = 0;
        for (Collider* c : zones)
            if (c && c != baseCol && !c->CompareTag("ZombieAttack") && g < gs->col.size()) {
                // Takes the lower body, torso and head. Each is listed and switched off in one
                // step, so no zone goes dark without ghostsetting holding it.
                gs->col[g++] = c;
                c->enabled = false;
            }
    }
    return p;
}

CreaturePrefab CreaturePrefab::Haunting(Scene& s, const char* name, glm::vec3 feet, float yaw, const Wiring& w) {
    CreaturePrefab p = Build(s, name, Kind::Ghost, feet, yaw, w);
    // Has to follow Build, which has just written the ghost's usual speeds. All three are cleared,
    // so no change of pace brings back a speed; with no patrol points passed, it has no route
    // either.
    p.zombie->WalkSpeed = p.zombie->RunSpeed = p.zombie->SpeedAfter = 0.0f;
    p.zombie->Durma = 0.0f;
    p.root->SetActive(false);
    return p;
}

}  // namespace nl
