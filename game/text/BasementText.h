#pragma once
// The basement's texts: the caption of the door up to its second part, the locked door,
// the vent it refuses after the second part, and the caption of the carried locker key.
#include "game/text/Msg.h"

namespace nl {

inline constexpr Msg kBasement2Label{{"Basement 2nd part", "Bodrum 2. bölüm", "Подвал 2-я часть", "Sótano 2ª parte",
                                      "Keller 2. Teil", "Sous-sol 2ème partie", "地下室第二部分"}};
inline constexpr Msg kBasementLocked{{"Locked", "Kilitli", "Locked", "La puerta está cerrada", "Die Tür ist verschlossen",
                                      "La porte est verrouillée", "门被锁了"}};
inline constexpr Msg kVentRefused{{"I'll never go into that vent again", "O havalandırmanın içine bir daha asla girmem",
                                   "Я больше никогда не пойду в это вентиляционное отверстие",
                                   "Nunca volveré a entrar en ese respiradero.",
                                   "Ich würde niemals durch diese Lüftungsöffnung hineingehen.",
                                   "Je n'entrerai plus jamais dans cette bouche d'aération", "我再也不会进入那个通风口了"}};
inline constexpr Msg kLockerKeyCaption{{"Locker room key of block B", "B bloğunun soyunma odası anahtarı",
                                        "Ключ от раздевалки блока Б", "Llave del vestuario del bloque B",
                                        "Umkleideraumschlüssel von Block B", "Clé des vestiaires du bloc B", "B区更衣室钥匙"}};

}  // namespace nl
