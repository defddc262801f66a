#pragma once
// The loading screen of a chapter scene: shows the loading text while the scene starts,
// offers its continue button after 8 s, and uncovers the scene when it is pressed.
#include "engine/core/Behaviour.h"

namespace nl {

class DilNumber;
class GameObject;
class Text;

class LoadingPanel : public Behaviour {
public:
    GameObject* LoadingPanelGO = nullptr;
    GameObject* LoadingTextGO = nullptr;
    GameObject* ClicktoContineButton = nullptr;
    Text* LoadingText = nullptr;
    DilNumber* dns = nullptr;

    void Awake() override;
    void Start() override;

    void ClicktoContineVoid();

    Routine LoadingPanelIE();
};

}  // namespace nl
