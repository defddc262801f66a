/*
 * Constant texts only: every label, title and description is a Msg with one entry per language, in
 * the order English, Turkish, Russian, Spanish, German, French, Chinese. Choosing the language and
 * the difficulty is left to the code that reads them. Each difficulty has a title and a
 * description as separate constants, which must be shown as a pair.
 */
#pragma once
// Texts of the main menu: button labels, the new-game warning and the difficulty panel.
#include "game/text/Msg.h"

namespace nl {

// Button labels, set at menu start and every frame.
inline constexpr Msg kMenuContinue{{"Continue", "DevamEt", "Продолжать", "Continuar", "Weitermachen", "Continuer", "继续"}};
inline constexpr Msg kMenuNewGame{{"New Game", "Yeni Oyun", "Новая игра", "Nuevo juego", "Neues Spiel", "Nouveau jeu", "新游戏"}};
// Repeats the kMenuNewGame texts with a blank and a plus sign added. The two are not linked, so a
// reworded label has to be changed in both.
inline constexpr Msg kMenuNewGamePlus{
    {"New Game +", "Yeni Oyun +", "Новая игра +", "Nuevo juego +", "Neues Spiel +", "Nouveau jeu +", "新游戏 +"}};
inline constexpr Msg kMenuSetting{{"Setting", "Ayarlar", "Параметр", "Configuración", "Einstellung", "Paramètre", "设置"}};
// Lengths vary widely: 4 characters in English, 15 in Spanish, which the button has to fit.
inline constexpr Msg kMenuExit{{"Exit", "Çıkış", "Выход", "Salir del juego", "Ausfahrt", "Sortie", "退出游戏"}};
inline constexpr Msg kMenuGraphic{{"Graphic", "Grafik", "Графика", "Gráfico", "Grafik", "Graphique", "形象的"}};

// Warning on the new-game panel. French: a no-break space before "!", an ordinary one before "?".
inline constexpr Msg kNewGameWarning{{
    "If you start a new game all your progress will be deleted! Do you still want to continue?",
    "Yeni bir oyuna başlarsanız tüm ilerlemeniz silinecektir! Hala devam etmek istiyor musun?",
    "Если вы начнете новую игру, весь ваш прогресс будет удален! Вы все еще хотите продолжить?",
    "¡Si comienzas un nuevo juego, todo tu progreso se eliminará! ¿Aún quieres continuar?",
    "Wenn Sie ein neues Spiel starten, werden alle Ihre Fortschritte gelöscht! Möchten Sie trotzdem fortfahren?",
    "Si vous démarrez une nouvelle partie, toute votre progression sera supprimée\u00A0! Voulez-vous toujours continuer ?",
    "如果您开始新游戏，您的所有进度都将被删除！您还想继续吗？",
}};

// Difficulty panel: title and description of the chosen difficulty.
inline constexpr Msg kEasyTitle{{"EASY", "KOLAY", "ЛЕГКИЙ", "FÁCIL", "EINFACH", "FACILE", "简单的"}};
// Describes the difficulty to the player but sets nothing; if the enemies' strength or speed is
// retuned, the wording has to follow by hand.
inline constexpr Msg kEasyDescription{{
    "Lots of bullets, weak and slow enemies",
    "Çok sayıda mermi, zayıf ve yavaş düşmanlar",
    "Много пуль, слабые и медленные враги.",
    "Muchas balas, enemigos débiles y lentos.",
    "Viele Kugeln, schwache und langsame Feinde",
    "Beaucoup de balles, ennemis faibles et lents",
    "子弹很多，敌人又弱又慢",
}};
// English, Turkish, Spanish and German share the same word, so this title cannot show whether
// switching among those four worked.
inline constexpr Msg kNormalTitle{{"NORMAL", "NORMAL", "НОРМАЛЬНЫЙ", "NORMAL", "NORMAL", "NORMALE", "普通的"}};
inline constexpr Msg kNormalDescription{{
    "Lots of bullets, strong but slow enemies",
    "Çok sayıda mermi, güçlü ama yavaş düşmanlar",
    "Много пуль, сильные, но медленные враги.",
    "Muchas balas, enemigos fuertes pero lentos.",
    "Viele Kugeln, starke, aber langsame Feinde",
    "Beaucoup de balles, des ennemis forts mais lents",
    "大量子弹，强大但缓慢的敌人",
}};
inline constexpr Msg kHardTitle{{"HARD", "ZOR", "ТРУДНЫЙ", "DIFÍCIL", "SCHWIERIG", "DIFFICILE", "难的"}};
// The descriptions build up step by step: easy has weak, slow enemies, normal makes them strong,
// hard also makes them fast and far-seeing. Plenty of bullets is promised in all three.
inline constexpr Msg kHardDescription{{
    "Lots of bullets, high field of view, strong and fast enemies",
    "Çok sayıda mermi, görüş alanı yüksek, güçlü ve hızlı düşmanlar",
    "Много пуль, широкий обзор, сильные и быстрые враги.",
    "Muchas balas, alto campo de visión, enemigos fuertes y rápidos.",
    "Viele Kugeln, großes Sichtfeld, starke und schnelle Feinde",
    "Beaucoup de balles, champ de vision élevé, ennemis forts et rapides",
    "大量子弹、高视野、强大而快速的敌人",
}};

}  // namespace nl
