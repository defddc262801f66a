/*
 * Two fixed remarks for the two outcomes of reaching for a medkit, refused or taken, each in seven
 * languages in the same order.
 */
#pragma once
// Remarks about medkits, shown on the subtitle line.
#include "game/text/Msg.h"

namespace nl {

// The limit of 1 is written into every translation, in French as a word, so changing the limit
// means editing all seven.
inline constexpr Msg kMedkitCannotCarryMore{{"I cannot take more than 1 medkit", "1 den fazla medkit alamam",
                                             "Я не могу взять более 1 аптечки", "No puedo llevar más de 1 botiquín",
                                             "Ich kann nicht mehr als 1 Medikamentenset mitnehmen",
                                             "Je ne peux pas prendre plus d'un kit médical", "我不能携带超过 1 个医疗包"}};

inline constexpr Msg kMedkitTaken{{"I bought 1 Medkit", "1 Adet Medkit aldım", "Я купил 1 аптечку", "Compré 1 botiquín",
                                   "Ich habe 1 Medkit gekauft", "J'ai acheté 1 Medkit", "我买了 1 个医疗包"}};

}  // namespace nl
