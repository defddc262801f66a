/*
 * A table of constants with no logic: each message holds one text in seven languages, in the fixed
 * order English, Turkish, Russian, Spanish, German, French, Chinese. The position alone decides
 * the language, so a text left out or swapped would show players the wrong one. DilNumber picks
 * the text to show, as it does for the menu's messages. Being inline constexpr, the messages are
 * built at compile time and each is a single object shared by all source files that include the
 * header.
 */
#pragma once
// Block A's labels, icon captions, remarks and lines.
#include "game/text/DoorLabelText.h"
#include "game/text/Msg.h"

namespace nl::AblockText {

// The room's name is written out again inside kJanitorKeyIcon, not joined in from here, so
// renaming the room means changing both messages in each language.
inline constexpr Msg kJanitorLabel{{"Janitor's Room", "Hademe Odası", "Комната дворника", "cuarto de limpieza",
                                    "Zimmer des Hausmeisters", "Salle de nettoyage", "清洁工的房间"}};
inline constexpr Msg kClassLabel{{"Geography Class", "Coğrafya Sınıfı", "Класс географии", "Clase de geografia",
                                  "Geographie Unterricht", "Cours de géographie", "地理课"}};
// The doors to other scenes: their captions are kept with the yard's in DoorLabelText.h.
inline constexpr const Msg& kBlockBLabel = kBlockBDoorLabel;
// A reference binds to the shared message without copying it, so a caption changed in
// DoorLabelText.h changes here as well.
inline constexpr const Msg& kBackExitLabel = kBackDoorExitLabel;
// The nl:: is needed: the new name is already in scope inside its own initializer, so a bare
// kUpstairsLabel would bind the reference to itself.
inline constexpr const Msg& kUpstairsLabel = nl::kUpstairsLabel;

// Names no room, so the one text fits whichever door is locked.
inline constexpr Msg kNeedKey{{"Locked, need key", "Kilitli, anahtar lazım", "Закрыто, нужен ключ",
                               "Bloqueado, necesito llave", "Verschlossen, Schlüssel nötig", "Fermé, besoin d'une clé",
                               "锁了，需要钥匙"}};
// Uses the same word for the password in each language as kPasswordWall (Şifre, Пароль, Passwort),
// so the player can connect the two; change them together.
inline constexpr Msg kNeedCode{{"I need to enter the password", "Şifreyi girmem lazım", "мне нужно ввести пароль",
                                "necesito ingresar la contraseña", "Ich muss das Passwort eingeben",
                                "je dois entrer le mot de passe", "我需要输入密码"}};
inline constexpr Msg kJanitorKeyIcon{{"Key to the Janitor's Room", "Hademe Odasının Anahtarı",
                                      "Ключ от комнаты дворника", "llave para la sala de limpieza",
                                      "Zimmerschlüssel des Hausmeisters", "Clé de la salle de nettoyage",
                                      "清洁工房间钥匙"}};
// The Russian caption is this game's own wording.
inline constexpr Msg kClassKeyIcon{{"Key to Geography Class", "Coğrafya Sınıfının Anahtarı", "Ключ от класса географии",
                                    "Clave para la clase de geografía", "Schlüssel zum Geographieunterricht",
                                    "Clé du cours de géographie", "地理课重点"}};
inline constexpr Msg kTapeIcon{{"TAPE", "KASET", "Кассеты", "Cinta", "Band", "Ruban adhésif", "磁带"}};
// A full sentence in the first person, where kTapeIcon is a bare caption; the two can't stand in
// for each other.
inline constexpr Msg kNeedTape{{"I think I need a tape.", "Sanırım bir kaset lazım", "Думаю, мне нужна кассета.",
                                "Creo que necesito un reproductor de casetes.", "Ich glaube, ich brauche ein Band.",
                                "Je pense que j'ai besoin d'une cassette.", "我想我需要一盘磁带。"}};
inline constexpr Msg kBasementKeyIcon{{"Basement key", "Bodrum anahtarı", "ключ от подвала", "llave del sótano",
                                       "Kellerschlüssel", "clé du sous-sol", "地下室钥匙"}};
inline constexpr Msg kNeedKeycard{{"I need a key card", "Anahtar kartına ihtiyacım var", "мне нужен ключ-карта",
                                   "necesito una tarjeta llave", "Ich brauche eine Schlüsselkarte",
                                   "J'ai besoin d'une carte-clé", "我需要一张钥匙卡"}};
// Says the card has to be used, where kNeedKeycard says one is needed; swapping them would mislead
// a player who already holds it. KeyCard stays in Latin letters except in the Chinese text.
inline constexpr Msg kUseKeycard{{"I have to use KeyCard to open the door",
                                  "Kapıyı açabilmem için KeyCard kullanmalıyımr",
                                  "Мне нужно использовать KeyCard, чтобы открыть дверь",
                                  "Tengo que usar KeyCard para abrir la puerta.", "Ich muss die Tür mit der KeyCard öffnen",
                                  "Je dois utiliser la KeyCard pour ouvrir la porte", "我必须使用钥匙卡才能开门"}};
// Spells out block B in its own words and does not read kBlockBLabel, so a renamed block has to be
// changed here too.
inline constexpr Msg kLockerKeyIcon{{"Locker room key of block B", "B bloğunun soyunma odası anahtarı",
                                     "Ключ от раздевалки блока Б", "Llave del vestuario del bloque B",
                                     "Umkleideraumschlüssel von Block B", "Clé des vestiaires du bloc B", "B区更衣室钥匙"}};
inline constexpr Msg kKeycardIcon{{"Upstair Keycard", "Üst Kat Anahtar Kartı", "Ключ-карта от верхнего этажа",
                                   "Tarjeta de acceso al piso de arriba", "Schlüsselkarte im Obergeschoss",
                                   "Carte-clé à l'étage", "楼上钥匙卡"}};
inline constexpr Msg kPasswordWall{{"Password", "Şifre", "Пароль", "Contraseña", "Passwort", "Mot de passe", "密码"}};
inline constexpr Msg kWhatWasThat{{"What was that thing, I need to find my daughter fast",
                                   "O şey neydi öyle, hızlı bir şekilde kızımı bulmam gerekiyor",
                                   "Что это была за штука, мне нужно быстро найти дочь",
                                   "¿Qué fue esa cosa? Necesito encontrar a mi hija rápido.",
                                   "Was war das für ein Ding, ich muss schnell meine Tochter finden",
                                   "C'était quoi ce truc, je dois retrouver ma fille de toute urgence.",
                                   "那是什么东西，我急需找到我的女儿。"}};
// The translations use the informal singular (takip et, следуй, sígueme, Folge, suis), to match
// the friendly address; a new language should keep that tone.
inline constexpr Msg kFollowMe{{"follow me bro", "Beni takip et kanka", "следуй за мной братан", "sígueme hermano",
                                "Folge mir, Bruder", "suis moi frère", "跟我来兄弟"}};
inline constexpr Msg kPeTeacher{
    {"Remember the PE teacher 'Typhoon'? He was a total scumbag, always on guard in this corridor.",
     "Beden eğitim öğretmeni 'Tayfun' u hatırlıyor musun? Her zaman bu koridorda tetikte olan bir pislikti.",
     "Помните учителя физкультуры «Тайфун»? Он был полным отморозком, всегда на страже в этом коридоре.",
     "¿Recuerdas al profesor de educación física 'Tifón'? Era un cabrón total, siempre en guardia en este corredor.",
     "Erinnern Sie sich an den Sportlehrer „Typhoon“? Er war ein totaler Drecksack, der in diesem Korridor immer auf "
     "der Hut war.",
     "Vous vous souvenez du professeur d'éducation physique 'Typhoon'\u00a0? C'était un vrai salaud, toujours de garde "
     "dans ce couloir.",
     "还记得体育老师“台风”吗？他就是一个彻头彻尾的渣男，时刻警惕着这个走廊。"}};

}  // namespace nl::AblockText
