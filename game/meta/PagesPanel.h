#pragma once
// The journal's leafing: seven chapter sheets (outside, Block A, Block B, the two
// basements, upstairs, the roof) shown one at a time with the sheet's title, next and
// previous wrapping round; and the notes panel shown or hidden by its own button.
#include <array>

#include "engine/core/Behaviour.h"

namespace nl {

class AudioSource;
class DilNumber;
class GameObject;
class Text;
struct AudioClip;

class PagesPanel : public Behaviour {
public:
    GameObject* ExitorPagesPanel = nullptr;
    GameObject* ABlockPagesPanel = nullptr;
    GameObject* BBlockPagesPanel = nullptr;
    GameObject* Basement1PagesPanel = nullptr;
    GameObject* Basement2PagesPanel = nullptr;
    GameObject* UpStairPagesPanel = nullptr;
    GameObject* RoofPagesPanel = nullptr;
    GameObject* NotesPanel = nullptr;
    int PageInt = 0;
    bool notesOnOffBool = false;
    Text* PageNameText = nullptr;
    AudioSource* sesKaynak = nullptr;
    const AudioClip* PageSound = nullptr;
    DilNumber* dns = nullptr;

    // The first sheet's title in the player's language from the first opening on.
    void Start() override { ShowSheet(); }

    void NextButtonVoid();
    void PrevoiusButtonVoid();
    void NotesPanelOnOffVoid();

    static constexpr int kSheets = 7;
    // Shows the sheet of PageInt with its title, hides the six others.
    void ShowSheet();
    std::array<GameObject*, kSheets> Sheets() const;
};

}  // namespace nl
