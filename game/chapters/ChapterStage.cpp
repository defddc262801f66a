/*
 * Assembles a chapter's opening in order of need: the shell's stores and the HUD come first,
 * because the menus, the rig and the weapons are built from them. Unarmed and OnContinue then
 * adjust the finished stage.
 */
#include "game/chapters/ChapterStage.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/combat/GunsPrefaps.h"
#include "game/prefabs/ControlsCard.h"
#include "game/shell/LoadingPanel.h"

namespace nl {

ChapterStage ChapterStage::Build(Scene& scene, Chapter chapter, std::string_view levelName, glm::vec3 fallbackFeet,
                                 float fallbackYaw) {
    ChapterStage s;
    s.shell = ChapterShell::Build(scene, chapter);
    s.level = LevelBuilder::BuildEmbedded(scene, levelName);
    s.hud = HudPrefab::Build(scene);
    s.pause = PauseMenuPrefab::Build(scene, s.hud.canvas, s.shell.dns, {});
    s.achievements = AchievementsPrefab::Build(scene, s.hud.canvas, s.shell.dns, &s.pause);
    if (s.pause.controlsButton)
        s.pause.controlsButton->Bind(ControlsCard::Build(scene, s.shell.dns, false), &ControlsCard::Open, "Open");
    s.feet = fallbackFeet;
    s.yaw = fallbackYaw;
    // Get records a missing start as a miss, and for a level from the folder it can throw
    // RebuildScene; otherwise the fallback stands.
    if (GameObject* start = s.level.Get("PlayerStart")) {
        s.feet = start->transform.position();
        s.yaw = start->transform.localEulerAngles().y;
    }
    s.rig = PlayerRig::Build(scene, s.shell, s.hud, s.feet, s.yaw, &s.pause);
    s.weapons = WeaponsPrefab::Build(scene, s.shell, s.hud, s.rig, s.achievements.basarimlar);
    return s;
}

void ChapterStage::Unarmed() const {
    if (GunsPrefaps* g = rig.gps) {
        for (GameObject** set : {&g->BaseballBateFPS, &g->RevolverFPS, &g->SawoffFPS, &g->BaseballBateFireButton,
                                 &g->RevolverFireButton, &g->SawoffFireButton, &g->RevolverReloadButton,
                                 &g->SawoffReloadButton, &g->MermiPanel}) {
            // Hide before clearing, since the object is reached through this field.
            Show(*set, false);
            *set = nullptr;  // nothing for the record's start routine to show
        }
    }
    Show(hud.baseballFireButton, false);
    Show(hud.weaponSwitchButton, false);
}

void ChapterStage::OnContinue(std::function<void()> then) const {
    // Without the panel, its continue button or a Button on it, `then` never runs.
    if (!shell.loading || !shell.loading->ClicktoContineButton) return;
    auto* cont = shell.loading->ClicktoContineButton->GetComponent<Button>();
    if (!cont) return;
    // The present handler is copied before it is replaced, so calls stack: OnContinue(a) and then
    // OnContinue(b) run the uncovering, a, b.
    cont->onClick = [uncover = cont->onClick, then = std::move(then)] {
        if (uncover) uncover();
        if (then) then();
    };
}

}  // namespace nl
