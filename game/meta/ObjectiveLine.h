#pragma once
// The objective reminder: while the player has it on (the "objectiveline" option) and the
// hint button is shown (not in a cut scene), the HUD's line under the health states the
// objective the question-mark panel would give, updated as soon as it changes; with no
// objective worked out, the line keeps the last one.
#include <functional>

#include "engine/core/Behaviour.h"

namespace nl {

class DilNumber;
class GameObject;
class Text;
struct Msg;

class ObjectiveLine : public Behaviour {
public:
    std::function<const Msg*()> objective;
    Text* line = nullptr;             // the HUD's "HintText"
    GameObject* hintButton = nullptr;
    DilNumber* dns = nullptr;

    void LateUpdate() override;
};

}  // namespace nl
