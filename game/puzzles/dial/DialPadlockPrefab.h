#pragma once
// The upper floor's dial padlock as a scene piece: the padlock "PadlockGO" with its four
// dials "Ruller1".."Ruller4" (MoveRuller and PadLockPassword on it, its shackle springing
// on "plo"), the close-up camera "PadlockCamera", and the close-up's panel
// "PadlockPanel" with the arrow buttons "PadlockUpButton", "PadlockDownButton",
// "PadlockLeftButton", "PadlockRightButton" and the note's picture "PasswordPageImage".
//
//     DialPadlockPrefab pad = DialPadlockPrefab::Build(scene, stage.hud, dns, level.Get("PadlockPlace"),
//                                                      [us] { us->PadlockTureVoid(); }, bs, {2, 7, 4, 9});
//
// The padlock hangs at the group's origin, its face towards the group's -z. MoveRuller is
// off: the chapter switches it on while the close-up is open.
#include <array>
#include <functional>

namespace nl {

class Basarimlar;
class Camera;
class DilNumber;
class GameObject;
class MoveRuller;
class PadLockPassword;
class Scene;
struct HudPrefab;

struct DialPadlockPrefab {
    GameObject* root = nullptr;  // "PadlockGO"
    MoveRuller* dials = nullptr;
    PadLockPassword* password = nullptr;
    Camera* camera = nullptr;  // "PadlockCamera", off
    GameObject* panel = nullptr;  // "PadlockPanel", hidden

    static DialPadlockPrefab Build(Scene& scene, const HudPrefab& hud, DilNumber* dns, GameObject* parent,
                                   std::function<void()> opened, Basarimlar* bs, std::array<int, 4> combination);
};

}  // namespace nl
