/*
 * Turns a SaveGame into a working save point: a trigger zone on the spot, a hand button, a yes/no
 * question and a saving line on the loading panel. The hand button is bound to SavePanelVoid, "no"
 * to SaveGamePanelOffVoid and "yes" to the save routine picked by `which`. The HUD's canvas, the
 * loading panel and `sgs.dns` are read during the call, so they must be set beforehand.
 */
#include "game/prefabs/SavePointPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PrefabUi.h"
#include "game/progress/SaveGame.h"
#include "game/shell/LoadingPanel.h"
#include "game/text/SavePointText.h"

namespace nl {

void SavePointPrefab::Build(Scene& s, SaveGame& sgs, const HudPrefab& hud, LoadingPanel& loading, Which which,
                            glm::vec3 feet, float yaw) {
    // The stored position is raised from the feet by kBodyLift, while the zone below stands at the
    // feet themselves; the two must not be swapped.
    sgs.Position = {feet.x, feet.y + kBodyLift, feet.z};
    sgs.Rotation = {0.0f, yaw, 0.0f};

    // The zone stands on the spot, so a player who walks up to the save point has his hands in it.
    GameObject* point = sgs.gameObject;
    point->tag = "SavePoint";
    point->transform.SetPosition(feet);
    auto* zone = point->AddComponent<BoxCollider>();
    zone->isTrigger = true;
    zone->size = glm::vec3(1.8f, 2.2f, 1.8f);
    // Half the height of 2.2, so the box rises from the floor at 0 to 2.2 and reaches 0.9 to
    // either side of the spot.
    zone->center = glm::vec3(0.0f, 1.1f, 0.0f);
    sgs.SaveGameCollider = zone;

    sgs.SaveGameHand = hud.MakeHandButton(s, "SaveGameHand");
    sgs.SaveGameHand->GetComponent<Button>()->Bind(&sgs, &SaveGame::SavePanelVoid, "SavePanelVoid");

    // The question over the whole screen, so nothing beneath takes a touch while it is open.
    GameObject* panel = PrefabUi::Fill(s, "SavingPanelGO", hud.canvas);
    PrefabUi::AddImage(panel, glm::vec4(0.0f, 0.0f, 0.0f, 0.55f));
    GameObject* box = PrefabUi::Element(s, "SavingBox", panel, 0.5f, 0.5f, 0, 0, 1100, 460);
    PrefabUi::AddImage(box, glm::vec4(0.07f, 0.065f, 0.06f, 0.97f));
    GameObject* q = PrefabUi::Element(s, "SaveGameText", box, 0.5f, 0.0f, 0, 130, 1000, 200);
    sgs.SaveGameText = PrefabUi::AddText(q, std::string(kSaveQuestion[Lang::English]), 50);
    // Both buttons get no Msg and no DilNumber, so AddButton leaves their captions fixed in
    // English. The texts are handed to SaveGame below, along with the question's.
    Button* yes = PrefabUi::AddButton(s, "SaveGameYesButton", box, 0.5f, 1.0f, -220, -100, 360, 130, nullptr, nullptr,
                                      std::string(kSaveYes[Lang::English]));
    Button* no = PrefabUi::AddButton(s, "SaveGameNoButton", box, 0.5f, 1.0f, 220, -100, 360, 130, nullptr, nullptr,
                                     std::string(kSaveNo[Lang::English]));
    // Relies on AddButton naming its text child "Caption"; the result is used without a null test.
    sgs.SaveGameYesText = yes->gameObject->Find("Caption")->GetComponent<Text>();
    sgs.SaveGameNoText = no->gameObject->Find("Caption")->GetComponent<Text>();
    no->Bind(&sgs, &SaveGame::SaveGamePanelOffVoid, "SaveGamePanelOffVoid");
    // Exactly one routine is bound for a listed value. A new Which value needs its own case, or
    // "yes" would do nothing when pressed.
    switch (which) {
        case Which::Exitor: yes->Bind(&sgs, &SaveGame::ExitorSaveVoid, "ExitorSaveVoid"); break;
        case Which::ABlock: yes->Bind(&sgs, &SaveGame::ABlockSaveVoid, "ABlockSaveVoid"); break;
        case Which::Basement: yes->Bind(&sgs, &SaveGame::BasementSaveVoid, "BasementSaveVoid"); break;
    }
    // The question starts closed; hiding the panel hides the box, text and buttons inside it.
    panel->SetActive(false);
    sgs.SavingPanelGO = panel;

    // The saving line takes the loading text's place on the loading panel, in the player's language.
    GameObject* saving = PrefabUi::Element(s, "LoadingPanelSavingText", loading.LoadingPanelGO, 0.5f, 0.5f, 0, 0, 1400, 140);
    Text* savingText = PrefabUi::AddText(saving, std::string(kSavingText[Lang::English]), 64);
    savingText->bold = true;
    PrefabUi::Translate(saving, savingText, sgs.dns, kSavingText);
    // Starts hidden because it shares the panel with the usual loading text. SaveGame gets both
    // objects so that it can show one in place of the other.
    saving->SetActive(false);
    sgs.LoadingPanelGO = loading.LoadingPanelGO;
    sgs.LoadingPanelSavingText = saving;
    sgs.LoadingText = loading.LoadingTextGO;
}

}  // namespace nl
