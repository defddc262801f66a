#pragma once
// Texts of the save point: the question and the two answers, and the line the loading
// panel shows while a save is being written.
#include "game/text/Msg.h"

namespace nl {

// The French question has a no-break space (U+00A0) before "?".
inline constexpr Msg kSaveQuestion{{
    "Are you sure you want to save?",
    "Kaydetmek istediğinize emin misiniz?",
    "Вы уверены, что хотите сохранить?",
    "¿Estás seguro de que quieres guardar el juego?",
    "Sind Sie sicher, dass Sie das Spiel speichern möchten?",
    "Êtes-vous sûr de vouloir sauvegarder la partie\u00A0?",
    "您确定要保存游戏吗？",
}};
inline constexpr Msg kSaveYes{{"Yes", "Evet", "ДА", "Sí", "Ja", "Oui", "是的"}};
inline constexpr Msg kSaveNo{{"No", "Hayır", "Нет", "No", "Nein", "Non", "不"}};

// Spaced out like the loading text it stands in for.
inline constexpr Msg kSavingText{{
    "S A V I N G . . .",
    "K A Y D E D İ L İ Y O R",
    "Сохранение . . .",
    "G u a r d a n d o . . .",
    "W i r d  g e s p e i c h e r t",
    "S a u v e g a r d e . . .",
    "保存中 . . .",
}};

}  // namespace nl
