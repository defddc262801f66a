#pragma once
// Captions beside the action button of the school's doors to other scenes: the yard's
// basement and back doors, Block A's Block B door, back door and stairs door.
#include "game/text/Msg.h"

namespace nl {

inline constexpr Msg kBasementDoorLabel{{"BASEMENT", "BODRUM", "ПОДВАЛ", "SÓTANO", "Keller", "Sous-sol", "地下室"}};
inline constexpr Msg kBackDoorEntryLabel{{"Back Door Entry", "Arka Kapı Giriş", "Вход через заднюю дверь",
                                          "Entrada por puerta trasera", "Hintertüreingang", "Entrée par la porte arrière",
                                          "后门入口"}};
inline constexpr Msg kBlockBDoorLabel{{"BLOCK B", "B BLOK", "БЛОК Б", "BLOQUE B", "BLOCK B", "BLOC B", "B 座"}};
inline constexpr Msg kBackDoorExitLabel{{"Back Door Exit", "Arka Kapı Çıkışı", "Задняя дверь, выход",
                                         "Salida por puerta trasera", "Ausgang durch die Hintertür",
                                         "Sortie par la porte arrière", "后门出口"}};
inline constexpr Msg kUpstairsLabel{{"Upstairs", "Üst Kat", "Би Верхний этаж", "Piso superior", "Nach oben", "À l'étage", "楼上"}};

}  // namespace nl
