#pragma once
// The footage in Block A (phase 1): the cameraman's view through the viewfinder with its own
// colour grading, no weapons, Carl at his side with his first lines, the basement key set
// out, the Block B door closed until Carl has told its code.
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace nl {

class AblockPref;
class CameraPref;
class DilNumber;
class GameObject;
class Image;
class PadlockPassword;
class ScreenEffect;
class Text;
struct Msg;

class AblockCamera : public Behaviour {
public:
    GameObject* TvGlich2GO = nullptr;
    GameObject* CameraImageGO = nullptr;
    GameObject* CarlGo = nullptr;
    GameObject* Guns = nullptr;
    GameObject* CrossHair1GO = nullptr;
    GameObject* CrossHair2GO = nullptr;
    std::array<GameObject*, 3> FireButtons{};
    std::array<GameObject*, 3> ReloadButtons{};
    GameObject* RevolverGO = nullptr;
    GameObject* BasementKey = nullptr;
    GameObject* BBlockDoorCollider = nullptr;
    ScreenEffect* effectScript = nullptr;   // the father's grading
    ScreenEffect* effectScript2 = nullptr;  // the footage's
    CameraPref* cps = nullptr;
    Text* SublitleText = nullptr;
    Image* SublitlesImage = nullptr;
    glm::vec4 SublitleImageColorTRUE{0.0f, 0.0f, 0.0f, 0.6f};
    glm::vec4 SublitleImageColorFalse{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 SublitleColorCARL{0.55f, 0.85f, 1.0f, 1.0f};
    DilNumber* dns = nullptr;
    AblockPref* aps = nullptr;
    // The Block B keypad: looking off its keys gives back the camera's ring, not the
    // father's crosshair.
    PadlockPassword* Keypad = nullptr;

    void CameraStartVoid();
    Routine CarlSublitleIE();

private:
    void Line(const Msg& line);
    void Clear();
    bool started_ = false;
};

}  // namespace nl
