#pragma once
// The nightmare's lines: Saul finding Jane, his puzzlement when she vanishes, and his pleas
// to Milena before the shot. The Turkish "father is here" has two spaces before "baban",
// and every "stop" two spaces before its last word, as they are spoken.
#include "game/text/Msg.h"

namespace nl {

inline constexpr Msg kDreamFatherHere{{"Jane, I'm here, girl, your father is here.", "Jane geldim kızım  baban geldi",
                                       "Джейн, я здесь, девочка, твой отец здесь.",
                                       "Jane, estoy aquí, niña, tu padre está aquí.",
                                       "Jane, ich bin hier, Mädchen, dein Vater ist hier.",
                                       "Jane, je suis là, ma fille, ton père est là.", "简，我在这儿，姑娘，你爸爸在这儿。"}};
// The same in every language, shown whatever the language flags say.
inline constexpr const char* kDreamPuzzled = "???";
inline constexpr Msg kDreamWhatDoYouWant{
    {"What do you want from me and my daughter? What happened to you is not my fault.",
     "Ne istiyorsun benden ve kızımdan senin başına gelenler benim suçum değil.",
     "Чего вы хотите от меня и моей дочери? То, что с вами случилось, не моя вина.",
     "¿Qué quieres de mí y de mi hija? Lo que te pasó no es culpa mía.",
     "Was willst du von mir und meiner Tochter? Was dir passiert ist, ist nicht meine Schuld.",
     "Que voulez-vous de moi et de ma fille ? Ce qui vous est arrivé n'est pas de ma faute.",
     "你想从我和我女儿身上得到什么？发生在你身上的事不是我的错。"}};
inline constexpr Msg kDreamAnswerMe{
    {"Answer me .! Leave my daughter alone, whatever you want to do with me...",
     "Cevap versene .! Kızımı rahat bırak, ne yapacaksan benimle...",
     "Ответьте мне .! Оставьте мою дочь в покое, что бы вы ни делали со мной...",
     "Respóndeme .! Deja en paz a mi hija, lo que quieras hacer conmigo...",
     "Gib mir eine Antwort .! Lass meine Tochter in Ruhe, was auch immer du mit mir machen willst ...",
     "Réponds-moi .! Laissez ma fille tranquille, quoi que vous vouliez faire de moi...",
     "回答我 。！放过我女儿吧，你想对我做什么都行……"}};
inline constexpr Msg kDreamStop{{"No no.! Don't do this!  STOP", "Hayır hayır.! Sakın bunu yapma.!  DUR",
                                 "Нет нет.! Не делай этого!  ОСТАНАВЛИВАТЬСЯ", "No no.! ¡No hagas esto!  DETENER",
                                 "Nein nein.! Tu das nicht!  STOPPEN", "Non non.! Ne fais pas ça !  ARRÊT",
                                 "不，不。！不要这样做！  停止"}};

}  // namespace nl
