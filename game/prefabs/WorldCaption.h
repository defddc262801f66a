#pragma once
// A screen label that stands at a point of the world, as words written on a wall would:
// each frame it is placed where the point falls on the screen, and drawn only while the
// thing it belongs to is shown, the camera is in front of it and near enough, and no wall
// stands between them.
#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;
class Text;
class Transform;

class WorldCaption : public Behaviour {
public:
    Transform* anchor = nullptr;     // the point; its forward (+z) is the side it is read from
    GameObject* shownWith = nullptr;  // drawn only while this is shown (none: always)
    Text* label = nullptr;           // on a screen canvas, anchored at its top-left corner
    float range = 9.0f;              // metres

    void LateUpdate() override;
    // Whether the label is drawn this frame (what the last LateUpdate decided).
    bool Visible() const;
};

}  // namespace nl
