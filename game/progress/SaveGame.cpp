#include "game/progress/SaveGame.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<SaveGame> kFields[] = {
    {"esp", &SaveGame::ExitorSavePoz, 0},
    {"absp", &SaveGame::ABlockSavePoz, 0},
    {"bspp", &SaveGame::BasementSavePoz, 0},
};

void SaveGame::Awake() { LoadFields(*this, kFields, delete_); }

void SaveGame::FixedUpdate() { WriteFields(*this, kFields); }

void SaveGame::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

}  // namespace nl
