/*
 * Two fixed remarks for one keypad, before and after the password was entered; nothing here
 * records which case applies, so the calling code has to choose.
 */
#pragma once
// Remarks of the inert Block A keypad.
#include "game/text/Msg.h"

namespace nl {

// The order is English, Turkish, Russian, Spanish, German, French, Chinese, as in the next
// constant.
inline constexpr Msg kKeypadNoPassword{{
    "I don't know the password, it's hard to guess",
    "Şifreyi bilmiyorum, Tahmin etmesi zor",
    "Я не знаю пароль, сложно угадать",
    "No sé la contraseña, es difícil de adivinar.",
    "Ich kenne das Passwort nicht, es ist schwer zu erraten",
    "Je ne connais pas le mot de passe, c'est difficile à deviner",
    "我不知道密码，很难猜到",
}};
inline constexpr Msg kKeypadPasswordEntered{{
    "I already entered the password",
    "Şifreyi zaten girdim",
    "я уже ввёл пароль",
    "ya escribí la contraseña",
    "Ich habe das Passwort bereits eingegeben",
    "J'ai déjà entré le mot de passe",
    "我已经输入密码了",
}};

}  // namespace nl
