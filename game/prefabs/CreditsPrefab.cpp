#include "game/prefabs/CreditsPrefab.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/prefabs/AchievementsPrefab.h"
#include "game/prefabs/PrefabUi.h"
#include "game/shell/PauseMenu.h"
#include "game/text/AchievementText.h"
#include "game/text/HomeText.h"

namespace nl {

namespace {

constexpr glm::vec4 kLabel{0.95f, 0.93f, 0.88f, 1.0f};
constexpr glm::vec4 kTitle{0.75f, 0.08f, 0.06f, 1.0f};

// A label in English as authored that follows the language.
Text* Caption(Scene& s, const std::string& name, GameObject* parent, UiPlace at, const Msg& msg, float size,
              DilNumber* dns) {
    Text* t = PrefabUi::Label(s, name, parent, at, std::string(msg[Lang::English]), size, kLabel);
    PrefabUi::Translate(t->gameObject, t, dns, msg);
    return t;
}

}  // namespace

CreditsPrefab CreditsPrefab::Build(Scene& scene, DilNumber* dns, PauseMenu* pauseMenu) {
    CreditsPrefab c;
    c.canvas = PrefabUi::MakeCanvas(scene, "CreditsCanvas", PrefabUi::kCreditsLayer);
    GameObject* credit = c.panel = PrefabUi::Fill(scene, "CreditPanel", c.canvas);
    PrefabUi::AddImage(credit, glm::vec4(0.01f, 0.01f, 0.015f, 1.0f));
    Text* title = PrefabUi::Label(scene, "CreditTitle", credit, {0.5f, 0.14f, 0, 0, 1400, 170}, "NIGHTLATCH", 110, kTitle);
    title->bold = true;
    Caption(scene, "CreditThanks", credit, {0.5f, 0.28f, 0, 0, 1400, 90}, HomeText::kCreditsThanks, 52, dns);
    Caption(scene, "CreditEndings", credit, {0.5f, 0.42f, 0, 0, 900, 70}, HomeText::kCreditsEndings, 44, dns);
    // One slot per ending, in the order of their achievements, each with its lock.
    struct Slot {
        const char* name;
        const char* lock;
        int title;
    };
    const Slot slots[] = {{"CreditGood", "CreditGoodKilit", 25},
                          {"CreditBad", "CreditBadKilit", 26},
                          {"CreditAlt1", "CreditAlt1Kilit", 27},
                          {"CreditAlt2", "CreditAlt2Kilit", 28}};
    for (int i = 0; i < 4; ++i) {
        GameObject* slot = PrefabUi::Element(scene, slots[i].name, credit, {0.5f, 0.56f, -510.0f + 340.0f * i, 0, 300, 170});
        PrefabUi::AddImage(slot, glm::vec4(0.14f, 0.13f, 0.12f, 1.0f));
        Caption(scene, "Title", slot, {0.5f, 0.5f, 0, 0, 280, 150}, kBasarimTitle[slots[i].title], 48, dns)->bold = true;
        // The lock sits small in the slot's top right corner, above the ending's name, so
        // the name of an ending not reached stays as readable as the others.
        GameObject* lock = PrefabUi::Element(scene, slots[i].lock, slot, {1.0f, 0.0f, -30, 30, 48, 48});
        PrefabUi::AddImage(lock, glm::vec4(0.0f, 0.0f, 0.0f, 0.7f));
        GameObject* icon = PrefabUi::Element(scene, "Icon", lock, {0.5f, 0.5f, 0, 0, 36, 36});
        PrefabUi::AddImage(icon, glm::vec4(0.7f, 0.65f, 0.55f, 1.0f), AchievementsPrefab::kLockedSprite);
        lock->SetActive(false);
        c.locks[size_t(i)] = lock;
    }
    c.mainMenu = PrefabUi::AddButton(scene, "CreditMainMenu", credit, 0.5f, 0.8f, 0, 0, 520, 130, dns,
                                     &HomeText::kCreditsMainMenu);
    if (pauseMenu) c.mainMenu->Bind(pauseMenu, &PauseMenu::MainmenuVoid, "MainmenuVoid");
    c.mainMenu->gameObject->SetActive(false);
    // The web links as on the main menu: the videos' player and the photographs' camera.
    c.youtube = PrefabUi::AddButton(scene, "CreditYoutubeButton", credit, 1.0f, 1.0f, -250, -100, 130, 130, dns, nullptr);
    c.instagram = PrefabUi::AddButton(scene, "CreditInstagramButton", credit, 1.0f, 1.0f, -100, -100, 130, 130, dns, nullptr);
    PrefabUi::DrawAsPicture(c.youtube, PrefabUi::kVideoLinkSprite);
    PrefabUi::DrawAsPicture(c.instagram, PrefabUi::kPhotosLinkSprite);
    c.youtube->interactable = false;
    c.instagram->interactable = false;
    credit->SetActive(false);
    return c;
}

}  // namespace nl
