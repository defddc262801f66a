/*
 * Holds the fixed wording for the second basement's errand: find a gas can, fill it, feed the
 * generator and so get power for the door. The constants keep no state and do not decide when they
 * appear; the calling code must match each line to the player's progress. Noun phrases serve as
 * captions and first-person sentences as the father's speech, and several names differ only
 * slightly between the two. The nested namespace keeps short names such as kLockerKey apart from
 * those directly in nl.
 */
#pragma once
// The second basement's texts: the quit door's caption, the carried items' captions and the
// father's lines when a step comes before its time.
#include "game/text/Msg.h"

namespace nl::Basement2Text {

// Counterpart of kBasement2Label: this one names the first part, the place the door leads to, and
// not the part the player is standing in.
inline constexpr Msg kBasement1Label{{"Basement 1st part", "Bodrum 1. bölüm", "Подвал 1-я часть", "Sótano 1ª parte",
                                      "Keller 1. Teil", "Sous-sol 1ème partie", "地下室第一部分"}};
inline constexpr Msg kLockerKey{{"Block B, Locker room key", "B Blok, Soyunma odası anahtar", "Блок Б, ключ от раздевалки.",
                                 "Bloque B, llave del vestuario.", "Block B, Umkleideraumschlüssel",
                                 "Bloc B, clé du vestiaire", "B座更衣室钥匙"}};
// The caption names the object alone, whereas kTookEmptyCan is the full sentence about picking it
// up. Swapping the two still compiles, as both are a Msg.
inline constexpr Msg kEmptyCan{{"Empty Can", "Boş teneke", "Пустая банка", "Lata vacia", "Leere Dose", "Cannette vide",
                                "空罐"}};
inline constexpr Msg kTookEmptyCan{{"I took the empty gas can.", "Boş benzin bidonunu aldım.",
                                    "Я взял пустую канистру из-под бензина.", "Tomé la lata de gasolina vacía.",
                                    "Ich nahm den leeren Benzinkanister.", "J'ai pris le bidon d'essence vide.",
                                    "我拿走了空煤气罐。"}};
// Fits the player who has no can yet. Once the empty can is carried, kNeedFill is the line that
// makes sense, so the check for having a can comes before the check for its being full.
inline constexpr Msg kNeedCan{{"I need a gas can.", "Benzin bidonu lazım.", "Мне нужен газовый баллон.",
                               "Necesito una lata de gasolina.", "Ich brauche einen Benzinkanister.",
                               "J'ai besoin d'un bidon d'essence.", "我需要一个煤气罐。"}};
inline constexpr Msg kNeedFill{{"I need to fill the gas can", "Benzin bidonunu doldurmam lazım",
                                "Мне нужно заполнить канистру с бензином", "Necesito llenar la lata de gasolina",
                                "Ich muss den Benzinkanister füllen", "Je dois remplir le bidon d'essence",
                                "我需要给煤气罐加油"}};
inline constexpr Msg kGeneratorEmpty{{"The generator is empty, i need gasoline", "Jeneratör boş, benzine ihtiyacım var",
                                      "Генератор пуст, мне нужен бензин", "El generador está vacío, necesito gasolina.",
                                      "Der Generator ist leer, ich brauche Benzin.",
                                      "Le générateur est vide, j'ai besoin d'essence", "发电机没电了，我需要汽油"}};
// A caption for the can once it holds gasoline, replacing the wording of kEmptyCan; kFilledCan is
// the spoken remark on the act of filling.
inline constexpr Msg kFullCan{{"Gasoline filled can", "Benzin dolu bidon", "Канистра с бензином",
                               "Lata de llenado de gasolina", "Mit Benzin gefüllter Kanister", "Bidon rempli d'essence",
                               "汽油罐"}};
inline constexpr Msg kFilledCan{{"I filled the gas can.", "Benzin bidonunu doldurdum.", "Я наполнил канистру с бензином.",
                                 "Llené la lata de gasolina.", "Ich habe den Benzinkanister gefüllt.",
                                 "J'ai rempli le bidon d'essence.", "我把煤气罐加满了。"}};
// One message and not an array: the inner braces merely start on their own line because the
// sentences are long. The text links the door to the generator, so it only suits a door that is
// still without power.
inline constexpr Msg kNoElectricity{
    {"Electricity is needed to open the door. If I can start the generator, I can open the door.",
     "Kapıyı açmak için elektrik lazım. Jeneratörü çalıştırabilirsem kapıyı açabilirim.",
     "Чтобы открыть дверь, необходимо электричество. Если я смогу запустить генератор, я смогу открыть дверь.",
     "Se necesita electricidad para abrir la puerta. Si puedo encender el generador, puedo abrir la puerta.",
     "Zum Öffnen der Tür wird Strom benötigt. Wenn ich den Generator starten kann, kann ich die Tür öffnen.",
     "L'électricité est nécessaire pour ouvrir la porte. Si je peux démarrer le générateur, je peux ouvrir la porte.",
     "开门需要电力。如果我可以启动发电机，我就可以打开门。"}};

}  // namespace nl::Basement2Text
