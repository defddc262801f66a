/*
 * Supplies the words shown in Block B as ready-made constants, each with one string per language
 * in a fixed order, so the code that shows them only has to select a language. The cameraman's
 * lines carry their speaker's name inside the string, while labels, icon names and remarks have
 * none. The nested namespace matters because ExitorText uses some of the same names, and kNeedKey
 * has different words there. Code that opens both namespaces with using directives must still
 * qualify those names, or the compiler reports them as ambiguous.
 */
#pragma once
// Block B's captions, remarks and the cameraman's lines, in the game's seven languages
// (English, Turkish, Russian, Spanish, German, French, Chinese). In the Block A label the
// letter А of the Spanish, German, French and Chinese texts is the Cyrillic one.
#include "game/text/Msg.h"

namespace nl::BBlockText {

// ExitorText::kBasementKeyIcon holds the same seven strings as a separate constant. A new wording
// for this key has to be entered in both, or the icon's name will differ between the two sets of
// texts.
inline constexpr Msg kBasementKeyIcon{{"Basement key", "Bodrum anahtarı", "ключ от подвала", "llave del sótano",
                                       "Kellerschlüssel", "clé du sous-sol", "地下室钥匙"}};

inline constexpr Msg kKeycardIcon{{"Upstair Keycard", "Üst Kat Anahtar Kartı", "Ключ-карта от верхнего этажа",
                                   "Tarjeta de acceso al piso de arriba", "Schlüsselkarte im Obergeschoss",
                                   "Carte-clé à l'étage", "楼上钥匙卡"}};

// The speaker's name and the semicolon after it are part of each string and are translated with
// it, so code cannot find the cameraman's lines by looking for one fixed prefix. The Turkish
// string ends in a space, as it does in kWhatTheHeck, which counts in a comparison or a length.
inline constexpr Msg kWhatWasThatSound{{"CAMERAMAN; what was that sound", "KAMERAMAN; O ses neydi lan öyle ",
                                        "ОПЕРАТОР; что это был за звук", "CAMARÓGRAFO; ¿Qué fue ese sonido?",
                                        "KAMERAMANN; Was war das für ein Geräusch?", "CAMERAMAN; quel était ce son",
                                        "摄影师; 那是什么声音"}};

inline constexpr Msg kDidYouHear{{"CAMERAMAN; Carl, did you hear the sound?", "KAMERAMAN; Carl duydun mu sesi?",
                                  "ОПЕРАТОР; Карл, ты слышал звук?", "CAMARÓGRAFO; Carl, ¿escuchaste el sonido?",
                                  "KAMERAMANN; Carl, hast du das Geräusch gehört?",
                                  "CAMERAMAN; Carl, as-tu entendu le son ?", "摄影师; 卡尔，你听到声音了吗？"}};

inline constexpr Msg kAreYouThere{{"CAMERAMAN; Carl are you there?", "KAMERAMAN; Carl oradamısın ?",
                                   "ОПЕРАТОР; Карл, ты здесь?", "CAMARÓGRAFO; Carl ¿estás ahí?",
                                   "KAMERAMANN; Carl, bist du da?", "CAMERAMAN; Carl, tu es là ?",
                                   "摄影师; 卡尔你在吗？"}};

inline constexpr Msg kWhatTheHeck{{"CAMERAMAN; what the heck", "KAMERAMAN; O ne lan öyle ",
                                   "ОПЕРАТОР; Что за чертовщина", "CAMARÓGRAFO; Qué demonios es esto",
                                   "KAMERAMANN; Was zum Teufel ist das?", "CAMERAMAN; Qu'est-ce que c'est que ça",
                                   "摄影师; 这他妈是什么"}};

// English and Turkish name the cameraman as the one who took the key, while the other five speak
// of a boy in the video. The texts agree on what the player must do, which is to find him.
inline constexpr Msg kCameramanTookKey{{
    "The cameraman took the basement key, I need to find it",
    "Bodrum anahtarını kameraman aldı, onu bulmam lazım",
    "На видео мальчик взял ключ от подвала, мне нужно его найти",
    "En el video el niño tomó la llave del sótano, necesito encontrarlo",
    "Im Video hat der Junge den Schlüssel zum Keller genommen, ich muss ihn finden",
    "Dans la vidéo, le garçon a pris la clé de la cave, je dois le retrouver",
    "视频中，男孩拿走了地下室的钥匙，我必须找到他"}};

inline constexpr Msg kSameVoice{{"Damn it's the same voice as in the video", "Lanet olsun videodaki sesin aynısı",
                                 "Блин, это тот же голос, что и на видео", "Joder, es la misma voz que en el vídeo.",
                                 "Verdammt, es ist die gleiche Stimme wie im Video",
                                 "Putain c'est la même voix que dans la vidéo", "妈的，和视频里的声音是一样的"}};

inline constexpr Msg kDressingLabel{{"MEN'S Dressing Room", "ERKEK Giyinme Odası", "МУЖСКАЯ ГАРДЕРОБНАЯ",
                                     "Vestidor de HOMBRES", "Herren-Umkleidekabine", "Vestiaire HOMMES", "男士更衣室"}};

inline constexpr Msg kBlockALabel{{"BLOCK A", "A BLOK", "БЛОК А", "BLOQUE \u0410", "BLOCK \u0410", "BLOC \u0410",
                                   "\u0410 座"}};

inline constexpr Msg kDoorLocked{{"No way, No way, the door is locked", "Olamaz olmaz, kapı kilitlenmiş",
                                  "Нет-нет-нет, дверь заперта.", "No no no, la puerta está cerrada",
                                  "Nein, nein, nein, die Tür ist verschlossen",
                                  "Non non non, la porte est verrouillée", "不不不，门锁着"}};

inline constexpr Msg kNeedKey{{"Locked, need key", "Kilitli, anahtar lazım", "Закрыто, нужен ключ",
                               "Bloqueado, necesito llave", "Verschlossen, Schlüssel nötig", "Fermé, besoin d'une clé",
                               "锁了，需要钥匙"}};

// The same seven strings also stand in ExitorText::kLockerKeyIcon and in kLockerKeyCaption, so
// renaming this key means editing three constants.
inline constexpr Msg kLockerKeyIcon{{"Locker room key of block B", "B bloğunun soyunma odası anahtarı",
                                     "Ключ от раздевалки блока Б", "Llave del vestuario del bloque B",
                                     "Umkleideraumschlüssel von Block B", "Clé des vestiaires du bloc B",
                                     "B区更衣室钥匙"}};

}  // namespace nl::BBlockText
