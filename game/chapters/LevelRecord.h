#pragma once
// What a scene's level came to, kept with the scene: the level as read, why it could not
// be read, the names the wiring asked for that it lacks, the names and zone tags it asked
// for. The
// build check and the map view read it; the game does not.
#include <set>
#include <string>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "game/chapters/LevelData.h"

namespace nl {

class LevelRecord : public SceneSystem {
public:
    explicit LevelRecord(Scene&) {}

    LevelData data;                     // the level as read (empty when it could not be)
    std::string error;                  // "FILE:LINE: what is wrong", or ""
    std::vector<std::string> misses;    // "FILE: the scene needs ... that it lacks"
    std::vector<std::string> problems;  // "FILE:LINE: ..." (a sound nothing makes)
    std::set<std::string> zonesAsked;   // tags the wiring found zones by
    std::set<std::string> namesAsked;   // names and paths the wiring found objects by
};

}  // namespace nl
