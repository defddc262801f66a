#pragma once
// Makes the scene objects of a level: one object per item, named as in the level file and
// placed under its group, with what the item is made of (the shape's renderer and static
// collider, the zone's trigger, the lamp's light, the camera).
#include <string>
#include <string_view>
#include <vector>

#include "game/chapters/LevelData.h"

namespace nl {

class GameObject;
class Scene;

class LevelBuilder {
public:
    // The objects of a built level, by item.
    struct Built {
        LevelData data;
        std::vector<GameObject*> objects;  // objects[i] belongs to data.items[i]
        std::string error;                 // why the level could not be read ("" when it was)

        bool ok() const { return error.empty(); }
        // By name or path, as LevelData::Find; null when there is none.
        GameObject* Find(std::string_view path) const;
        // As Find, and a missing object is logged once with the level's name.
        GameObject* Get(std::string_view path) const;
    };

    static Built Build(Scene& scene, LevelData level);
    // Reads the chapter's level built into the binary and builds it. A level that cannot
    // be read is logged with its line and leaves the scene without a level.
    static Built BuildEmbedded(Scene& scene, std::string_view name);
};

}  // namespace nl
