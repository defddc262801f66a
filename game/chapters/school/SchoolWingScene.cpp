#include "game/chapters/school/SchoolWingScene.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/chapters/ChapterStage.h"
#include "game/chapters/school/PassageDoor.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/meta/Basarimlar.h"
#include "game/meta/PageScript.h"
#include "game/player/CharacterControl.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/prefabs/ChapterShell.h"
#include "game/prefabs/HintPanelPrefab.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PagesPrefab.h"
#include "game/prefabs/PrefabUi.h"
#include "game/prefabs/SavePointPrefab.h"
#include "game/progress/AblockPosition.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/BasementPosition.h"
#include "game/progress/BasementPref2.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorPosition.h"
#include "game/progress/UpstaiePosition.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/progress/PassDoorsPref.h"
#include "game/progress/SaveGame.h"
#include "game/shell/LoadingPanel.h"
#include "game/text/DoorLabelText.h"
#include "game/text/StandInText.h"

namespace nl {

namespace {

// The part of the school plan each chapter stands in (game/chapters/SCHOOL_PLAN.md).
const char* LevelOf(Chapter c) {
    switch (c) {
        case Chapter::BBlock: return "school/bblock";
        case Chapter::Upstair: return "school/upstair";
        default: return "school";
    }
}

// Holds references to what Build has made, so it must not outlive that call; a door copies what it
// needs out of it.
struct Wing {
    Scene& scene;
    ChapterShell& shell;
    const LevelBuilder::Built& level;
    HudPrefab& hud;
    PlayerRig& rig;
    Basarimlar* bs;
    PageScript* ps;
    std::vector<Behaviour*> positioners;  // switched on with the stores when a door is used

    // Every store of the chapter, as an exit routine switches them on for its last second.
    std::vector<Behaviour*> Stores() const {
        // Null entries may stand in this list, since PassIE tests each one before switching it on.
        std::vector<Behaviour*> v{shell.sgs,  shell.efdps, shell.abps, shell.cps, shell.bbps, shell.pdps,
                                  shell.bps,  shell.bp2s,  shell.aps,  shell.apps, shell.gpp, shell.php,
                                  shell.ms,   bs,          ps};
        v.insert(v.end(), positioners.begin(), positioners.end());
        return v;
    }

    // A door to another scene through the level's zone tagged `tag`.
    void Passage(const std::string& tag, const char* to, std::vector<PassageDoor::FlagValue> flags,
                 const Msg* label = nullptr) {
        // Zones are found by prefix: the tag "Basement2ToBasement" looks for
        // "ZoneBasement2ToBasement". If the level has no such zone, neither door nor button is
        // made.
        GameObject* zone = level.Get("Zone" + tag);
        if (!zone) return;
        auto* door = zone->AddComponent<PassageDoor>();
        door->Hand = hud.MakeHandButton(scene, tag + "Hand");
        door->Hand->GetComponent<Button>()->Bind(door, &PassageDoor::PassVoid, "PassVoid");
        door->LoadingPanelGO = shell.loading->LoadingPanelGO;
        door->scene = to;
        // The list is taken at this moment, so a positioner added to the Wing later would not
        // reach this door.
        door->stores = Stores();
        // Each flag is a raw pointer kept until the door is used, so the store it points into has
        // to live as long as the door.
        door->flags = std::move(flags);
        door->ActionText = hud.actionLabel;
        door->label = label;
        door->dns = shell.dns;
    }

    void SavePoint(SavePointPrefab::Which which) {
        SaveGame& s = *shell.sgs;
        s.bs = bs;
        s.ps = ps;
        s.css = rig.cc;
        GameObject* spot = level.Get("SaveSpot");
        glm::vec3 feet = spot ? spot->transform.position() : rig.player->transform.position() - glm::vec3(0, 1, 0);
        float yaw = spot ? spot->transform.localEulerAngles().y : 0.0f;
        SavePointPrefab::Build(scene, s, hud, *shell.loading, which, feet, yaw);
    }
};

}  // namespace

void SchoolWingScene::Build(Scene& scene, Chapter chapter) {
    ChapterStage stage = ChapterStage::Build(scene, chapter, LevelOf(chapter), {2.0f, 0.0f, 3.0f}, 90.0f);
    ChapterShell& shell = stage.shell;
    const LevelBuilder::Built& level = stage.level;
    HudPrefab& hud = stage.hud;
    // The chapter's two pages lie in its level (none in the chapters without pages).
    PagesPrefab built =
        PagesPrefab::Build(scene, shell, hud, stage.pause, stage.rig.actionCol, {level.Find("Page0"), level.Find("Page1")});
    HintPanelPrefab::BuildGeneral(scene, hud, shell);
    stage.Unarmed();  // nothing to fight or pick up here yet

    // The sign that the chapter's own story is still to come.
    // On a layer under the HUD's, so the pause menu and the achievements list cover it.
    GameObject* signLayer = PrefabUi::MakeCanvas(scene, "ChapterToComeCanvas", PrefabUi::kStandInLayer);
    GameObject* sign = PrefabUi::Element(scene, "ChapterToComeSign", signLayer, 0.5f, 0.0f, 0, 60, 900, 70);
    PrefabUi::AddImage(sign, glm::vec4(0.05f, 0.05f, 0.05f, 0.6f))->raycastTarget = false;
    GameObject* signText = PrefabUi::Element(scene, "ChapterToComeText", sign, 0.5f, 0.5f, 0, 0, 880, 60);
    Text* t = PrefabUi::AddText(signText, std::string(kChapterToCome[Lang::English]), 38);
    PrefabUi::Translate(signText, t, shell.dns, kChapterToCome);

    Wing w{scene, shell, level, hud, stage.rig, stage.achievements.basarimlar, built.pageScript,
           {shell.abposis, shell.exitorPosition, shell.upstaiePosition}};
    SaveGame* sgs = shell.sgs;
    ExitorFrontDoorPrefab* ef = shell.efdps;
    BasementPosition* bp = shell.bps;
    switch (chapter) {
            break;
        default: break;
    }
}

}  // namespace nl
