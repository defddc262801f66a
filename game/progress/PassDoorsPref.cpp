#include "game/progress/PassDoorsPref.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<PassDoorsPref> kFields[] = {
    {"320", &PassDoorsPref::Door320, 0},
    {"203", &PassDoorsPref::Door203, 0},
    {"303", &PassDoorsPref::Door303, 0},
    {"023", &PassDoorsPref::Door023, 0},
    {"032", &PassDoorsPref::Door032, 0},
};

void PassDoorsPref::Awake() { LoadFields(*this, kFields, delete_); }

void PassDoorsPref::Update() { WriteFields(*this, kFields); }

void PassDoorsPref::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

}  // namespace nl
