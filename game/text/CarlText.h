/*
 * Gives Carl's subtitles as complete strings, one per language in the fixed order English,
 * Turkish, Russian, Spanish, German, French, Chinese. Each of his lines starts with "CARL;" in
 * Latin letters, in Russian and Chinese too, so the caller adds no speaker's name. The sign's word
 * is the exception and has no prefix. These constants sit directly in nl, without a namespace of
 * their own, so their names must stay distinct from the others declared there.
 */
#pragma once
// Carl's lines in the footage, and the word on the Block B door's sign. The French lines
// carry a no-break space (U+00A0) before each question mark.
#include "game/text/Msg.h"

namespace nl {

// The Turkish line has two spaces after "içeride".
inline constexpr Msg kCarlSawSomeone{{
    "CARL; Dude I think I saw someone inside",
    "CARL; Kanka içeride  birini gördüm galiba",
    "CARL; Чувак, кажется, я видел кого-то внутри",
    "CARL; Amigo, creo que vi a alguien adentro",
    "CARL; Alter, ich glaube, ich habe jemanden drinnen gesehen",
    "CARL; Mec je pense que j'ai vu quelqu'un à l'intérieur",
    "CARL; 老兄，我想我看到有人在里面",
}};
// Takes back the sighting in kCarlSawSomeone, so it makes sense only after that line. The comma
// after the last string adds no eighth entry.
inline constexpr Msg kCarlMisread{{
    "CARL; Anyway, I must have misunderstood.",
    "CARL; Her Neyse yanlış gördüm herhalde",
    "CARL; В любом случае, я, должно быть, неправильно понял.",
    "CARL; De todos modos, debo haber entendido mal.",
    "CARL; Wie auch immer, ich muss es falsch verstanden haben.",
    "CARL; Quoi qu'il en soit, j'ai dû mal comprendre.",
    "CARL; 无论如何，我一定是误会了。",
}};
inline constexpr Msg kCarlBasementKey{{
    "CARL; The basement key must be inside, would you mind taking the basement key from inside?",
    "CARL; Bodrum anahtarı içeride olmalı, bodrumun anahtarını içeriden alırmısın sana zahmet",
    "CARL; Ключ от подвала должен быть внутри, не могли бы вы взять ключ от подвала изнутри?",
    "CARL; La llave del sótano debe estar dentro. ¿Puedes tomar la llave del sótano desde adentro?",
    "CARL; Der Kellerschlüssel sollte drinnen sein. Können Sie den Schlüssel zum Keller von innen bekommen?",
    "CARL; La clé du sous-sol doit être à l'intérieur. Pouvez-vous obtenir la clé du sous-sol de l'intérieur\u00A0?",
    "CARL; 地下室钥匙应该在里面。你能从里面拿到地下室的钥匙吗？",
}};
inline constexpr Msg kCarlCourtLocked{{
    "CARL; Oops, the door of the basketball court is locked",
    "CARL; Off ya, basket sahasının kapısı kilitli",
    "CARL; Ой, дверь баскетбольной площадки заперта.",
    "CARL; Vaya, la puerta de la cancha de baloncesto está cerrada con llave.",
    "CARL; Hoppla, die Tür des Basketballplatzes ist verschlossen",
    "CARL; Oups, la porte du terrain de basket est verrouillée",
    "CARL; 糟糕，篮球场的门锁着",
}};
// The Turkish line ends in a space.
inline constexpr Msg kCarlLadiesFirst{{
    "CARL; Ladies first",
    "CARL; Bayanlar önden ",
    "CARL; Дамы вперед",
    "CARL; Mujeres primero",
    "CARL; Frauen zuerst",
    "CARL; Les dames d'abord",
    "CARL; 女士优先",
}};
// The quotes around the block's letter follow each language. The German and Chinese ones are
// typographic characters, so they need no backslash; a plain double quote there would end the
// literal.
inline constexpr Msg kCarlCheckBlockB{{
    "CARL; Let's check the 'B' block before we go down to the basement, then we'll have a look at the upper floor.",
    "CARL; Bodruma inmeden önce 'B' bloğunu da bir kontrol edelim, sonra üst kata da bakarız",
    "CARL; Давайте проверим блок «Б», прежде чем спустимся в подвал, потом посмотрим на верхний этаж.",
    "CARL; Revisemos el bloque 'B' antes de bajar al sótano, luego echaremos un vistazo al piso superior.",
    "CARL; Schauen wir uns zuerst den Block „B“ an, bevor wir in den Keller gehen, dann schauen wir uns das Obergeschoss an.",
    "CARL; Vérifions le bloc 'B' avant de descendre au sous-sol, puis nous verrons l'étage supérieur.",
    "CARL; 在我们下到地下室之前，我们先检查一下“B”区，然后再看看上层。",
}};
// The digits are typed into all seven strings, and HintText::kBlockBCode repeats them in its own
// seven. A new code for this door therefore means editing 14 strings as well as the lock.
inline constexpr Msg kCarlEnterPassword{{
    "CARL; Enter the password dude. Do you still remember the password? Password: 357",
    "CARL; Şifreyi gir kanka. Hala hatırlıyorsun dimi şifreyi? Şifre: 357",
    "CARL; Введи пароль чувак. Вы все еще помните пароль? Пароль: 357",
    "CARL; ¿Ingresaste la contraseña? ¿Aún recuerdas la contraseña? Contraseña: 357",
    "CARL; Gib das Passwort ein, Alter? Erinnern Sie sich noch an das Passwort? Passwort: 357",
    "CARL; Entrez le mot de passe mec\u00A0? Vous souvenez-vous encore du mot de passe\u00A0? Mot de passe : 357",
    "CARL; 输入密码啊老哥？您还记得密码吗？密码：357",
}};
// The bare word, without colon or digits. It is the same word that introduces the code in
// kCarlEnterPassword in each language.
inline constexpr Msg kPasswordWord{{"Password", "Şifre", "Пароль", "Contraseña", "Passwort", "Mot de passe", "密码"}};

}  // namespace nl
