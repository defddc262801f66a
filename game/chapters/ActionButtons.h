#pragma once
// A chapter's action buttons from one table: the zone whose reach shows the button, the
// button's name, where the chapter's behaviour keeps it, and the handler it runs.
//
//     static constexpr ActionButton<Home> kActions[] = {
//         {"Door1", "DoorToiletHand", &Home::DoorToiletHand, &Home::DoorToiletVoid, "DoorToiletVoid"},
//     };
//     auto buttons = BindActionButtons(scene, stage.hud, stage.level, home, kActions);
//
// Each button is made hidden in the HUD's action place in the look every action button
// has; the behaviour shows it while the reach of the hands is in the zone. A tag no zone
// of the level carries is a miss of the level (LevelBuilder::Built::misses).
#include <array>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/chapters/LevelBuilder.h"
#include "game/prefabs/HudPrefab.h"

namespace nl {

class Scene;

template <class B>
struct ActionButton {
    const char* zoneTag;
    const char* button;
    GameObject* B::*field;
    void (B::*handler)();
    const char* handlerName;
};

template <class B, size_t N>
std::array<Button*, N> BindActionButtons(Scene& scene, const HudPrefab& hud, const LevelBuilder::Built& level,
                                         B* behaviour, const ActionButton<B> (&rows)[N]) {
    std::array<Button*, N> made{};
    for (size_t i = 0; i < N; ++i) {
        const ActionButton<B>& r = rows[i];
        level.Zone(r.zoneTag);
        GameObject* o = hud.MakeHandButton(scene, r.button);
        behaviour->*r.field = o;
        made[i] = o->GetComponent<Button>();
        made[i]->Bind(behaviour, r.handler, r.handlerName);
    }
    return made;
}

}  // namespace nl
