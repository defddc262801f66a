/*
 * Builds the walking people and creatures of the story scenes out of simple shapes and turns a
 * figure to face a moving point. Build picks a set of surfaces and proportions for the requested
 * look, then hangs a tree of pivots (body, pelvis, torso, head, limbs) under a root that carries
 * the nav agent, the animator and the voice. The visible pieces are leaves of that tree, and
 * drivers on the pivots read the animator's parameters, so a behaviour poses the figure by setting
 * "hiz", "sit", "look" or "growl" rather than by touching the limbs. FaceAndFollow works apart
 * from Build, on a transform and a remembered point that its caller keeps between calls.
 */
#include "game/combat/StoryFigure.h"

#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/CycleDriver.h"
#include "engine/anim/PoseDriver.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavAgent.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace nl {

namespace {

using Mat = std::shared_ptr<Material>;

// Emission is switched on only for a glow above zero; callers pass 0 just to reach the pattern
// argument. The glow multiplies the colour and may take it past 1: the black ghost's eyes, {0.75,
// 0.85, 1.0} at 3, emit {2.25, 2.55, 3.0}.
Mat Surface(glm::vec3 c, float glow = 0.0f, SurfacePattern pattern = SurfacePattern::None) {
    Mat m = MakeMaterial(glm::vec4(c, 1.0f), pattern, 5.0f);
    if (glow > 0.0f) {
        m->EnableKeyword("_EMISSION");
        m->emissionColor = glm::vec4(c * glow, 1.0f);
    }
    return m;
}

// A pivot keeps scale 1 and draws nothing, so whatever hangs from it can be placed and sized in
// the figure's own units. Drivers go on pivots, never on the drawn pieces.
GameObject* Pivot(Scene& s, const char* name, GameObject* parent, glm::vec3 at) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform.localPosition = at;
    return o;
}

// The size becomes the scale of the new object itself, so a child hung under it would be stretched
// too; pieces therefore stay leaves.
void Box(Scene& s, GameObject* parent, glm::vec3 at, glm::vec3 size, const Mat& m, PrimitiveType t = PrimitiveType::Box) {
    GameObject* o = s.CreateObject("_", parent);
    o->transform.localPosition = at;
    o->transform.localScale = size;
    o->AddComponent<MeshRenderer>(t, m);
}

// A rounded limb: a pill `width` across and `length` long, upright about its centre `at`.
void Limb(Scene& s, GameObject* parent, glm::vec3 at, float width, float length, const Mat& m) {
    GameObject* o = s.CreateObject("_", parent);
    o->transform.localPosition = at;
    // The scale is the same on all axes and the length comes from the mesh's proportions, which
    // keeps the ends round. A leg 0.155 wide and 0.92 long asks for a pill of ratio about 5.9.
    o->transform.localScale = glm::vec3(width);
    auto* r = o->AddComponent<MeshRenderer>(PrimitiveType::Custom, m);
    r->customMesh = MeshData::SharedPill(length / width);
}

// A rounded piece (a head, a hand, a shoe): a sphere stretched to `size`.
void Round(Scene& s, GameObject* parent, glm::vec3 at, glm::vec3 size, const Mat& m) {
    Box(s, parent, at, size, m, PrimitiveType::Sphere);
}

// The order of the surfaces matters, because PaletteOf fills them by position. Some serve a second
// purpose in Build: `top` also colours Carl's cap, `hair` is the black ghost's hood, and `extra`
// is a zip, a stain, a collar or torn flesh depending on the look.
struct Palette {
    Mat skin, top, legs, shoes, hair, eyes, extra;
    float height = 1.0f;     // scale of the whole figure
    float legSwing = 28.0f;  // degrees at a full stride
    float armSwing = 22.0f;
};

