#include "game/chapters/CarriedKeyIcon.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PrefabUi.h"

namespace nl {

CarriedKeyIcon CarriedKeyIcon::Build(Scene& scene, const HudPrefab& hud, const std::string& name,
                                     const std::string& captionName) {
    const glm::vec4 brass{0.85f, 0.7f, 0.3f, 1.0f};
    CarriedKeyIcon k;
    k.icon = PrefabUi::Element(scene, name, hud.itemIconPlace, 0.5f, 0.5f, 0, 0, 110, 110);
    PrefabUi::AddImage(k.icon, {0.05f, 0.05f, 0.05f, 0.6f}, "rounded", false);
    // The bow, the shank and the bit: a key at a glance, not a coin.
    PrefabUi::AddImage(PrefabUi::Element(scene, "Bow", k.icon, 0.5f, 0.5f, -22, 0, 40, 40), brass, "ring", false);
    PrefabUi::AddImage(PrefabUi::Element(scene, "Shank", k.icon, 0.5f, 0.5f, 14, 0, 48, 10), brass, {}, false);
    PrefabUi::AddImage(PrefabUi::Element(scene, "Bit", k.icon, 0.5f, 0.5f, 30, 10, 10, 16), brass, {}, false);
    // Left-aligned from just right of the plate; 700 units hold "Umkleideraumschlüssel von
    // Block B" on one line, and the stick's area lies below it.
    k.caption = PrefabUi::Label(scene, captionName, k.icon, {0.5f, 0.5f, 420, 0, 700, 80}, "", 34);
    k.caption->alignment = TextAlign::MiddleLeft;
    k.icon->SetActive(false);
    return k;
}

}  // namespace nl
