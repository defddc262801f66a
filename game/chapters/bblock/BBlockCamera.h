#pragma once
// The footage's set-up in Block B: the camera's look (its colour grading, the viewfinder,
// the tape's glitch), Carl beside the cameraman, no weapon, and the toilets' cut-scene zone.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace nl {

class BBlockPreff;
class CameraPref;
class ExitorFrontDoorPrefab;
class GameObject;
class ScreenEffect;

class BBlockCamera : public Behaviour {
public:
    ScreenEffect* cameraEffect1 = nullptr;  // the father's grading
    ScreenEffect* cameraEffect2 = nullptr;  // the tape's grading
    CameraPref* cps = nullptr;
    BBlockPreff* bbps = nullptr;
    ExitorFrontDoorPrefab* efdps = nullptr;
    GameObject* TvGlichGO = nullptr;
    GameObject* CameraImage = nullptr;
    GameObject* Guns = nullptr;
    std::array<GameObject*, 3> FireButton{};
    std::array<GameObject*, 3> ReloadButton{};
    GameObject* CarlGO = nullptr;
    GameObject* CutSceneCollider = nullptr;

    void Start() override;
    void BBlockCameraStartVoid();
    Routine BblockCameraStartFalseIE();
};

}  // namespace nl
