#include "game/chapters/CarriedKeyIcon.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PrefabUi.h"

namespace nl {

CarriedKeyIcon CarriedKeyIcon::Build(Scene& scene, const HudPrefab& hud, const std::string& name,
                                     const std::string& captionName) {
    CarriedKeyIcon k;
    k.icon = PrefabUi::Element(scene, name, hud.itemIconPlace, 0.5f, 0.5f, 0, 0, 110, 110);
    // The bow, the shank and the bits on the item place's dark plate: a key at a glance.
    PrefabUi::AddImage(k.icon, glm::vec4(1.0f), "item_key", false);
    // Left-aligned from just right of the plate; 700 units hold "Umkleideraumschlüssel von
    // Block B" on one line, and the stick's area lies below it.
    k.caption = PrefabUi::Label(scene, captionName, k.icon, {0.5f, 0.5f, 420, 0, 700, 80}, "", 34);
    k.caption->alignment = TextAlign::MiddleLeft;
    k.icon->SetActive(false);
    return k;
}

}  // namespace nl
