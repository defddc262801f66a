#include "game/puzzles/PuzzleParts.h"

#include <glm/gtc/quaternion.hpp>

#include "game/puzzles/PadLockEmissionColor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace nl {

namespace {

// Seven segments a to g of each figure: top, upper right, lower right, bottom, lower left,
// upper left, middle.
constexpr const char* kSegments[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"};

}  // namespace

PuzzleParts::Mat PuzzleParts::Glow(glm::vec3 c, float strength) {
    Mat m = MakeMaterial(glm::vec4(c, 1.0f));
    m->EnableKeyword("_EMISSION");
    m->emissionColor = glm::vec4(c * strength, 1.0f);
    return m;
}

// `size` becomes the object's own scale, so anything parented to the piece would be stretched by
// it.
GameObject* PuzzleParts::Piece(Scene& s, GameObject* parent, const std::string& name, glm::vec3 at, glm::vec3 size,
                               const Mat& m, PrimitiveType type) {
    GameObject* o = s.CreateObject(name, parent);
    o->transform.localPosition = at;
    o->transform.localScale = size;
    o->AddComponent<MeshRenderer>(type, m);
    return o;
}

GameObject* PuzzleParts::Zone(Scene& s, GameObject* parent, const char* tag, glm::vec3 at, glm::vec3 size) {
    // `tag` must not be null, as it goes straight into a std::string.
    GameObject* o = s.CreateObject(std::string("Zone") + tag, parent);
    o->tag = tag;
    o->transform.localPosition = at;
    auto* box = o->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = true;
    return o;
}

void PuzzleParts::Figure(Scene& s, GameObject* parent, int digit, float z, float height, const Mat& ink) {
    const float h = height, w = height * 0.6f, t = height * 0.13f;
    // The remainder picks the figure, 12 drawing a 2; `digit` must not be negative.
    for (const char* seg = kSegments[digit % 10]; *seg; ++seg) {
        glm::vec3 at{0, 0, z}, size{w, t, 0.003f};
        switch (*seg) {
            case 'a': at.y = h / 2; break;
            case 'd': at.y = -h / 2; break;
            case 'g': break;
            default:
                // Upright strokes are half the height: at 0.03, 'b' is 0.015 long and sits at x =
                // 0.009, y = 0.0075.
                size = {t, h / 2, 0.003f};
                at.x = (*seg == 'b' || *seg == 'c') ? w / 2 : -w / 2;
                at.y = (*seg == 'b' || *seg == 'f') ? h / 4 : -h / 4;
        }
        Piece(s, parent, "_", at, size, ink);
    }
}

// A padlock "PadlockGO" at the parent's origin, its face towards -z: its body, the shackle and four wheels turning
// about x, each with the ten digits round its rim so that the digit it counts faces out.
GameObject* PuzzleParts::WheelPadlock(Scene& s, GameObject* parent, TimeBlinking* tb, std::vector<GameObject*>& wheels) {
    GameObject* pad = s.CreateObject("PadlockGO", parent);
    auto brass = MakeMaterial({0.55f, 0.45f, 0.22f, 1});
    auto steel = MakeMaterial({0.5f, 0.52f, 0.55f, 1});
    Piece(s, pad, "Body", {0, 0, 0.01f}, {0.17f, 0.1f, 0.03f}, brass);
    Piece(s, pad, "ShackleL", {-0.05f, 0.075f, 0.015f}, {0.014f, 0.06f, 0.014f}, steel, PrimitiveType::Cylinder);
    Piece(s, pad, "ShackleR", {0.05f, 0.075f, 0.015f}, {0.014f, 0.06f, 0.014f}, steel, PrimitiveType::Cylinder);
    Piece(s, pad, "ShackleTop", {0, 0.105f, 0.015f}, {0.114f, 0.014f, 0.014f}, steel);
    for (int i = 0; i < 4; ++i) {
        // The wheel: a core in a round rim; its digits share the core's material, so the
        // selected wheel's digits pulse.
        auto core = MakeMaterial({0.04f, 0.04f, 0.04f, 1});
        GameObject* w = Piece(s, pad, "Ruller" + std::to_string(i + 1), {-0.054f + 0.036f * float(i), 0, -0.01f},
                                 {0.033f, 0.04f, 0.04f}, core);
        auto* glow = w->AddComponent<PadLockEmissionColor>();
        glow->tb = tb;
        glow->_myRuller = w;
        // Children of the wheel undo its scale, so they are sized in metres.
        GameObject* rim = s.CreateObject("Rim", w);
        rim->transform.localScale = {1 / 0.033f, 1 / 0.04f, 1 / 0.04f};
        GameObject* drum = Piece(s, rim, "Drum", {0, 0, 0}, {0.058f, 0.029f, 0.058f}, steel, PrimitiveType::Cylinder);
        drum->transform.SetLocalEulerAngles({0, 0, 90});  // lying along x
        drum->transform.localPosition = {0.0145f, 0, 0};
        for (int d = 0; d < 10; ++d) {
            GameObject* holder = s.CreateObject("Digit" + std::to_string(d), rim);
            holder->transform.localRotation = glm::angleAxis(glm::radians(144.0f + 36.0f * float(d)), glm::vec3(1, 0, 0));
            Figure(s, holder, d, -0.0305f, 0.014f, core);
        }
        wheels.push_back(w);
    }
    return pad;
}


}  // namespace nl
