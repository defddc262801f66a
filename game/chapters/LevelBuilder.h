#pragma once
// Makes the scene objects of a level: one object per item, named as in the level file and
// placed under its group, with what the item is made of (the shape's renderer and static
// collider, the zone's trigger, the lamp's light, the camera, the sound's source, and the
// animator and pose driver of a group that swings or slides).
//
// The wiring asks for objects by name with Get (and for a door's animator with Door, for a
// zone by its tag with Zone). Every name one of them could not find is logged once and kept
// in `misses`, with the level's file: a build check fails a scene whose wiring and level
// disagree on a name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/chapters/LevelData.h"

namespace nl {

class Animator;
class LevelRecord;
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
        // As Find, and a missing object is logged with the level's name and kept in `misses`.
        // A level read from the level folder that lacks what its built-in copy has is not
        // used: the lookup logs the wiring's FILE:LINE that asked and throws RebuildScene,
        // and the scene is built again from the built-in copy.
        // Where the wiring asked (its file and line, taken at the call).
        struct Where {
            const char* file;
            int line;
            Where(const char* f = __builtin_FILE(), int l = __builtin_LINE()) : file(f), line(l) {}
        };
        GameObject* Get(std::string_view path, Where where = {}) const;
        // The animator of a group authored with swing= or slide= (as Get; a group that does
        // not move is a miss too).
        Animator* Door(std::string_view path, Where where = {}) const;
        // The first trigger zone with the tag (as Get).
        GameObject* Zone(std::string_view tag, Where where = {}) const;
        // Where the named spot stands (the feet) and, in `yaw`, its heading (as Get; the
        // origin and no turn without it).
        glm::vec3 SpotFeet(std::string_view name, float* yaw, Where where = {}) const;

        // A copy of how the model at `path` looks (its shapes, without colliders) as a new
        // object `name` under `parent`: a prop carried in the hand. Null (a miss) without it.
        GameObject* CopyLook(Scene& scene, std::string_view path, GameObject* parent, const std::string& name,
                             Where where = {}) const;

        // What Get, Door and Zone could not find, in the order asked: "FILE: what".
        mutable std::vector<std::string> misses;
        // Sounds whose clip no recipe makes: "FILE:LINE: sound NAME: no clip 'X'".
        std::vector<std::string> problems;

        LevelRecord* record = nullptr;  // the scene's copy of what went wrong (LevelRecord.h)
        // The chapter's level ("roof"), and whether it was read from the level folder.
        std::string levelName;
        bool fromFolder = false;
        const Scene* scene = nullptr;  // the scene it was built into

    private:
        // `builtInHas` tells whether the built-in copy of the level has what was missed.
        void Miss(const std::string& what, const Where& where, const std::function<bool(const LevelData&)>& builtInHas) const;
    };

    static Built Build(Scene& scene, LevelData level);
    // Reads the chapter's level built into the binary and builds it. A level that cannot
    // be read is logged with its line and leaves the scene without a level.
    static Built BuildEmbedded(Scene& scene, std::string_view name);

    // Levels read from DIR/<folder>/level.txt instead of the built-in copies ("" for the
    // built-in ones); a file that is missing or malformed is said in the log and the
    // built-in copy is built instead.
    static void ReadLevelsFrom(std::string dir);
    static const std::string& LevelFolder();
};

}  // namespace nl
