#pragma once
// Cut-scene pieces: a camera rig moved along a path while one bool of its animator is set,
// the camera inside a rig, and the black bars above and below the picture.
#include <string>

namespace nl {

class Animator;
class Camera;
class GameObject;
class Scene;
class TransformTrack;

struct CutSceneRig {
    // Gives `rig` an animator and a path driver that moves it along `path` once `param`
    // turns true; null when there is no rig.
    static Animator* Path(GameObject* rig, const char* param, const TransformTrack& path);
    // The camera on the rig or inside it; null when there is none.
    static Camera* CameraOf(GameObject* rig);
    // Makes the rig's camera the one that renders while the rig is shown (over the
    // player's), and hides the rig until its scene; returns the rig.
    static GameObject* ReadyCamera(GameObject* rig);
    // A hidden panel named `name` filling `parent`, with black bars "BarTop" and
    // "BarBottom" that let touches through; returns the panel's animator (the chapter
    // drives the bars with it).
    static Animator* Letterbox(Scene& scene, GameObject* parent, const std::string& name);
};

}  // namespace nl
