/*
 * Prepares the pieces a chapter plays its cut scenes with, without starting any. Rigs come from
 * the caller and only gain components or settings, while the letterbox is built from nothing. The
 * chapter then shows the rig or panel and drives it through the returned animator.
 */
#include "game/prefabs/CutSceneRig.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PathDriver.h"
#include "engine/anim/TransformTrack.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/prefabs/PrefabUi.h"

namespace nl {

Animator* CutSceneRig::Path(GameObject* rig, const char* param, const TransformTrack& path) {
    if (!rig) return nullptr;
    auto* a = rig->AddComponent<Animator>();
    auto* d = rig->AddComponent<PathDriver>();
    d->animator = a;
    d->parameter = param;
    d->source = PathDriver::Source::Bool;
    d->path = path;
    return a;
}

Camera* CutSceneRig::CameraOf(GameObject* rig) { return rig ? rig->GetComponentInChildren<Camera>() : nullptr; }

GameObject* CutSceneRig::ReadyCamera(GameObject* rig) {
    if (Camera* c = CameraOf(rig)) {
        // Enabled now, yet it renders nothing until the rig is shown, since the rig is hidden just
        // below.
        c->enabled = true;
        c->depth = 2.0f;
    }
    Show(rig, false);
    return rig;
}

Animator* CutSceneRig::Letterbox(Scene& scene, GameObject* parent, const std::string& name) {
    GameObject* panel = PrefabUi::Fill(scene, name, parent);
    GameObject* top = PrefabUi::Element(scene, "BarTop", panel, {0.5f, 0.0f, 0, 70, 1920, 140});
    GameObject* bottom = PrefabUi::Element(scene, "BarBottom", panel, {0.5f, 1.0f, 0, -70, 1920, 140});
    // Edge to edge on every screen's width (a phone's 19.5:9 is wider than the canvas's 16:9).
    for (GameObject* bar : {top, bottom}) {
        auto* rt = bar->GetComponent<RectTransform>();
        rt->anchorMin.x = 0.0f;
        rt->anchorMax.x = 1.0f;
        // With the anchors at both edges, the width is the parent's plus this value, so the 1920
        // given above would be added on top of the full width.
        rt->sizeDelta.x = 0.0f;
    }
    PrefabUi::AddImage(top, glm::vec4(0, 0, 0, 1), {}, false);
    PrefabUi::AddImage(bottom, glm::vec4(0, 0, 0, 1), {}, false);
    auto* anim = panel->AddComponent<Animator>();
    panel->SetActive(false);
    return anim;
}

}  // namespace nl
