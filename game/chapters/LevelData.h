#pragma once
// A chapter's authored level: rooms (floor, ceiling, four walls), free walls, door gaps,
// props made of primitive shapes, trigger zones with tags, named spots, lamps and cameras.
// It is read from a compact text format, one item a line (game/chapters/LEVELS.md):
//
//   room Kitchen 0 6 7 10 h=2.7 floor=#5a4a3a ftex=tiles wall=#6b7562
//   gap 2 6 w=0.9                        # a door opening in every wall through (2, 6)
//   group KitchenDoor 1.55 0 6           # a pivot: what follows is placed relative to it
//     box Leaf 0.45 0 0 0.9 2.05 0.05 color=#5b3a22 nav=no
//   end
//   zone Door2 2 0 6 1.4 2 2.2           # trigger zone tagged "Door2"
//   spot PlayerStart -1.5 0 8 yaw=180
//   lamp KitchenLamp 3.5 2.4 8 color=#ffd9a0 range=6
//   sound KettleSound 1.1 0.9 9.4 clip=kettle loop=yes
//   template Locker color=#36424a          # a group of items written once ...
//     box Body 0 0 0 0.8 2 0.6 color=$color
//   end
//   use Locker Locker1 9 0 0.35            # ... and placed as a group named Locker1
//
// Parsing knows nothing of the engine; LevelBuilder makes the scene objects.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace nl {

enum class LevelShape { Box, Cylinder, Sphere, Cone, Ball, Pill };
enum class LevelItemKind { Group, Shape, Zone, Spot, Lamp, Camera, Sound };

struct LevelItem {
    LevelItemKind kind = LevelItemKind::Group;
    std::string name;
    int parent = -1;  // index of the enclosing group in LevelData::items, -1 at top level
    int line = 0;     // source line, for messages
    // Relative to the parent. Shapes and zones: the middle of the bottom face.
    glm::vec3 position{0.0f};
    // Degrees: x pitch (positive looks down), y yaw (positive turns from +z towards +x),
    // z roll; applied yaw, then pitch, then roll.
    glm::vec3 rotation{0.0f};
    glm::vec3 size{1.0f};      // shapes and zones
    bool active = true;

    // Shapes.
    LevelShape shape = LevelShape::Box;
    glm::vec3 color{0.5f};
    std::string texture;  // procedural texture name, "" for flat colour
    float glow = 0.0f;    // emission, as a multiple of the colour
    bool solid = true;    // a static collider
    bool nav = true;      // part of the walkable geometry the nav mesh is built from

    // Zones.
    std::string tag;

    // Lamps: a point light, or a spot light when cone > 0 (full angle, degrees).
    float range = 6.0f;
    float intensity = 1.0f;
    float cone = 0.0f;
    float flicker = 0.0f;  // 0 steady; up to 1 a failing bulb

    // Cameras.
    float fov = 60.0f;
    bool enabled = false;

    // Groups that move (a door about its hinge, a drawer along its forward) while the bool
    // `param` of their animator is set: the full turn in degrees, the slide in metres, and
    // the seconds from rest to the full pose.
    float swing = 0.0f;
    float slide = 0.0f;
    std::string param;
    float moveSeconds = 0.8f;
    bool moves() const { return swing != 0.0f || slide != 0.0f; }

    // Sounds: the clip plays while the object is active (a looping one until it is
    // switched off), heard from where it stands unless `spatial` is off.
    std::string clip;  // "" : the wiring gives the clip
    bool loop = false;
    bool spatial = true;
    float volume = 1.0f;
};

struct LevelData {
    std::string source;
    glm::vec3 ambient{0.08f};
    glm::vec3 fogColor{0.0f};
    float fogStart = 0.0f, fogEnd = 0.0f;  // no fog when fogEnd is 0
    // Parents come before their children.
    std::vector<LevelItem> items;

    // By name, or by path "Group/Child" from the top level.
    const LevelItem* Find(std::string_view path) const;
    int IndexOf(const LevelItem* item) const { return item ? int(item - items.data()) : -1; }
    // Position and yaw of an item in level (world) coordinates.
    glm::mat4 WorldMatrix(int index) const;
};

// Limits of what a level may ask for: any number it gives (and how far from its origin
// any piece may reach), how wide the whole level may be on each axis (metres), and how
// many lines it may grow to once its templates are placed.
constexpr float kMaxLevelNumber = 10000.0f;
constexpr float kMaxLevelSpan = 1000.0f;
constexpr long kMaxLevelLines = 50000;

// Reads a level. On the first fault returns false and sets `error` to
// "SOURCE:LINE: what is wrong"; `out` is then left empty.
bool ParseLevel(std::string_view text, const std::string& source, LevelData* out, std::string* error);

}  // namespace nl
