#include "game/player/PlayerPrefHealt.h"

#include "engine/core/Settings.h"

namespace nl {

void PlayerPrefHealt::Awake() {
    if (delete_) settings().DeleteAll();
    PlayerHealt = settings().GetInt("phs", 100);
}

void PlayerPrefHealt::Update() { settings().SetInt("phs", PlayerHealt); }

}  // namespace nl
