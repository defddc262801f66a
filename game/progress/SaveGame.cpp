#include "game/progress/SaveGame.h"

#include "engine/core/Settings.h"

namespace nl {

void SaveGame::Awake() {
    if (delete_) settings().DeleteAll();
    ExitorSavePoz = settings().GetInt("esp", 0);
    ABlockSavePoz = settings().GetInt("absp", 0);
    BasementSavePoz = settings().GetInt("bspp", 0);
}

void SaveGame::FixedUpdate() {
    settings().SetInt("esp", ExitorSavePoz);
    settings().SetInt("absp", ABlockSavePoz);
    settings().SetInt("bspp", BasementSavePoz);
}

}  // namespace nl
