/*
 * Makes the small parts the puzzle prefabs are put together from: glowing materials, drawn
 * primitives, invisible trigger zones and seven-segment figures. Figure lays its strokes with
 * Piece, and all positions are local to the parent given.
 */
#include "game/puzzles/PuzzleParts.h"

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

}  // namespace nl
