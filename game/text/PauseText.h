/*
 * Holds the pause menu and achievements list captions as compile-time rows, one constant per
 * caption. A reader picks a language with Msg's operator[], which casts the Lang value to an
 * index, so the strings in each row must keep the enumerator order. A row with too few strings
 * still compiles and gives an empty view for the languages at its end, while an eighth string is a
 * compile error.
 */
#pragma once
// Captions of the pause menu and of the achievements list, in English, Turkish, Russian,
// Spanish, German, French and Chinese.
#include "game/text/Msg.h"

namespace nl {

// German and French share the word here but each still needs its own slot, because lookup goes by
// position.
inline constexpr Msg kPauseTitle{{"PAUSED", "DURAKLATILDI", "ПАУЗА", "PAUSA", "PAUSE", "PAUSE", "暂停"}};
inline constexpr Msg kPauseResume{{"Resume", "Devam Et", "Продолжить", "Reanudar", "Fortsetzen", "Reprendre", "继续游戏"}};
inline constexpr Msg kPauseSetting{{"Setting", "Ayarlar", "Параметр", "Configuración", "Einstellung", "Paramètre", "设置"}};
inline constexpr Msg kPauseNotes{{"Notes", "Notlar", "Заметки", "Notas", "Notizen", "Notes", "笔记"}};
inline constexpr Msg kPauseAchievements{{"Achievements", "Başarımlar", "Достижения", "Logros", "Erfolge", "Réalisations", "成就"}};
inline constexpr Msg kPauseRestart{{"Restart", "Yeniden Başlat", "Начать заново", "Reiniciar", "Neu starten", "Recommencer", "重新开始"}};
inline constexpr Msg kPauseMainMenu{{"Main Menu", "Ana Menü", "Главное меню", "Menú principal", "Hauptmenü", "Menu principal", "主菜单"}};
inline constexpr Msg kPauseGraphic{{"Graphic", "Grafik", "Графика", "Gráfico", "Grafik", "Graphique", "形象的"}};
// Low, Medium and High use matching feminine forms in Russian, Spanish and French, so change the
// three together.
inline constexpr Msg kPauseLow{{"Low", "Düşük", "Низкая", "Baja", "Niedrig", "Basse", "低"}};
inline constexpr Msg kPauseMedium{{"Medium", "Orta", "Средняя", "Media", "Mittel", "Moyenne", "中"}};
inline constexpr Msg kPauseHigh{{"High", "Yüksek", "Высокая", "Alta", "Hoch", "Haute", "高"}};
inline constexpr Msg kPauseSensitivity{{"Sensitivity", "Hassasiyet", "Чувствительность", "Sensibilidad", "Empfindlichkeit", "Sensibilité", "灵敏度"}};
inline constexpr Msg kPauseClose{{"Close", "Kapat", "Закрыть", "Cerrar", "Schließen", "Fermer", "关闭"}};

}  // namespace nl
