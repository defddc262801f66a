#include "game/prefabs/SaveNoticePrefab.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Graphic.h"
#include "game/prefabs/PrefabUi.h"
#include "game/shell/SaveNotice.h"

namespace nl {

SaveNotice* SaveNoticePrefab::Build(Scene& scene, DilNumber* dns, bool inMenu) {
    static_assert(kSortOrder == PrefabUi::kNoticeLayer);
    GameObject* canvas = PrefabUi::MakeCanvas(scene, "SaveNoticeCanvas", kSortOrder);
    // The menu's bottom centre is clear of its web links in the corner; a chapter's top
    // centre lies between the health and the pause button.
    GameObject* o = inMenu ? PrefabUi::Element(scene, "SaveNoticeText", canvas, 0.5f, 1.0f, -60, -62, 1400, 110)
                           : PrefabUi::Element(scene, "SaveNoticeText", canvas, 0.5f, 0.0f, 0, 70, 1300, 110);
    Text* text = PrefabUi::AddText(o, "", 34);
    text->color = glm::vec4(0.95f, 0.62f, 0.45f, 1.0f);
    // Two notices at once (restored, and can't be saved) in the longer languages shrink to fit.
    text->bestFit = true;
    text->minFontSize = 20;
    auto* notice = canvas->AddComponent<SaveNotice>();
    notice->NoticeText = text;
    notice->dns = dns;
    notice->showStartNotices = inMenu;
    return notice;
}

}  // namespace nl
