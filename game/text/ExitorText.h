/*
 * Collects the sentences for the school entrance as compile-time constants, each holding seven
 * translations told apart only by their position. Three short remarks give different reasons why a
 * way in is closed: a code is needed, it is locked from the other side, or a key is needed. The
 * channel lines form one speech in the order they are declared: greeting, history of the school,
 * then setting off. Unlike the lines in CarlText.h, they have no speaker's name in front.
 */
#pragma once
// What the school entrance says: its remarks, the key icon's names, the give-up line of
// the second alternative ending and Carl's opening of the footage. The yard's door
// captions are in DoorLabelText.h.
#include "game/text/Msg.h"

namespace nl::ExitorText {

inline constexpr Msg kNeedCode{{"I need to enter the password", "Şifreyi girmem lazım", "мне нужно ввести пароль",
                                "necesito ingresar la contraseña", "Ich muss das Passwort eingeben",
                                "je dois entrer le mot de passe", "我需要输入密码"}};
inline constexpr Msg kLockedFront{{"Locked from the back", "Diğer taraftan kilitli", "Заперт со спины",
                                   "La puerta está cerrada en el otro lado.", "Andererseits verschlossen",
                                   "En revanche, verrouillé", "另一方面被锁定"}};
// BBlockText has a constant of the same name with other words, so keep the namespace in front
// where both headers are included.
inline constexpr Msg kNeedKey{{"I think the key is needed", "Sanırım bir anahtar gerekli", "думаю ключ нужен",
                               "Se requiere una clave", "Ich denke, ein Schlüssel ist nötig", "je pense qu'il faut une clé",
                               "我认为需要一把钥匙"}};
// Long texts are split into adjacent literals that the compiler joins. English, German and French
// have two pieces each and the other four have one, so the ten literals here make seven strings.
// Commas mark where a language ends, so one added between two pieces would shift every language
// after it.
inline constexpr Msg kGiveUp{
    {"There are so many strange things happening here, it's best to get out of here, it's impossible for my daughter "
     "Jane to be alive.",
     "Burada çok tuhaf şeyler oluyor, en iyisi buradan gitmek, Benim kızım Jane'nin yaşıyor olması imkansız",
     "Здесь происходит так много странных вещей, что лучше уйти отсюда, моя дочь Джейн не может быть жива.",
     "Están pasando tantas cosas raras aquí, es mejor salir de aquí, es imposible que mi hija Jane esté viva.",
     "Hier passieren so viele seltsame Dinge, es ist am besten, hier rauszukommen, es ist unmöglich, dass meine Tochter "
     "Jane am Leben ist.",
     "Il se passe tellement de choses étranges ici, il vaut mieux sortir d'ici, c'est impossible pour ma fille Jane "
     "d'être en vie.",
     "这里发生了这么多奇怪的事情，最好离开这里，我女儿简不可能活着。"}};
// Repeats the strings of BBlockText::kBasementKeyIcon; the two are separate constants and have to
// be changed together.
inline constexpr Msg kBasementKeyIcon{{"Basement key", "Bodrum anahtarı", "ключ от подвала", "llave del sótano",
                                       "Kellerschlüssel", "clé du sous-sol", "地下室钥匙"}};
inline constexpr Msg kLockerKeyIcon{{"Locker room key of block B", "B bloğunun soyunma odası anahtarı",
                                     "Ключ от раздевалки блока Б", "Llave del vestuario del bloque B",
                                     "Umkleideraumschlüssel von Block B", "Clé des vestiaires du bloc B", "B区更衣室钥匙"}};
// Second-person greeting to the viewers, and the first part of the speech. Only the German text is
// split here, giving eight literals for seven strings.
inline constexpr Msg kChannelIntro{
    {"Hello friends welcome to my channel.. Today we came to the school that is said to be cursed...",
     "Merhaba arkadaşlar kanalıma hoşgeldiniz. Bugün size lanetli olduğu söylenen okula geldik...",
     "Привет друзья добро пожаловать на мой канал. Сегодня мы пришли в школу, которая считается проклятой...",
     "Hola amigos bienvenidos a mi canal. Hoy llegamos a la escuela que se dice que está maldita...",
     "Hallo Freunde, willkommen auf meinem Kanal. Heute kamen wir zu der Schule, von der behauptet wird, sie sei "
     "verflucht ...",
     "Bonjour les amis bienvenue sur ma chaîne. Aujourd'hui nous sommes arrivés à l'école que l'on disait maudite...",
     "朋友们大家好，欢迎来到我的频道。今天我们来到了据说被诅咒的学校……"}};
// Every language but Chinese is split in two, so 13 literals make seven strings. Each first piece
// ends in a space, since joining adds none: without it the Russian text would run its last two
// words together.
inline constexpr Msg kChannelSchool{
    {"We were studying in this school before, they evicted us from this school quickly and we know the whole school, "
     "we will show the inside of the school for you",
     "Daha önce bu okulda okuyorduk, bizi hızlı bir şekilde bu okuldan tahliye ettiler ve okulun heryerini biliyoruz, "
     "sizin için okulun içini göstereceğiz",
     "Мы раньше учились в этой школе, нас быстро выселили из этой школы и мы знаем всю школу, покажем вам школу "
     "изнутри",
     "Estábamos estudiando en esta escuela antes, nos desalojaron de esta escuela rápidamente y conocemos toda la "
     "escuela, les mostraremos el interior de la escuela.",
     "Wir haben schon einmal in dieser Schule studiert, sie haben uns schnell von dieser Schule vertrieben und wir "
     "kennen die ganze Schule, wir werden Ihnen die Schule von innen zeigen",
     "Nous étudiions dans cette école avant, ils nous ont expulsés de cette école rapidement et nous connaissons toute "
     "l'école, nous allons vous montrer l'intérieur de l'école",
     "我们以前在这所学校读书，他们很快就把我们赶出了这所学校，我们了解整个学校，我们将向您展示学校的内部"}};
// Closes the speech that kChannelIntro opens. No language has end punctuation here, and the
// English, Russian, Spanish and French texts start in lower case, so the line appears that way
// unless the caller changes it.
inline constexpr Msg kChannelGo{{"let's go buddy", "Hadi gidelim dostum", "пошли приятель", "vamos amigo",
                                 "Lass uns gehen, Kumpel", "allons-y mon pote", "我们走吧伙计"}};

}  // namespace nl::ExitorText
