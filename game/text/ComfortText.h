/*
 * Provides the wording of the accessibility settings: a title, the captions of the settings and
 * the values shown for them. Size values and on/off values are separate messages, so one set of
 * words can be shared by several rows instead of being translated again for each. The names carry
 * the kComfort prefix because they sit directly in nl, where plain names like kOn or kSmall could
 * easily collide.
 */
#pragma once
// Captions of the accessibility panel (settings of the menu and of the pause menu), in
// English, Turkish, Russian, Spanish, German, French and Chinese.
#include "game/text/Msg.h"

namespace nl {

inline constexpr Msg kComfortTitle{{"Accessibility", "Erişilebilirlik", "Доступность", "Accesibilidad", "Barrierefreiheit", "Accessibilité", "辅助功能"}};
inline constexpr Msg kComfortSubtitleSize{{"Subtitle size", "Altyazı boyutu", "Размер субтитров", "Tamaño de subtítulos", "Untertitelgröße", "Taille des sous-titres", "字幕大小"}};
inline constexpr Msg kComfortSubtitleBacking{{"Subtitle backing", "Altyazı arka planı", "Фон субтитров", "Fondo de subtítulos", "Untertitel-Hintergrund", "Fond des sous-titres", "字幕背景"}};
inline constexpr Msg kComfortInvertLook{{"Invert vertical look", "Dikey bakışı ters çevir", "Инверсия по вертикали", "Invertir vista vertical", "Vertikale Sicht umkehren", "Inverser la vue verticale", "反转垂直视角"}};
inline constexpr Msg kComfortTouchSize{{"Touch controls size", "Dokunmatik kontrol boyutu", "Размер сенсорных кнопок", "Tamaño de controles táctiles", "Größe der Touch-Steuerung", "Taille des commandes tactiles", "触控按键大小"}};
inline constexpr Msg kComfortTouchOpacity{{"Touch controls opacity", "Dokunmatik kontrol opaklığı", "Непрозрачность кнопок", "Opacidad de controles táctiles", "Deckkraft der Touch-Steuerung", "Opacité des commandes tactiles", "触控按键不透明度"}};
inline constexpr Msg kComfortLeftHanded{{"Left-handed layout", "Solak düzeni", "Раскладка для левши", "Diseño para zurdos", "Linkshänder-Layout", "Disposition pour gaucher", "左手布局"}};
// Worded as the reduction itself, so On means fewer flashes. Storing the opposite sense would need
// the value flipped before it is shown.
inline constexpr Msg kComfortReduceFlashing{{"Reduce flashing", "Yanıp sönmeyi azalt", "Меньше вспышек", "Reducir destellos", "Blitzeffekte mildern", "Réduire les flashs", "减少闪烁"}};
// States two conditions, holding and having seen the scene before. Changing either one in the game
// means rewording all seven entries.
inline constexpr Msg kComfortFastCutScenes{{"Hold to speed up cut scenes seen before", "Görülen ara sahneleri basılı tutarak hızlandır", "Удержание ускоряет знакомые сцены", "Mantén para acelerar escenas ya vistas", "Gesehene Szenen per Halten beschleunigen", "Maintenir pour accélérer les scènes vues", "按住加速已看过的过场"}};
inline constexpr Msg kComfortObjectiveLine{{"Objective reminder", "Hedef hatırlatıcı", "Напоминание о цели", "Recordatorio del objetivo", "Ziel-Erinnerung", "Rappel de l'objectif", "目标提示"}};
// The Russian and Spanish size words are masculine to agree with the word for size in both size
// captions; a caption built on a feminine noun would need other forms.
inline constexpr Msg kComfortSmall{{"Small", "Küçük", "Мелкий", "Pequeño", "Klein", "Petit", "小"}};
inline constexpr Msg kComfortMedium{{"Medium", "Orta", "Средний", "Mediano", "Mittel", "Moyen", "中"}};
inline constexpr Msg kComfortLarge{{"Large", "Büyük", "Крупный", "Grande", "Groß", "Grand", "大"}};
// Spanish and French answer with no and yes rather than off and on, so a new caption using this
// pair should also read as something one can answer that way.
inline constexpr Msg kComfortOff{{"Off", "Kapalı", "Выкл.", "No", "Aus", "Non", "关"}};
inline constexpr Msg kComfortOn{{"On", "Açık", "Вкл.", "Sí", "An", "Oui", "开"}};

}  // namespace nl
