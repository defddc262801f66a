/*
 * Pure constant data: each remark or telephone line is one Msg holding the same sentence once per
 * language, and a text's position is what ties it to its language. The entries are all plain
 * string literals, so two swapped translations still compile and only show up as the wrong
 * language on screen. The telephone lines are separate constants with no link between them, so the
 * code that shows them has to keep the order of the talk, from kCallHello to kCallWait. kNoAnswer
 * belongs to the other outcome, where the phone was left ringing. The speaker's name and a
 * semicolon are part of each telephone text.
 */
#pragma once
// The home chapter's remarks and the lines of the telephone call, in the game's seven
// languages (English, Turkish, Russian, Spanish, German, French, Chinese).
#include "game/text/Msg.h"

namespace nl::HomeText {

// unwashed hands
inline constexpr Msg kUnwashedHands{{
    "I'm really sloppy, I'm going to drink tea soon, but I didn't wash my hands after coming out of the toilet.",
    "Gerçekten özensizim, yakında çay içeceğim ama tuvaletten çıktıktan sonra ellerimi yıkamadım.",
    "Я правда неаккуратный, скоро собираюсь пить чай, но не помыл руки после выхода из туалета.",
    "Estoy muy descuidado, pronto voy a tomar té, pero no me lavé las manos después de salir del baño.",
    "Ich bin wirklich schlampig, ich werde bald Tee trinken, aber ich habe meine Hände nicht gewaschen, nachdem ich aus der Toilette gekommen bin.",
    "Je suis vraiment bâclé, je vais bientôt boire du thé, mais je ne me suis pas lavé les mains en sortant des toilettes.",
    "我真是马虎了，马上要去喝茶了，从厕所出来后却没有洗手。"
}};

// teapot first
inline constexpr Msg kTeapotFirst{{
    "I better get the teapot from the stove first",
    "Önce çaydanlığı ocaktan alsam iyi olacak.",
    "Я лучше сначала достану чайник с плиты",
    "Será mejor que saque la tetera de la estufa primero.",
    "Ich hole besser zuerst die Teekanne vom Herd",
    "Je ferais mieux de sortir d'abord la théière du poêle",
    "我最好先把茶壶从炉子里拿出来"
}};

// table first
inline constexpr Msg kTableFirst{{
    "I'd better sit down after putting the teapot on the table",
    "Çaydanlığı masaya koyduktan sonra otursam daha iyi olur",
    "Я лучше сяду после того, как поставлю чайник на стол.",
    "Será mejor que me siente después de poner la tetera sobre la mesa.",
    "Ich setze mich besser hin, nachdem ich die Teekanne auf den Tisch gestellt habe",
    "Je ferais mieux de m'asseoir après avoir posé la théière sur la table",
    "我最好把茶壶放在桌子上之后坐下"
}};

// too late
inline constexpr Msg kTooLate{{
    "It's a little late to go out",
    "Dışarı çıkmak için saat biraz geç",
    "Немного поздно выходить",
    "es un poco tarde para salir",
    "Es ist etwas spät zum Ausgehen",
    "Il est un peu tard pour sortir",
    "出门有点晚了"
}};

// call hello
inline constexpr Msg kCallHello{{
    "Saul; Hello",
    "Saul; Alo",
    "Saul; Привет",
    "Saul; Hola",
    "Saul; Hallo",
    "Saul; Oui",
    "Saul; 是的"
}};

// call help
inline constexpr Msg kCallHelp{{
    "Jane; Dad help me!!",
    "Jane; Baba bana yardım et!!",
    "Jane; папа помоги мне",
    "Jane; papá ayúdame",
    "Jane; Papa hilf mir",
    "Jane; papa aide moi",
    "Jane; 爸爸帮助我"
}};

// call alive
inline constexpr Msg kCallAlive{{
    "Saul; Jane?? You are living! We haven't heard from you for 10 years, where are you now?",
    "Saul; Jane?? Yaşıyorsun! 10 Yıldır senden haber alamıyoruz, şimdi neredesin?",
    "Saul; Джейн?? Ты живешь! Мы не слышали тебя 10 лет, где ты сейчас?",
    "Saul; jane?? ¡Estas viviendo! Hace 10 años que no sabemos nada de ti, ¿dónde estás ahora?",
    "Saul; Jane?? Du lebst! Wir haben seit 10 Jahren nichts von Dir gehört, wo bist Du jetzt?",
    "Saul; Jeanne?? Vous vivez ! Nous n'avons pas entendu parler de vous depuis 10 ans, où en êtes-vous maintenant ?",
    "Saul; 简??你还活着！我们已经10年没有收到你的消息了，你现在在哪里？"
}};

// call attic
inline constexpr Msg kCallAttic{{
    "Jane; I'm at school, I'm in the attic. It's holding me captive here, please get me out of here.",
    "Jane; Okuldayım, çatı katındayım. O beni burada tutsak ediyor, lütfen beni buradan çıkart.",
    "Jane; Я в школе, я на чердаке. Он держит меня здесь в плену, пожалуйста, вытащите меня отсюда.",
    "Jane; Estoy en la escuela, estoy en el ático. Me tiene cautivo aquí, por favor sácame de aquí.",
    "Jane; Ich bin in der Schule, ich bin auf dem Dachboden. Es hält mich hier gefangen, bitte hol mich hier raus.",
    "Jane; Je suis à l'école, je suis dans le grenier. Il me retient captif ici, s'il te plaît, fais-moi sortir d'ici.",
    "Jane; 我在学校，在阁楼。他把我囚禁在这里，请带我离开这里。"
}};

// call who
inline constexpr Msg kCallWho{{
    "Saul; Who is the person holding you there? We called you many times at school, you weren't there and...",
    "Saul; Seni orada tutan kişi kim? Seni okulda defalarca aradık, orada değildin ve...",
    "Saul; Кто тебя там держит, девочка? Мы много раз звонили тебе в школу, тебя не было и...",
    "Saul; ¿Quién te retiene allí, niña? Te llamamos muchas veces en la escuela, no estabas y...",
    "Saul; Wer hält dich da, Mädchen? Wir haben dich oft in der Schule angerufen, du warst nicht da und...",
    "Saul; Qui est-ce qui te retient là, ma fille ? On t'a appelé plusieurs fois à l'école, tu n'étais pas là et...",
    "Saul; 谁把你抱在那里，女孩？我们在学校给你打过很多次电话，但你都不在..."
}};

// call go
inline constexpr Msg kCallGo{{
    "Jane; I have to go",
    "Jane; Gitmek zorundayım",
    "Jane; Я должен идти",
    "Jane; tengo que ir",
    "Jane; Ich muss gehen",
    "Jane; Je dois y aller",
    "Jane; 我得走了"
}};

// call wait
inline constexpr Msg kCallWait{{
    "Saul; Wait!... Jane??? JANE.... Damn",
    "Saul; Bekle!... Jane??? JANE.... Kahretsin",
    "Saul; Подожди!... Джейн??? ДЖЕЙН.... Блин",
    "Saul; ¡Espera!... ¿¿Jane??? JANE.... Maldición",
    "Saul; Warte!... Jane??? JANE.... Verdammt",
    "Saul; Attends, attends !... Jane ??? JEANNE....",
    "Saul; 等等等等！...简？？？简……"
}};

// no answer
inline constexpr Msg kNoAnswer{{
    "Saul; Anyone who calls on the phone at this time of night is trouble, I did the right thing by not answering the phone.",
    "Saul;Gecenin bu saatinde telefonla arayan kişi ya uğursuzdur yada beladır, telefonu açmayarak iyi yaptım.",
    "Saul; Тот, кто позвонит по телефону в это время ночи, — беда, я правильно сделал, что не ответил на звонок.",
    "Saul; Cualquiera que llame por teléfono a esta hora de la noche es un problema, hice lo correcto al no contestar el teléfono.",
    "Saul; Wer um diese Zeit anruft, sollte mich morgens anrufen. Ich habe das Richtige getan, indem ich nicht ans Telefon gegangen bin.",
    "Saul; Quiconque appelle au téléphone à cette heure de la nuit est un problème, j'ai bien fait de ne pas répondre au téléphone.",
    "Saul; 任何人在深夜这个时候打电话都是麻烦，我不接电话是正确的做法。"
}};
// The credits panel of the ending at home: its heading, the way back and the links' row.
inline constexpr Msg kCreditsThanks{{
    "Thank you for playing",
    "Oynadığınız için teşekkürler",
    "Спасибо за игру",
    "Gracias por jugar",
    "Danke fürs Spielen",
    "Merci d'avoir joué",
    "感谢游玩"
}};

// The texts differ a lot in length, so the label's space has to suit the longest and not the
// English one: "Main Menu" has 9 characters, the Spanish and French texts 14, the Chinese one 3.
// Characters are not bytes either: stored as UTF-8, the 3 Chinese characters take 9 bytes, as many
// as "Main Menu", and the 12 Russian ones take 23, so a byte count says nothing about width. The
// Spanish and French entries differ only in the accent on the u, which makes a swap of the two
// easy to overlook. Keep Spanish fourth and French sixth.
inline constexpr Msg kCreditsMainMenu{{
    "Main Menu",
    "Ana Menü",
    "Главное меню",
    "Menú principal",
    "Hauptmenü",
    "Menu principal",
    "主菜单"
}};

// The wording is plural wherever the language marks it, since the label stands for several endings
// and not for the one just reached. It is a single word in every language, from 2 characters in
// Chinese to 8 in Russian, so it needs less room than the label above. "Fins" is the French entry
// and not a stray English word; it has to stay sixth, between German and Chinese. Like the other
// constants here it is inline constexpr: the header can be included from many source files without
// duplicate definitions, and the text is ready before any code runs.
inline constexpr Msg kCreditsEndings{{
    "Endings",
    "Sonlar",
    "Концовки",
    "Finales",
    "Enden",
    "Fins",
    "结局"
}};

}  // namespace nl::HomeText
