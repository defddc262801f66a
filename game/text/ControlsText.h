/*
 * Supplies the text of a card that sets each action against three ways to play. kActions is
 * ordered data: its index is the row on the card, from 0 for moving to 10 for pausing, so bindings
 * listed beside it must follow the same order, and inserting a row shifts those after it. Its size
 * is fixed at 11, and a twelfth row does not compile until the size is raised. The separate
 * messages after it describe inputs that a key name or button symbol cannot express.
 */
#pragma once
// The controls card: its title, the three ways to play and what each control does, in
// English, Turkish, Russian, Spanish, German, French and Chinese.
#include <array>

#include "game/text/Msg.h"

namespace nl::ControlsText {

inline constexpr Msg kTitle{{"Controls", "Kontroller", "Управление", "Controles", "Steuerung", "Commandes", "操作"}};
inline constexpr Msg kKeyboard{{"Keyboard and mouse", "Klavye ve fare", "Клавиатура и мышь", "Teclado y ratón",
                                "Tastatur und Maus", "Clavier et souris", "键盘和鼠标"}};
// English and German share the same word here; the repeated entry is needed because a language is
// found by its position, and dropping it would move French and Chinese forward.
inline constexpr Msg kGamepad{{"Gamepad", "Oyun kumandası", "Геймпад", "Mando", "Gamepad", "Manette", "手柄"}};
inline constexpr Msg kTouch{{"Touch", "Dokunmatik", "Сенсорный экран", "Táctil", "Touchscreen", "Tactile", "触屏"}};

// What a control does, in the card's order.
inline constexpr std::array<Msg, 11> kActions{{
    {{"Move", "Yürü", "Идти", "Moverse", "Gehen", "Se déplacer", "移动"}},
    {{"Look around", "Etrafa bak", "Осмотреться", "Mirar", "Umsehen", "Regarder", "环顾四周"}},
    {{"Run", "Koş", "Бежать", "Correr", "Rennen", "Courir", "奔跑"}},
    {{"Crouch", "Eğil", "Пригнуться", "Agacharse", "Ducken", "S'accroupir", "蹲下"}},
    {{"Use, open, take", "Kullan, aç, al", "Использовать, открыть, взять", "Usar, abrir, coger",
      "Benutzen, öffnen, nehmen", "Utiliser, ouvrir, prendre", "使用、打开、拿取"}},
    {{"Attack, fire", "Saldır, ateş et", "Атаковать, стрелять", "Atacar, disparar", "Angreifen, schießen",
      "Attaquer, tirer", "攻击、射击"}},
    {{"Reload", "Şarjörü doldur", "Перезарядить", "Recargar", "Nachladen", "Recharger", "换弹"}},
    {{"Switch weapon", "Silah değiştir", "Сменить оружие", "Cambiar de arma", "Waffe wechseln", "Changer d'arme",
      "切换武器"}},
    {{"Use a medkit", "İlk yardım çantası kullan", "Использовать аптечку", "Usar un botiquín",
      "Verbandskasten benutzen", "Utiliser une trousse de soins", "使用医疗包"}},
    {{"Hint", "İpucu", "Подсказка", "Pista", "Hinweis", "Indice", "提示"}},
    {{"Pause", "Duraklat", "Пауза", "Pausa", "Pause", "Pause", "暂停"}},
}};

// The keyboard's and the touch screen's ways to move and to look, which take words.
inline constexpr Msg kMouseLook{{"Right mouse button, then the mouse", "Farenin sağ tuşu, sonra fare",
                                 "Правая кнопка мыши, затем мышь", "Botón derecho del ratón, luego el ratón",
                                 "Rechte Maustaste, dann die Maus", "Bouton droit de la souris, puis la souris",
                                 "按鼠标右键，然后移动鼠标"}};
// The side is written into all seven texts, so they hold only while the stick is at the bottom
// left; placing it elsewhere calls for different wording.
inline constexpr Msg kTouchMove{{"The stick, bottom left", "Sol alttaki çubuk", "Джойстик слева внизу",
                                 "El stick, abajo a la izquierda", "Der Stick unten links", "Le stick, en bas à gauche",
                                 "左下角的摇杆"}};
// Complements kTouchMove: the left side is for walking and the right half for looking. The wording
// has to agree with the screen area that accepts the drag.
inline constexpr Msg kTouchLook{{"Drag on the right half", "Sağ yarıda sürükle", "Проведите по правой половине",
                                 "Arrastra en la mitad derecha", "Auf der rechten Hälfte ziehen",
                                 "Glissez sur la moitié droite", "在右半边拖动"}};

}  // namespace nl::ControlsText
