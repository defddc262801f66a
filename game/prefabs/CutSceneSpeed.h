#pragma once
// Cut scenes seen before, played fast on request. A cut scene is a stretch of the story
// while the chapter has taken the controls away (the hint button hidden) with the game
// running; it is known by the scene, the camera that shows it and how many times that
// camera began one in this visit ("seen_1Home/CutSceneCam3/1"), and counts as seen once it
// has played to its end. With the "fastcutscenes" option on, a cut scene seen before shows
// a button; while the player holds it (or the action key, E or the gamepad's A) the time
// scale is raised, so the rest plays fast with every line, flag and store written exactly
// as when watched. Nothing is skipped: letting go plays on at the usual speed.
#include <map>
#include <string>

#include "engine/core/Behaviour.h"

namespace nl {

class Button;
class GameObject;

class CutSceneSpeed : public Behaviour {
public:
    GameObject* hintButton = nullptr;    // shown while the player has the controls
    GameObject* gameOverPanel = nullptr;  // the death view is no cut scene
    Button* fastButton = nullptr;        // "CutSceneFastButton", hidden

    static constexpr double kFastScale = 4.0;  // well within the fixed steps a frame may run

    void LateUpdate() override;

    bool playing() const { return playing_; }
    const std::string& cutScene() const { return id_; }

private:
    bool playing_ = false;
    bool raised_ = false;
    std::string id_;
    std::map<std::string, int> begun_;  // cut scenes begun per camera in this visit
};

}  // namespace nl