// Each braced assignment replaces the whole palette and so puts height and swings back to their
// defaults; a look's own proportions have to be set after it. A look without a case here would
// come out with null surfaces.
Palette PaletteOf(StoryFigure::Look look) {
    using L = StoryFigure::Look;
    Palette p;
    switch (look) {
        case L::Carl:
            p = {Surface({0.78f, 0.6f, 0.48f}), Surface({0.62f, 0.1f, 0.08f}, 0, SurfacePattern::Noise),
                 Surface({0.16f, 0.22f, 0.4f}, 0, SurfacePattern::Noise), Surface({0.9f, 0.9f, 0.88f}),
                 Surface({0.25f, 0.16f, 0.08f}), Surface({0.05f, 0.05f, 0.05f}), Surface({0.1f, 0.12f, 0.14f})};
            break;
        case L::Girl:
            p = {Surface({0.62f, 0.64f, 0.66f}, 0.15f), Surface({0.88f, 0.87f, 0.84f}, 0.12f, SurfacePattern::Noise),
                 Surface({0.62f, 0.64f, 0.66f}, 0.1f), Surface({0.55f, 0.56f, 0.58f}), Surface({0.02f, 0.02f, 0.02f}),
                 Surface({0.0f, 0.0f, 0.0f}), Surface({0.45f, 0.05f, 0.04f})};
            p.height = 0.82f, p.armSwing = 4.0f;  // walks with her arms hanging
            break;
        case L::Milena:
            p = {Surface({0.82f, 0.66f, 0.55f}), Surface({0.18f, 0.2f, 0.35f}, 0, SurfacePattern::Stripes),
                 Surface({0.3f, 0.1f, 0.12f}), Surface({0.08f, 0.06f, 0.05f}), Surface({0.55f, 0.36f, 0.16f}),
                 Surface({0.1f, 0.2f, 0.35f}), Surface({0.9f, 0.9f, 0.92f})};
            p.height = 0.86f;
            break;
        case L::BlackGhost:
            p = {Surface({0.02f, 0.02f, 0.03f}), Surface({0.03f, 0.03f, 0.04f}), Surface({0.03f, 0.03f, 0.04f}),
                 Surface({0.02f, 0.02f, 0.03f}), Surface({0.01f, 0.01f, 0.01f}), Surface({0.75f, 0.85f, 1.0f}, 3.0f),
                 Surface({0.04f, 0.04f, 0.05f})};
            p.height = 1.12f, p.legSwing = 6.0f, p.armSwing = 6.0f;
            break;
        case L::Creature:
            p = {Surface({0.38f, 0.4f, 0.3f}, 0, SurfacePattern::Noise), Surface({0.22f, 0.16f, 0.12f}),
                 Surface({0.3f, 0.3f, 0.24f}, 0, SurfacePattern::Noise), Surface({0.2f, 0.18f, 0.14f}),
                 Surface({0.12f, 0.1f, 0.08f}), Surface({1.0f, 0.3f, 0.05f}, 2.5f), Surface({0.4f, 0.04f, 0.03f})};
            p.height = 1.15f, p.legSwing = 20.0f, p.armSwing = 34.0f;
            break;
    }
    return p;
}

// The limb turns about its x axis, forwards and backwards, driven by "hiz". `phase` is a fraction
// of a cycle, so two limbs given 0 and 0.5 move opposite each other.
void Swing(GameObject* limb, Animator* a, float degrees, float phase) {
    auto* c = limb->AddComponent<CycleDriver>();
    c->animator = a;
    c->parameter = "hiz";
    c->motion = PoseMotion::Turn(degrees, {1, 0, 0});
    c->cyclesPerUnit = 0.9f;
    c->fullAt = 1.4f;
    c->phaseOffset = phase;
}

}  // namespace

