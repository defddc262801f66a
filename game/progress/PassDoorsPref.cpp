#include "game/progress/PassDoorsPref.h"

#include "game/progress/StoreField.h"

namespace nl {

static constexpr StoreField<PassDoorsPref> kFields[] = {
    Flag("320", &PassDoorsPref::Door320),
    Flag("203", &PassDoorsPref::Door203),
    Flag("303", &PassDoorsPref::Door303),
    Flag("023", &PassDoorsPref::Door023),
    Flag("032", &PassDoorsPref::Door032),
};

void PassDoorsPref::Awake() { LoadFields(*this, kFields, delete_); }

void PassDoorsPref::Update() { WriteFields(*this, kFields); }

void PassDoorsPref::NewGame(bool plus) { ResetFields(*this, kFields, plus); }

}  // namespace nl
