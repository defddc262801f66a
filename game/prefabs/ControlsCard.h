#pragma once
// The controls card: what each control does with a keyboard and mouse, with a gamepad and
// on a touch screen, on its own canvas over the menus. The pause menu's "Controls" button
// opens it; on a fresh install the main menu shows it once by itself (stored "controlscard"
// 1 once it has been closed) when a person plays: the window without a play script or a
// screenshot to take turns `offerOnFirstStart` on (scripted runs start from the menu as it
// was).
#include "engine/core/Behaviour.h"

namespace nl {

class DilNumber;
class GameObject;
class Scene;

class ControlsCard : public Behaviour {
public:
    GameObject* card = nullptr;  // "ControlsCard", hidden
    bool showOnFirstStart = false;
    static inline bool offerOnFirstStart = false;
    static constexpr const char* kSeenKey = "controlscard";

    void Start() override;
    void Open();
    void Close();

    // The card on a canvas of its own, hidden.
    static ControlsCard* Build(Scene& scene, DilNumber* dns, bool showOnFirstStart);
};

}  // namespace nl
