/*
 * Connects one BulletControl to the objects it works with at run time: the take button made on the
 * HUD, the sounds, the subtitle and the stores. With a gold part it also hands over the revolver
 * part to change and builds the announcement panel. Nothing is picked up or gilded here; these are
 * references for the behaviour to use later.
 */
#include "game/prefabs/PickupsPrefab.h"

#include <string>

#include "engine/audio/Clips.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/combat/BulletControl.h"
#include "game/combat/WeaponSystem.h"
#include "game/prefabs/ChapterShell.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PlayerRig.h"
#include "game/prefabs/PrefabUi.h"

namespace nl {

void PickupsPrefab::Wire(Scene& scene, const HudPrefab& hud, const ChapterShell& shell, const PlayerRig& rig,
                         WeaponSystem* revolver, BulletControl* pickups, int goldPart) {
    pickups->AmmoHand = hud.MakeHandButton(scene, "AmmoHand");
    pickups->AmmoHand->GetComponent<Button>()->Bind<BulletControl>(pickups, &BulletControl::AmmoTakeVoid, "AmmoTakeVoid");
    pickups->sesKaynak = rig.sound;
    pickups->BulletTakeItSound = Clips::Get("pickup");
    pickups->SublitleText = hud.subtitle;
    pickups->apps = shell.aps;
    pickups->apss = shell.apps;
    pickups->dns = shell.dns;
    pickups->gps = rig.gps;
    // Without a gold part the revolver and panel references stay untouched; leaving here also
    // keeps -1 from being turned into a huge index by the size_t cast below.
    if (goldPart < 0) return;
    if (revolver) {
        // A goldPart of 1, the grip, stores GunsRenderer[1]. With a null revolver these two
        // references are not set, yet the panel is still built.
        pickups->GunsRenderer = revolver->GunsRenderer[size_t(goldPart)];
        pickups->GunsMetarial = revolver->GunsMetarial[1];  // gold
    }
    // The gold part's announcement, closed by its button.
    pickups->WeaponGoldPanel = PrefabUi::Element(scene, "WeaponGoldPanel", hud.canvas, 0.5f, 0.5f, 0, 0, 1100, 460);
    PrefabUi::AddImage(pickups->WeaponGoldPanel, {0.08f, 0.06f, 0.02f, 0.95f});
    pickups->GoldWeapon = PrefabUi::Element(scene, "GoldWeapon", pickups->WeaponGoldPanel, 0.5f, 0.0f, 0, 90, 120, 120);
    PrefabUi::AddImage(pickups->GoldWeapon, {0.95f, 0.75f, 0.2f, 1}, "round");
    // Measured from the top of the 460 high panel, the round picture covers 30 to 150, this text
    // 170 to 330 and the button 345 to 435, so the three do not overlap.
    GameObject* goldText = PrefabUi::Element(scene, "WeaponGoldText", pickups->WeaponGoldPanel, 0.5f, 0.5f, 0, 20, 1000, 160);
    pickups->WeaponGoldText = PrefabUi::AddText(goldText, "", 44);
    Button* goldClose = PrefabUi::AddButton(scene, "WeaponGoldCloseButton", pickups->WeaponGoldPanel, 0.5f, 1.0f, 0, -70,
                                            260, 90, shell.dns, nullptr, "OK");
    goldClose->Bind<BulletControl>(pickups, &BulletControl::WeaponGoldPanelFalseVoid, "WeaponGoldPanelFalseVoid");
    pickups->WeaponGoldPanel->SetActive(false);
}

}  // namespace nl
