/*
 * Supplies the words for the upper floor as compile-time constants: room names, key names, lines
 * about locked doors and the note with the locker's combination. Within an entry, position alone
 * ties a string to its language, so the order must not change. The combination is spelled out in
 * each of the seven strings of kNoteText, so a new one has to go into all of them.
 */
#pragma once
// The upper floor's captions and remarks, in the game's seven languages (English,
// Turkish, Russian, Spanish, German, French, Chinese).
#include "game/text/Msg.h"

namespace nl::UpstairText {

// The nested namespace lets names as general as this one or kLocked stand without a prefix.
inline constexpr Msg kLibrary{{"Library", "Kütüphane", "Библиотека", "Biblioteca", "Bibliothek", "Bibliothèque", "图书馆"}};

inline constexpr Msg kPrincipalsRoom{{"School Principal's Room", "Okul Müdürü Odası", "Комната директора школы",
                                      "Sala del director de la escuela", "Zimmer des Schulleiters",
                                      "Chambre du directeur de l'école", "校长室"}};

// Does not say which key, so the line fits any door that needs one.
inline constexpr Msg kNeedKey{{"I need the key", "Anahtara ihtiyacım var", "мне нужен ключ", "necesito la llave",
                               "Ich brauche den Schlüssel", "j'ai besoin de la clé", "我需要钥匙"}};

// A separate string from kPrincipalsRoom, so renaming the room means editing both; the same holds
// for kLibrary and kLibraryKey.
inline constexpr Msg kPrincipalsKey{{"Principal's Office key", "Müdür Odası anahtarı", "Ключ от кабинета директора",
                                     "Llave de la oficina del director", "Büroschlüssel des Direktors",
                                     "Clé du bureau du directeur", "校长办公室钥匙"}};

inline constexpr Msg kLibraryKey{{"Key to the Library", "Kütüphanin Anahtarı", "Ключ от библиотеки",
                                  "llave de la biblioteca", "Schlüssel zur Bibliothek", "Clé de la bibliothèque",
                                  "图书馆钥匙"}};

// Speaks of finding a way, not of a key, so unlike kNeedKey it does not tell the player that a key
// is what he lacks.
inline constexpr Msg kRoofDoorLocked{{"The door is locked, I need to find a way to open it",
                                      "Kapı kilitli, açmanın bir yolunu bulmalıyım",
                                      "Дверь заперта, мне нужно найти способ ее открыть.",
                                      "La puerta está cerrada, necesito encontrar una manera de abrirla.",
                                      "Die Tür ist verschlossen, ich muss einen Weg finden, sie zu öffnen",
                                      "La porte est verrouillée, je dois trouver un moyen de l'ouvrir",
                                      "门被锁了，我需要找到打开它的方法"}};

inline constexpr Msg kLocked{{"locked", "Kilitlenmiş", "заперто", "bloqueado", "gesperrt", "fermé à clé", "锁定"}};

// Written on the note by the library: the locker's combination.
inline constexpr Msg kNoteText{{"Locker: 2 7 4 9", "Dolap: 2 7 4 9", "Шкафчик: 2 7 4 9", "Taquilla: 2 7 4 9",
                                "Spind: 2 7 4 9", "Casier\u00A0: 2 7 4 9", "储物柜：2 7 4 9"}};

}  // namespace nl::UpstairText
