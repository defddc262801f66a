/*
 * Holds five ready-made notices about saved progress as compile-time constants, each giving one
 * message in the game's seven languages. Two are for a save that turned out damaged, three for
 * progress that will not be kept. Nothing in an entry names its language: position alone decides,
 * in the order English, Turkish, Russian, Spanish, German, French, Chinese. The constants sit
 * directly in nl, as kSaveQuestion, kSaveYes and kSaveNo do, so a new name must differ from those
 * too.
 */
#pragma once
// What the player is told about his saved progress when it can't be used or kept. French: a
// no-break space before ";" and ":".
#include "game/text/Msg.h"

namespace nl {

inline constexpr Msg kSaveRestored{{
    "Your saved progress was damaged; the game went back to the save before it.",
    "Kayıtlı ilerlemeniz bozulmuş; oyun bir önceki kayda döndü.",
    "Сохранённый прогресс был повреждён; игра вернулась к предыдущему сохранению.",
    "Tu progreso guardado estaba dañado; el juego volvió al guardado anterior.",
    "Dein gespeicherter Fortschritt war beschädigt; das Spiel ist zum vorherigen Spielstand zurückgekehrt.",
    "Votre progression sauvegardée était endommagée\u00A0; le jeu est revenu à la sauvegarde précédente.",
    "您保存的进度已损坏，游戏已恢复到上一次的存档。",
}};
// For damage with no way back to an earlier save. Keep it distinct from kSaveRestored, since this
// one tells the player that he begins again from nothing.
inline constexpr Msg kSaveReset{{
    "Your saved progress was damaged and could not be restored; the game starts anew.",
    "Kayıtlı ilerlemeniz bozulmuş ve geri yüklenemedi; oyun baştan başlıyor.",
    "Сохранённый прогресс был повреждён и не может быть восстановлен; игра начинается заново.",
    "Tu progreso guardado estaba dañado y no se pudo recuperar; el juego empieza de nuevo.",
    "Dein gespeicherter Fortschritt war beschädigt und konnte nicht wiederhergestellt werden; das Spiel beginnt von vorn.",
    "Votre progression sauvegardée était endommagée et n’a pas pu être restaurée\u00A0; le jeu recommence depuis le début.",
    "您保存的进度已损坏且无法恢复，游戏将从头开始。",
}};
// Gives the folder refusing writes as the cause, so it says nothing about a second copy of the
// game.
inline constexpr Msg kSaveCannot{{
    "Progress can't be saved: the game's data folder can't be written.",
    "İlerleme kaydedilemiyor: oyunun veri klasörüne yazılamıyor.",
    "Прогресс не сохраняется: в папку данных игры нельзя записать.",
    "No se puede guardar el progreso: no se puede escribir en la carpeta de datos del juego.",
    "Der Fortschritt kann nicht gespeichert werden: Der Datenordner des Spiels ist nicht beschreibbar.",
    "La progression ne peut pas être sauvegardée\u00A0: le dossier de données du jeu est inaccessible en écriture.",
    "无法保存进度：游戏的数据文件夹无法写入。",
}};
// Here "this one" is the copy that shows the message. Shown in the copy that does save, it would
// tell the player the opposite of the truth.
inline constexpr Msg kSaveInUse{{
    "Another copy of the game is running: progress made in this one won't be saved.",
    "Oyunun başka bir kopyası çalışıyor: bu kopyadaki ilerleme kaydedilmeyecek.",
    "Запущена другая копия игры: прогресс в этой копии не будет сохранён.",
    "Hay otra copia del juego en marcha: el progreso de esta no se guardará.",
    "Eine andere Kopie des Spiels läuft: Fortschritte in dieser Kopie werden nicht gespeichert.",
    "Une autre copie du jeu est en cours d’exécution\u00A0: la progression de celle-ci ne sera pas sauvegardée.",
    "游戏的另一个副本正在运行：此副本中的进度将不会被保存。",
}};
// Unlike kSaveInUse, it does not claim that another copy is running, just that one can't be kept
// out.
inline constexpr Msg kSaveNoLock{{
    "Progress won't be saved: the game's data folder can't be locked against a second copy.",
    "İlerleme kaydedilmeyecek: oyunun veri klasörü ikinci bir kopyaya karşı kilitlenemiyor.",
    "Прогресс не будет сохранён: папку данных игры не удаётся заблокировать от второй копии.",
    "El progreso no se guardará: la carpeta de datos del juego no se puede bloquear frente a una segunda copia.",
    "Der Fortschritt wird nicht gespeichert: Der Datenordner des Spiels lässt sich nicht gegen eine zweite Kopie sperren.",
    "La progression ne sera pas sauvegardée\u00A0: le dossier de données du jeu ne peut pas être verrouillé contre une deuxième copie.",
    "进度将不会被保存：无法锁定游戏的数据文件夹以防止另一个副本同时使用。",
}};

}  // namespace nl
