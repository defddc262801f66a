#include "game/progress/PassDoorsPref.h"

#include "engine/core/Settings.h"

namespace nl {

void PassDoorsPref::Awake() {
    if (delete_) settings().DeleteAll();
    Door320 = settings().GetInt("320", 0);
    Door203 = settings().GetInt("203", 0);
    Door303 = settings().GetInt("303", 0);
    Door023 = settings().GetInt("023", 0);
    Door032 = settings().GetInt("032", 0);
}

void PassDoorsPref::Update() {
    settings().SetInt("320", Door320);
    settings().SetInt("203", Door203);
    settings().SetInt("303", Door303);
    settings().SetInt("023", Door023);
    settings().SetInt("032", Door032);
}

}  // namespace nl