StoryFigure StoryFigure::Build(Scene& s, const char* name, Look look, glm::vec3 feet, float yaw, float speed) {
    const Palette p = PaletteOf(look);
    StoryFigure f;
    // The root has no parent, so its local position is the world position of the feet.
    f.root = s.CreateObject(name);
    f.root->transform.localPosition = feet;
    f.root->transform.SetLocalEulerAngles({0, yaw, 0});
    f.agent = f.root->AddComponent<NavAgent>();
    f.agent->speed = speed;
    f.agent->acceleration = 4.0f;
    f.agent->angularSpeed = 200.0f;
    f.agent->stoppingDistance = 0.3f;
    f.anim = f.root->AddComponent<Animator>();
    // The breathing driver on the torso reads this parameter, and nothing else in Build sets it;
    // "hiz" is left for whoever moves the figure.
    f.anim->SetFloat("idle", 1.0f);
    f.voice = f.root->AddComponent<AudioSource>();
    f.voice->spatial = true;
    f.voice->minDistance = 2.0f;

    // Height scales this inner body and not the root, so the agent and the voice keep their own
    // measures. The origin is at the feet, which stay on the floor at any height.
    GameObject* body = f.body = Pivot(s, "Figure", f.root, {0, 0, 0});
    body->transform.localScale = glm::vec3(p.height);
    // The hip height matches the legs: a shoe centred 0.88 below the hip and 0.09 high ends 0.925
    // down, practically at the floor. Legs and torso both hang from here, so sliding the pelvis
    // moves the entire visible figure.
    GameObject* pelvis = Pivot(s, "Pelvis", body, {0, 0.92f, 0});
    const bool robe = look == Look::Girl || look == Look::BlackGhost;
    const bool hunched = look == Look::Creature;

    // Legs from the hips, swinging opposite each other.
    for (int side : {-1, 1}) {
        GameObject* leg = Pivot(s, side < 0 ? "LegL" : "LegR", pelvis, {0.1f * float(side), 0, 0});
        Limb(s, leg, {0, -0.44f, 0}, 0.155f, 0.92f, p.legs);
        Round(s, leg, {0, -0.88f, 0.05f}, {0.14f, 0.09f, 0.28f}, p.shoes);
        Swing(leg, f.anim, p.legSwing, side < 0 ? 0.0f : 0.5f);
    }
    // The sitting pose: the body sinks and the legs come forward.
    PoseDriver::Bool(pelvis, f.anim, "sit", PoseMotion::Slide({0, -0.45f, -0.1f}), 1.2f);

    GameObject* torso = Pivot(s, "Torso", pelvis, {0, 0.02f, 0});
    if (hunched) torso->transform.SetLocalEulerAngles({28, 0, 0});
    Box(s, torso, {0, 0.3f, 0}, {0.4f, 0.56f, 0.24f}, p.top);
    Round(s, torso, {0, 0.1f, 0}, {0.44f, 0.34f, 0.27f}, p.top);  // the waist, rounded
    for (int side : {-1, 1}) Round(s, torso, {0.19f * float(side), 0.54f, 0}, {0.17f, 0.15f, 0.25f}, p.top);  // shoulders
    // Under a robe the hips take the robe's surface, so that no trouser colour shows through at
    // the waist.
    Round(s, torso, {0, -0.04f, 0}, {0.38f, 0.2f, 0.25f}, robe ? p.top : p.legs);                            // the hips
    // The dress or the robe to the ankles, round and wider at the hem.
    if (robe) Box(s, torso, {0, -0.35f, 0}, {0.5f, 0.425f, 0.34f}, p.top, PrimitiveType::Cylinder);
    if (look == Look::Milena) {
        Box(s, torso, {0, -0.12f, 0}, {0.46f, 0.26f, 0.28f}, p.legs);        // skirt
        Box(s, torso, {0, 0.52f, 0.13f}, {0.2f, 0.1f, 0.02f}, p.extra);      // collar
    }
    // The torso box is 0.24 deep, so its front is at 0.12; the zip's back lies at 0.123, just
    // clear of it, so the two surfaces do not flicker against each other. The stain below uses the
    // same offset.
    if (look == Look::Carl) Box(s, torso, {0, 0.3f, 0.128f}, {0.06f, 0.56f, 0.01f}, p.extra);  // the jacket's zip
    if (look == Look::Girl) Box(s, torso, {0.06f, 0.22f, 0.128f}, {0.12f, 0.18f, 0.01f}, p.extra);  // a dark stain
    // Breathing and a slow sway while standing; the walk drowns it.
    auto* breathe = torso->AddComponent<CycleDriver>();
    breathe->animator = f.anim;
    breathe->parameter = "idle";
    breathe->motion = PoseMotion::Turn(2.5f, {0, 0, 1});
    breathe->cyclesPerUnit = 0.25f;

    GameObject* head = f.head = Pivot(s, "Head", torso, {0, 0.62f, 0});
    Limb(s, head, {0, 0.05f, 0}, 0.1f, 0.16f, p.skin);                     // the neck
    Round(s, head, {0, 0.2f, 0.01f}, {0.23f, 0.28f, 0.25f}, p.skin);       // the head
    Round(s, head, {0, 0.12f, 0.05f}, {0.17f, 0.12f, 0.17f}, p.skin);      // the jaw and chin
    Round(s, head, {0, 0.19f, 0.13f}, {0.035f, 0.06f, 0.04f}, p.skin);     // the nose
    for (int side : {-1, 1}) {
        Round(s, head, {0.055f * float(side), 0.22f, 0.125f}, {0.045f, 0.035f, 0.02f}, p.eyes);
        Round(s, head, {0.118f * float(side), 0.2f, 0.0f}, {0.03f, 0.07f, 0.05f}, p.skin);  // the ears
    }
    // Pieces that belong to one look only. They hang from the head and turn with it, except the
    // creature's wounds, which are fixed to the torso.
    switch (look) {
        case Look::Carl:
            Round(s, head, {0, 0.3f, -0.01f}, {0.25f, 0.15f, 0.27f}, p.hair);  // hair under the cap
            Round(s, head, {0, 0.33f, 0.0f}, {0.26f, 0.14f, 0.27f}, p.top);    // cap
            Box(s, head, {0, 0.33f, 0.17f}, {0.22f, 0.02f, 0.12f}, p.top);   // its peak
            break;
        case Look::Girl:
            Round(s, head, {0, 0.22f, -0.02f}, {0.28f, 0.32f, 0.27f}, p.hair);  // hair over the face's sides
            Box(s, head, {0, 0.2f, 0.126f}, {0.2f, 0.26f, 0.01f}, p.hair);   // and hanging over the face
            Box(s, head, {0, -0.2f, -0.1f}, {0.26f, 0.6f, 0.06f}, p.hair);   // long down the back
            break;
        case Look::Milena:
            Round(s, head, {0, 0.27f, -0.02f}, {0.26f, 0.2f, 0.27f}, p.hair);
            for (int side : {-1, 1}) Limb(s, head, {0.13f * float(side), 0.04f, -0.04f}, 0.055f, 0.3f, p.hair);  // plaits
            break;
        case Look::BlackGhost:
            Round(s, head, {0, 0.24f, -0.02f}, {0.34f, 0.42f, 0.34f}, p.hair);  // the hood
            // The hood's front reaches about 0.15 and swallows the ordinary eyes at 0.125, so a
            // second, larger pair sits further out at 0.175.
            for (int side : {-1, 1})
                Box(s, head, {0.06f * float(side), 0.22f, 0.175f}, {0.05f, 0.03f, 0.02f}, p.eyes, PrimitiveType::Sphere);
            break;
        case Look::Creature:
            Box(s, head, {0, 0.1f, 0.13f}, {0.2f, 0.07f, 0.14f}, p.extra);   // the open jaw
            // Torn flesh: a wound across the chest and one on the shoulder.
            Round(s, torso, {0.09f, 0.34f, 0.12f}, {0.16f, 0.2f, 0.04f}, p.extra);
            Round(s, torso, {-0.2f, 0.52f, 0.08f}, {0.1f, 0.08f, 0.1f}, p.extra);
            break;
    }
    PoseDriver::Bool(head, f.anim, "look", PoseMotion::Turn(35.0f, {0, 1, 0}), 0.6f);

    for (int side : {-1, 1}) {
        GameObject* arm = Pivot(s, side < 0 ? "ArmL" : "ArmR", torso, {0.28f * float(side), 0.55f, 0});
        // The hand is placed from this length, so it stays at the arm's end: 0.67 below the
        // shoulder normally, 0.90 for the creature.
        float length = hunched ? 0.85f : 0.62f;
        // The creature's arms rise to the growl on a pivot of their own inside the swing.
        GameObject* reach = Pivot(s, "Reach", arm, {0, 0, 0});
        Limb(s, reach, {0, -length / 2, 0}, 0.105f, length, p.top);
        Round(s, reach, {0, -length - 0.05f, 0.01f}, {0.085f, 0.13f, 0.065f}, p.skin);  // the hand
        Round(s, reach, {0.03f * float(side), -length - 0.02f, 0.04f}, {0.03f, 0.06f, 0.03f}, p.skin);  // its thumb
        // The phases are the reverse of the legs', so each arm swings with the opposite leg.
        Swing(arm, f.anim, p.armSwing, side < 0 ? 0.5f : 0.0f);
        if (hunched) PoseDriver::Bool(reach, f.anim, "growl", PoseMotion::Turn(-120.0f, {1, 0, 0}), 0.5f);
    }
    return f;
}

// Turns towards the point stored by the previous call and only then stores the new one, so the
// facing trails the target by one call. With `next` null the old point stays and the figure goes
// on facing it. The caller must keep `poz` between calls; the first call faces whatever it held
// beforehand.
void StoryFigure::FaceAndFollow(Transform& me, glm::vec3& poz, const Transform* next) {
    glm::vec3 d = poz - me.position();
    // Within about a millimetre on the floor plane the direction means nothing and atan2(0, 0)
    // would snap the yaw to 0, so the old facing is kept. A yaw of 0 looks along +z: an offset of
    // (1, 0, 0) gives 90 degrees. The angle comes from world positions but is set locally, so it
    // holds for a figure whose parent is not rotated.
    if (d.x * d.x + d.z * d.z > 1e-6f) me.SetLocalEulerAngles({0, glm::degrees(std::atan2(d.x, d.z)), 0});
    // The stored point takes the figure's own height.
    if (next) poz = {next->position().x, me.position().y, next->position().z};
}

}  // namespace nl
