#include "game/progress/SaveGame.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<SaveGame> kFields[] = {
    Flag("esp", &SaveGame::ExitorSavePoz),
    Flag("absp", &SaveGame::ABlockSavePoz),
    Flag("bspp", &SaveGame::BasementSavePoz),
};

void SaveGame::Awake() { LoadFields(*this, kFields, delete_); }

void SaveGame::FixedUpdate() { WriteFields(*this, kFields); }

void SaveGame::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

}  // namespace nl
