/*
 * One table ties the health to its stored key; loading, the write on every Update and the New Game
 * reset all go through it.
 */
#include "game/player/PlayerPrefHealt.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<PlayerPrefHealt> kFields[] = {
    {"phs", &PlayerPrefHealt::PlayerHealt, 100, NewGameReset::Both, {}, 0, 100},
};

void PlayerPrefHealt::Awake() { LoadFields(*this, kFields, delete_); }

void PlayerPrefHealt::Update() { WriteFields(*this, kFields); }

void PlayerPrefHealt::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

}  // namespace nl
