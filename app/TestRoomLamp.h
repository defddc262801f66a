#pragma once
// The test room's interaction: while the player's interaction collider stays in the zone
// tagged "LampZone" the lamp's action button shows with its caption; pressing it switches
// the lamp and says so on the subtitle line. Leaving any zone hides the button and empties
// the caption, as the chapters' interactions do.
#include "engine/core/Behaviour.h"

namespace nl {

class GameObject;
class Text;

class TestRoomLamp : public Behaviour {
public:
    GameObject* LampHand = nullptr;
    GameObject* Lamp = nullptr;
    Text* ActionText = nullptr;
    Text* SubtitleText = nullptr;

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void LampVoid();
};

}  // namespace nl
