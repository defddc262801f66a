#include "game/prefabs/ViewfinderPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/prefabs/PrefabUi.h"

namespace nl {

namespace {

constexpr glm::vec4 kInk{0.92f, 0.92f, 0.88f, 0.9f};
constexpr glm::vec4 kRec{0.95f, 0.12f, 0.1f, 1.0f};
// The brackets hug the screen's edges: the HUD's corner controls (health, pause, the
// stick, the fire button) begin further in than kInset + kArm across and kInset + kBar down.
constexpr float kInset = 14, kArm = 110, kBar = 8;

}  // namespace

GameObject* ViewfinderPrefab::Build(Scene& scene, GameObject* canvas, const std::string& name) {
    GameObject* v = PrefabUi::Fill(scene, name, canvas);
    for (float ax : {0.0f, 1.0f})
        for (float ay : {0.0f, 1.0f}) {
            const float sx = ax == 0 ? 1.0f : -1.0f, sy = ay == 0 ? 1.0f : -1.0f;
            const float along = kInset + kArm / 2, across = kInset + kBar / 2;
            PrefabUi::AddImage(PrefabUi::Element(scene, "Bracket", v, ax, ay, sx * along, sy * across, kArm, kBar), kInk,
                               {}, false);
            PrefabUi::AddImage(PrefabUi::Element(scene, "Bracket", v, ax, ay, sx * across, sy * along, kBar, kArm), kInk,
                               {}, false);
        }
    // Below the pause button, above the action button's label and the weapon switch.
    PrefabUi::AddImage(PrefabUi::Element(scene, "RecDot", v, 1, 0, -230, 200, 30, 30), kRec, "round", false);
    Text* rec = PrefabUi::Label(scene, "RecText", v, {1, 0, -140, 200, 140, 60}, "REC", 44, kRec);
    rec->bold = true;
    v->SetActive(false);
    return v;
}

}  // namespace nl
