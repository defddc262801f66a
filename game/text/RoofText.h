/*
 * Supplies the words of the ending as compile-time constants, picked by name and then by a Lang,
 * whose numeric value is the position in the row; one string is the same everywhere and needs no
 * Lang. The views point into string literals, so they stay valid for the whole run and nothing has
 * to be loaded or freed. The groups follow the choice on the roof: after the shared scene, one has
 * Jane killed and the other has her alive in a hospital, so their lines must not be mixed. No
 * sequence, timing or separate speaker field is stored. The declarations read as a conversation,
 * but code that shows it has to name the lines in order itself.
 */
#pragma once
// The roof's shooting buttons and the finale's dialogue, in the game's seven languages (English,
// Turkish, Russian, Spanish, German, French, Chinese). Every spoken line starts with its
// speaker.
#include "game/text/Msg.h"

namespace nl::RoofText {

// ---------------------------------------------------------------- the shooting buttons
inline constexpr Msg kShoot{{"SHOOT", "ATEŞ ET", "СТРЕЛЯТЬ", "DISPARAR", "SCHIESSEN", "TIRER", "开枪"}};
// Each entry is the kShoot entry of the same language with a negation added, so the two have to be
// reworded together. kDontShoot[Lang::Almanca] becomes index 4 and gives "NICHT SCHIESSEN".
// Neither button has a speaker in front, unlike the dialogue below, so code that splits a name off
// at the semicolon finds none here.
inline constexpr Msg kDontShoot{{"DON'T SHOOT", "ATEŞ ETME", "НЕ СТРЕЛЯТЬ", "NO DISPARAR", "NICHT SCHIESSEN",
                                 "NE PAS TIRER", "不开枪"}};

// ---------------------------------------------------------------- Jane's cut scene
inline constexpr Msg kJaneImHere{{"Saul; Jane I'm here girl", "Saul; Jane buradayım kızım",
                                  "Saul; Джейн, я здесь, девочка", "Saul; Jane estoy aquí niña",
                                  "Saul; Jane, ich bin hier, Mädchen", "Saul; Jane, je suis là, fille",
                                  "Saul; 简，我在这里，女孩"}};
// Jane's name follows the reader's script (Джейн, 简), while the speaker in front of the semicolon
// stays in Latin letters in every language. The prefix therefore has a fixed length: "Saul; " is 6
// characters and "Milena; " is 8, both counted with the blank.
inline constexpr Msg kJaneQuestion{{"Saul; Jane ??", "Saul; Jane ??", "Saul; Джейн... ??", "Saul; Jane...??",
                                    "Saul; Jane... ??", "Saul; Jane... ??", "Saul; 简??"}};
// Five of the seven entries are equal, so this line can't show whether the right language was
// picked. Its size() counts bytes, not letters: the English entry has 13 of both, but the Chinese
// one has 9 characters and, with literals encoded as UTF-8, 6 + 3 * 3 = 15 bytes. Code that
// reveals or cuts text by size() has to keep to whole characters.
inline constexpr Msg kJaneCry{{"Saul; Jane !!", "Saul; Jane !!", "Saul; Джейн !!", "Saul; Jane !!", "Saul; Jane !!",
                               "Saul; Jane !!", "Saul; 简！！"}};
// The question goes to Milena, not to Jane, and the translations depend on that: the Russian verb
// is feminine (сделала). Saul speaks to her in the familiar form here (yaptın, ты, hiciste, du,
// tu), as one speaks to a child.
inline constexpr Msg kWhatDidYouDo{{"Saul; What did you do to my daughter? Why doesn't she wake up..!?",
                                    "Saul; Kızıma ne yaptın? Neden uyanmıyor..!?",
                                    "Saul; Что ты сделала с моей дочерью? Почему она не просыпается..!?",
                                    "Saul; ¿Qué le hiciste a mi hija? ¿Por qué no se despierta..!?",
                                    "Saul; Was hast du meiner Tochter angetan? Warum wacht sie nicht auf..!?",
                                    "Saul; Qu'as-tu fait à ma fille ? Pourquoi ne se réveille-t-elle pas..!?",
                                    "Saul; 你对我女儿做了什么？她为什么醒不过来..！？"}};
// Milena answers Saul in the polite form: Kızınızın, Ваша, Su, Ihrer, Votre. Together with the
// title before his name this sets her voice apart from his, so a new translation has to keep the
// two forms of address. The Russian причинила also marks the speaker as female, so the line can't
// be given to Saul by changing the prefix alone.
inline constexpr Msg kGoodHealth{{"Milena; Your daughter is in good health, Mr. Saul, and I have not done her any harm.",
                                  "Milena; Kızınızın sağlığı yerinde Bay Saul, ona hiçbir zarar vermedim.",
                                  "Milena; Ваша дочь здорова, мистер Сол, и я не причинила ей никакого вреда.",
                                  "Milena; Su hija está bien de salud, señor Saul, y no le he hecho ningún daño.",
                                  "Milena; Ihrer Tochter geht es gut, Herr Saul, und ich habe ihr nichts getan.",
                                  "Milena; Votre fille est en bonne santé, monsieur Saul, et je ne lui ai fait aucun mal.",
                                  "Milena; 你的女儿很健康，索尔先生，我没有伤害她。"}};
inline constexpr Msg kLikeAnAnimal{{"Saul; You're keeping him here like an animal! Something about the girl's situation...",
                                    "Saul; Onu burada bir hayvan gibi tutuyorsun! Kızın durumunda bir tuhaflık var...",
                                    "Saul; Ты держишь её здесь, как животное! С девочкой что-то не так...",
                                    "Saul; ¡La tienes aquí como a un animal! Algo le pasa a la niña...",
                                    "Saul; Du hältst sie hier wie ein Tier! Mit dem Mädchen stimmt etwas nicht...",
                                    "Saul; Tu la gardes ici comme un animal ! Quelque chose ne va pas chez la fille...",
                                    "Saul; 你把她像动物一样关在这里！这孩子的情况不对劲……"}};
// The scene turns here: the lines before it treat the girl as present, while this one and those
// after it treat Jane as being somewhere else. The Spanish entry opens with ¡¿ and closes with ?!
// in mirrored order, so the font needs the inverted marks as well.
inline constexpr Msg kWhereIsMyDaughter{{"Saul; My daughter!? Where is my daughter, you little devil?",
                                         "Saul; Kızım!? Kızım nerede, seni küçük şeytan?",
                                         "Saul; Моя дочь!? Где моя дочь, маленькая дьяволица?",
                                         "Saul; ¡¿Mi hija?! ¿Dónde está mi hija, pequeña diablesa?",
                                         "Saul; Meine Tochter!? Wo ist meine Tochter, du kleiner Teufel?",
                                         "Saul; Ma fille !? Où est ma fille, petit démon ?",
                                         "Saul; 我的女儿！？我的女儿在哪里，你这个小恶魔？"}};
// No place is named. The hospital comes up only in kHospital and kGoodCondition, which belong to
// the branch without the shot, so a more exact wording here would give that ending away before the
// choice is made.
inline constexpr Msg kSafePlace{{"Milena; Don't worry, Mr. Saul. Your daughter is in a safe place",
                                 "Milena; Merak etmeyin Bay Saul. Kızınız güvenli bir yerde",
                                 "Milena; Не волнуйтесь, мистер Сол. Ваша дочь в безопасном месте",
                                 "Milena; No se preocupe, señor Saul. Su hija está en un lugar seguro",
                                 "Milena; Keine Sorge, Herr Saul. Ihre Tochter ist an einem sicheren Ort",
                                 "Milena; Ne vous inquiétez pas, monsieur Saul. Votre fille est en lieu sûr",
                                 "Milena; 别担心，索尔先生。你的女儿在一个安全的地方"}};
inline constexpr Msg kBetweenUs{{"Saul; Look, this matter is between you and me. Let my daughter go",
                                 "Saul; Bak, bu mesele seninle benim aramda. Kızımı bırak",
                                 "Saul; Послушай, это дело между тобой и мной. Отпусти мою дочь",
                                 "Saul; Mira, esto es entre tú y yo. Deja ir a mi hija",
                                 "Saul; Hör zu, das ist eine Sache zwischen dir und mir. Lass meine Tochter gehen",
                                 "Saul; Écoute, cette affaire est entre toi et moi. Laisse partir ma fille",
                                 "Saul; 听着，这是你我之间的事。放了我的女儿"}};
// The reply to Saul's plea in kBetweenUs points at the coming choice without saying which button
// is the better one. The shot costs Jane her life (see kWhyKillHer), so a translation that leans
// towards either button would spoil the decision.
inline constexpr Msg kUpToYou{{"Milena; Getting your daughter back is entirely up to you. But it won't be that easy",
                               "Milena; Kızınızı geri almak tamamen size bağlı. Ama o kadar kolay olmayacak",
                               "Milena; Вернуть дочь зависит только от вас. Но это будет не так просто",
                               "Milena; Recuperar a su hija depende solo de usted. Pero no será tan fácil",
                               "Milena; Ob Sie Ihre Tochter zurückbekommen, liegt ganz bei Ihnen. Aber so einfach wird es nicht",
                               "Milena; Récupérer votre fille ne dépend que de vous. Mais ce ne sera pas si facile",
                               "Milena; 能否带回你的女儿完全取决于你。但没那么容易"}};
// The demand answers kUpToYou and provokes kKillMeAgain. Spanish doubles the opening marks to
// match the closing ones (¡¡ ... !!), so a change to the number of exclamation marks has to be
// made at both ends of that entry.
inline constexpr Msg kGiveHerBack{{"Saul; You're giving away my daughter!! Right now !", "Saul; Kızımı vereceksin!! Hemen şimdi !",
                                   "Saul; Ты отдашь мне мою дочь!! Прямо сейчас !",
                                   "Saul; ¡¡Me vas a devolver a mi hija!! ¡Ahora mismo !",
                                   "Saul; Du gibst mir meine Tochter zurück!! Sofort !",
                                   "Saul; Tu vas me rendre ma fille !! Tout de suite !", "Saul; 把我的女儿还给我！！马上！"}};
// "Again" is explained only by kMurderer: in Milena's eyes Saul killed her once already by
// defending her killer. Saul's denial in kDidntKillYou belongs between the two, since kMurderer is
// the answer to it.
inline constexpr Msg kKillMeAgain{{"Milena; Are you going to kill me again? Mr Saul", "Milena; Beni yine mi öldüreceksiniz? Bay Saul",
                                   "Milena; Вы снова собираетесь меня убить? Мистер Сол",
                                   "Milena; ¿Va a matarme otra vez? Señor Saul",
                                   "Milena; Wollen Sie mich wieder töten? Herr Saul",
                                   "Milena; Vous allez encore me tuer ? Monsieur Saul", "Milena; 你又要杀了我吗？索尔先生"}};
// Grammar fixes both people here: Russian убивал is masculine for Saul as the speaker, and French
// tuée is feminine for Milena as the one spoken to. Giving such a line to someone else means new
// translations, not just a new name in front.
inline constexpr Msg kDidntKillYou{{"Saul; I didn't kill you", "Saul; Ben seni öldürmedim", "Saul; Я тебя не убивал",
                                    "Saul; Yo no te maté", "Saul; Ich habe dich nicht getötet", "Saul; Je ne t'ai pas tuée",
                                    "Saul; 我没有杀你"}};
// Milena's charge against the lawyer returns in kAlsoInnocent after the shot and in kHisRelease
// without it. A change to what Saul is blamed for has to be carried through all three rows, or the
// two endings no longer agree with the scene before them.
inline constexpr Msg kMurderer{{"Milena; You acted as a lawyer to the person who killed me, that makes you a murderer.",
                                "Milena; Beni öldüren adamın avukatlığını yaptınız, bu sizi de katil yapar.",
                                "Milena; Вы были адвокатом человека, который меня убил, и это делает вас убийцей.",
                                "Milena; Fue el abogado de quien me mató, eso lo convierte en un asesino.",
                                "Milena; Sie waren der Anwalt des Mannes, der mich getötet hat. Das macht Sie zum Mörder.",
                                "Milena; Vous avez été l'avocat de celui qui m'a tuée, cela fait de vous un meurtrier.",
                                "Milena; 你为杀害我的人做辩护律师，这让你也成了凶手。"}};

// ---------------------------------------------------------------- the shot
inline constexpr Msg kWhatThe{{"Saul; what the f...", "Saul; bu da ne...", "Saul; какого чёрта...", "Saul; qué demon...",
                               "Saul; was zum Teu...", "Saul; mais qu'est-ce que...", "Saul; 什么鬼……"}};
inline constexpr Msg kOhNo{{"Saul; Oh no no no", "Saul; Hayır hayır hayır", "Saul; О нет, нет, нет", "Saul; Oh no no no",
                            "Saul; Oh nein nein nein", "Saul; Oh non non non", "Saul; 哦不不不"}};
// "You" is Milena and "her" is Jane. Russian убила agrees with Milena as the one who acts, while
// French tuée agrees with Jane as the one killed, so the two feminine endings have different
// reasons.
inline constexpr Msg kWhyKillHer{{"Saul; Why ... why, why did you kill her?", "Saul; Neden ... neden, neden onu öldürdün?",
                                  "Saul; Зачем ... зачем, зачем ты её убила?", "Saul; ¿Por qué ... por qué, por qué la mataste?",
                                  "Saul; Warum ... warum, warum hast du sie getötet ?",
                                  "Saul; Pourquoi ... pourquoi, pourquoi l'as-tu tuée ?",
                                  "Saul; 为什么……为什么，你为什么要杀了她？"}};
// This turns the charge of kWhyKillHer back on Saul and has to follow it directly to be
// understood. It takes for granted that he fired, so it can't be reused in the branch where he
// refuses.
inline constexpr Msg kYouPulledIt{{"Milena; I didn't kill, you pulled the trigger", "Milena; Ben öldürmedim, tetiği sen çektin",
                                   "Milena; Я не убивала, это вы нажали на курок",
                                   "Milena; Yo no maté, usted apretó el gatillo",
                                   "Milena; Ich habe nicht getötet, Sie haben abgedrückt",
                                   "Milena; Je n'ai pas tué, c'est vous qui avez appuyé sur la détente",
                                   "Milena; 我没有杀人，是你扣动了扳机"}};
// The curse is aimed at Milena, hence the feminine ПРОКЛЯТА, MALDITA and MAUDITE. The capitals
// carry the shouting and are stored in the text itself; Chinese has no capitals, so there the
// words alone have to carry it.
inline constexpr Msg kInnocent{{"Saul; My daughter was innocent, YOU DAMN IT", "Saul; Kızım masumdu, LANET OLSUN SANA",
                                "Saul; Моя дочь была невинна, БУДЬ ТЫ ПРОКЛЯТА",
                                "Saul; Mi hija era inocente, MALDITA SEAS", "Saul; Meine Tochter war unschuldig, VERDAMMT SEIST DU",
                                "Saul; Ma fille était innocente, SOIS MAUDITE", "Saul; 我的女儿是无辜的，你这该死的"}};
// Thirteen literals make seven entries: neighbours without a comma between them are joined by the
// compiler, and only the Chinese text is a single piece. Each first half ends in a blank, because
// joining adds none and the words at the seam would otherwise run together. A comma put at a seam
// would make eight entries, which the array of seven refuses at compile time.
inline constexpr Msg kAlsoInnocent{
    {"Milena; I was also innocent and I was killed, and you acted as the lawyer of the person who killed me and ensured "
     "his release. You killed me too. Just like you killed your own daughter now",
     "Milena; Ben de masumdum ve öldürüldüm, siz de beni öldüren adamın avukatlığını yapıp serbest kalmasını sağladınız. "
     "Beni de siz öldürdünüz. Tıpkı şimdi kendi kızınızı öldürdüğünüz gibi",
     "Milena; Я тоже была невинна, и меня убили, а вы были адвокатом моего убийцы и добились его освобождения. Вы тоже "
     "убили меня. Так же, как сейчас убили свою дочь",
     "Milena; Yo también era inocente y me mataron, y usted fue el abogado de quien me mató y logró que lo liberaran. "
     "Usted también me mató. Igual que acaba de matar a su propia hija",
     "Milena; Auch ich war unschuldig und wurde getötet, und Sie waren der Anwalt meines Mörders und haben ihn "
     "freibekommen. Sie haben auch mich getötet. So wie Sie jetzt Ihre eigene Tochter getötet haben",
     "Milena; Moi aussi j'étais innocente et on m'a tuée, et vous avez été l'avocat de mon meurtrier et l'avez fait "
     "libérer. Vous m'avez tuée aussi. Tout comme vous venez de tuer votre propre fille",
     "Milena; 我也是无辜的，却被杀害了，而你做了杀我之人的律师，让他获得释放。你也杀了我。就像你现在杀了自己的女儿一样"}};
inline constexpr Msg kSorryJane{{"Saul; Noo noo... Jane, my little girl, I'm so sorry.",
                                 "Saul; Hayır hayır... Jane, küçük kızım, çok üzgünüm.",
                                 "Saul; Нет, нет... Джейн, моя малышка, прости меня.",
                                 "Saul; No, no... Jane, mi niña, lo siento tanto.",
                                 "Saul; Nein, nein... Jane, mein kleines Mädchen, es tut mir so leid.",
                                 "Saul; Non, non... Jane, ma petite fille, je suis tellement désolé.",
                                 "Saul; 不，不……简，我的小女孩，真对不起。"}};
// "You" is now Jane, no longer Milena. The name isn't repeated, so the line depends on coming
// right after kSorryJane, where Saul turns to his daughter; behind one of Milena's lines it would
// seem to be said to her.
inline constexpr Msg kGoodFather{{"Saul; I couldn't protect you, I couldn't be a good father",
                                  "Saul; Seni koruyamadım, iyi bir baba olamadım",
                                  "Saul; Я не смог тебя защитить, я не смог быть хорошим отцом",
                                  "Saul; No pude protegerte, no pude ser un buen padre",
                                  "Saul; Ich konnte dich nicht beschützen, ich konnte kein guter Vater sein",
                                  "Saul; Je n'ai pas pu te protéger, je n'ai pas su être un bon père",
                                  "Saul; 我没能保护你，我没能做一个好父亲"}};
// The text states that bullets are left after the shot. If the gun's ammunition is counted or
// shown, the shot must not use up the last one, or the line contradicts what the player sees.
inline constexpr Msg kBulletsLeft{{"Milena; If you want to end your own pain, you still have bullets in your gun",
                                   "Milena; Kendi acına son vermek istiyorsan silahında hâlâ kurşunlar var",
                                   "Milena; Если ты хочешь положить конец своей боли, в твоем пистолете все еще есть пули.",
                                   "Milena; Si quieres acabar con tu propio dolor, todavía tienes balas en tu arma.",
                                   "Milena; Wenn Sie Ihren eigenen Schmerz beenden wollen, haben Sie immer noch Kugeln in Ihrer Waffe",
                                   "Milena; Si tu veux mettre fin à ta propre douleur, tu as encore des balles dans ton arme",
                                   "Milena; 如果你想结束自己的痛苦，你的枪里还有子弹"}};

// ---------------------------------------------------------------- not shooting
inline constexpr Msg kCantShoot{{"Saul; I can't, I can't shoot you, I'm sorry for everything",
                                 "Saul; Yapamam, sana ateş edemem, her şey için özür dilerim",
                                 "Saul; Я не могу, не могу в тебя выстрелить, прости меня за всё",
                                 "Saul; No puedo, no puedo dispararte, lo siento por todo",
                                 "Saul; Ich kann nicht, ich kann nicht auf dich schießen, es tut mir leid für alles",
                                 "Saul; Je ne peux pas, je ne peux pas te tirer dessus, pardon pour tout",
                                 "Saul; 我做不到，我不能向你开枪，我为一切感到抱歉"}};
// The trailing dots leave the sentence open for "But you" in kStayForever. The Chinese entry
// writes them as ……, two ellipsis characters, where the others use three full stops, so a font or
// a search for "..." has to allow for both.
inline constexpr Msg kHospital{{"Milena; Your daughter is safe in a hospital...", "Milena; Kızınız bir hastanede güvende...",
                                "Milena; Ваша дочь в безопасности, в больнице...",
                                "Milena; Su hija está a salvo en un hospital...",
                                "Milena; Ihre Tochter ist sicher in einem Krankenhaus...",
                                "Milena; Votre fille est en sécurité dans un hôpital...", "Milena; 你的女儿在医院里，很安全……"}};
// A plain view and not a Msg, so it is shown without picking a language. kQuestion[lang] with a
// Lang doesn't compile, because an enum class doesn't convert to an index by itself. All 9
// characters are ASCII and, unlike kDreamPuzzled of the nightmare, they include the speaker.
inline constexpr std::string_view kQuestion = "Saul; ???";  // one text for every language
// The contrast is with the daughter in kHospital: she is safe elsewhere, he stays. Without that
// line before it, "But you" has nothing to refer to.
inline constexpr Msg kStayForever{{"Milena; But you, Mr. Saul, will stay here forever",
                                   "Milena; Ama siz Bay Saul, sonsuza dek burada kalacaksınız",
                                   "Milena; А вы, мистер Сол, останетесь здесь навсегда",
                                   "Milena; Pero usted, señor Saul, se quedará aquí para siempre",
                                   "Milena; Aber Sie, Herr Saul, werden für immer hierbleiben",
                                   "Milena; Mais vous, monsieur Saul, resterez ici pour toujours",
                                   "Milena; 但是你，索尔先生，将永远留在这里"}};
inline constexpr Msg kMyHead{{"Saul; Ahh my head, I can't move", "Saul; Ahh başım, kımıldayamıyorum",
                              "Saul; Ах, моя голова, я не могу пошевелиться", "Saul; Ahh mi cabeza, no puedo moverme",
                              "Saul; Ahh mein Kopf, ich kann mich nicht bewegen", "Saul; Ahh ma tête, je ne peux pas bouger",
                              "Saul; 啊，我的头，我动不了"}};
// The name is close to kWhatDidYouDo, which asks about the daughter in the shared scene; this one
// is about Saul's own body and belongs to the branch without the shot. Both have the same type, so
// mixing them up compiles and shows only on the screen.
inline constexpr Msg kWhatDidYouDoToMe{{"Saul; What did you do to me? I can not move.",
                                        "Saul; Bana ne yaptın? Kımıldayamıyorum.",
                                        "Saul; Что ты со мной сделала? Я не могу пошевелиться.",
                                        "Saul; ¿Qué me hiciste? No puedo moverme.",
                                        "Saul; Was hast du mit mir gemacht? Ich kann mich nicht bewegen.",
                                        "Saul; Qu'est-ce que tu m'as fait ? Je ne peux pas bouger.",
                                        "Saul; 你对我做了什么？我动不了。"}};
// A missing comma between two languages is not reported. If the one after the German entry were
// lost, the French text would be joined to the German, Chinese would move from index 6 to 5, and
// index 6 would be an empty view whose data() is null. Only German and French are meant to be
// joined from two pieces here, so nine literals give seven entries.
inline constexpr Msg kTheBasement{
    {"Milena; Do you know? Mr. Saul, the man who killed me locked many children like me in the basement and abused them...",
     "Milena; Biliyor musunuz? Bay Saul, beni öldüren adam benim gibi birçok çocuğu bodruma kilitledi ve onlara kötülük yaptı...",
     "Milena; Знаете ли вы, мистер Сол, что человек, который меня убил, запирал в подвале многих детей вроде меня и мучил их...",
     "Milena; ¿Sabe? Señor Saul, el hombre que me mató encerró a muchos niños como yo en el sótano y abusó de ellos...",
     "Milena; Wissen Sie? Herr Saul, der Mann, der mich getötet hat, hat viele Kinder wie mich im Keller eingesperrt und "
     "misshandelt...",
     "Milena; Vous savez ? Monsieur Saul, l'homme qui m'a tuée enfermait beaucoup d'enfants comme moi dans la cave et les "
     "maltraitait...",
     "Milena; 你知道吗？索尔先生，杀害我的那个人把许多像我一样的孩子锁在地下室里虐待……"}};
// Eleven literals give seven entries; Russian, Spanish, German and French are joined from two
// pieces each, with the blank kept at the end of the first. Only the address to Saul is in
// capitals, title included (MR SAUL, HERR SAUL), to mark where Milena raises her voice.
inline constexpr Msg kHisRelease{
    {"Milena; He would end up in prison... but what did you do MR SAUL!!!?? You became his lawyer and caused his release.",
     "Milena; Hapse girecekti... ama siz ne yaptınız BAY SAUL!!!?? Onun avukatı oldunuz ve serbest kalmasını sağladınız.",
     "Milena; Он должен был сесть в тюрьму... но что сделали вы, МИСТЕР СОЛ!!!?? Вы стали его адвокатом и добились его "
     "освобождения.",
     "Milena; Iba a acabar en la cárcel... pero ¿qué hizo usted, SEÑOR SAUL!!!?? Se convirtió en su abogado y logró su "
     "liberación.",
     "Milena; Er wäre im Gefängnis gelandet... aber was haben Sie getan, HERR SAUL!!!?? Sie wurden sein Anwalt und haben "
     "ihn freibekommen.",
     "Milena; Il aurait fini en prison... mais qu'avez-vous fait, MONSIEUR SAUL !!!?? Vous êtes devenu son avocat et l'avez "
     "fait libérer.",
     "Milena; 他本该进监狱……可你做了什么，索尔先生！！！？？你成了他的律师，让他被释放了。"}};
inline constexpr Msg kDidntDeserve{{"Saul; I'm sorry, you didn't deserve what happened to you...",
                                    "Saul; Üzgünüm, başına gelenleri hak etmedin...",
                                    "Saul; Прости, ты не заслужила того, что с тобой случилось...",
                                    "Saul; Lo siento, no merecías lo que te pasó...",
                                    "Saul; Es tut mir leid, du hast nicht verdient, was dir passiert ist...",
                                    "Saul; Je suis désolé, tu ne méritais pas ce qui t'est arrivé...",
                                    "Saul; 对不起，你不该遭受那样的事……"}};
// Unlike kWhereIsMyDaughter in the shared scene, this question names Jane and gets a real answer
// in kGoodCondition, where the earlier one gets only the vague kSafePlace. Swapping the two
// questions would break both exchanges.
inline constexpr Msg kWhereIsJane{{"Saul; My daughter, Jane, where is she?", "Saul; Kızım, Jane, nerede o?",
                                   "Saul; Моя дочь, Джейн, где она?", "Saul; Mi hija, Jane, ¿dónde está?",
                                   "Saul; Meine Tochter, Jane, wo ist sie?", "Saul; Ma fille, Jane, où est-elle ?",
                                   "Saul; 我的女儿，简，她在哪里？"}};
// This confirms what kHospital has already said, so the two rows have to agree on where Jane is.
// It is also easily taken for kGoodHealth, which is said before the choice and names no hospital.
inline constexpr Msg kGoodCondition{{"Milena; Your daughter is in good condition and is currently in the hospital.",
                                     "Milena; Kızınızın durumu iyi ve şu anda hastanede.",
                                     "Milena; Ваша дочь в хорошем состоянии и сейчас находится в больнице.",
                                     "Milena; Su hija está bien y ahora mismo se encuentra en el hospital.",
                                     "Milena; Ihrer Tochter geht es gut, sie ist gerade im Krankenhaus.",
                                     "Milena; Votre fille va bien et se trouve en ce moment à l'hôpital.",
                                     "Milena; 你的女儿状况良好，现在在医院里。"}};
inline constexpr Msg kOneLastTime{{"Saul; I want to see and talk to my daughter one last time",
                                   "Saul; Kızımı son bir kez görmek ve onunla konuşmak istiyorum",
                                   "Saul; Я хочу в последний раз увидеть дочь и поговорить с ней",
                                   "Saul; Quiero ver y hablar con mi hija una última vez",
                                   "Saul; Ich will meine Tochter ein letztes Mal sehen und mit ihr sprechen",
                                   "Saul; Je veux voir ma fille et lui parler une dernière fois",
                                   "Saul; 我想最后一次见见我的女儿，和她说说话"}};
// "Also" ties this to Saul's wish in kOneLastTime: he asks to talk to his daughter, and Milena
// sets her own mother's wish against it. Shown without that request, the line loses its point.
inline constexpr Msg kMyMother{{"Milena; My mother also wanted to talk to me very much, but she couldn't.",
                                "Milena; Annem de benimle çok konuşmak istedi ama konuşamadı.",
                                "Milena; Моя мама тоже очень хотела поговорить со мной, но не смогла.",
                                "Milena; Mi madre también quería mucho hablar conmigo, pero no pudo.",
                                "Milena; Meine Mutter wollte auch so gern mit mir sprechen, aber sie konnte es nicht.",
                                "Milena; Ma mère aussi voulait tellement me parler, mais elle n'a pas pu.",
                                "Milena; 我的妈妈也很想和我说话，但她做不到。"}};
// The plea is the one word in capitals (PLEASE, LÜTFEN, ПОЖАЛУЙСТА, BITTE). Chinese has no
// capitals, so it stresses the plea by doubling the word, 求求.
inline constexpr Msg kLetMeGo{{"Saul; I'm so sorry about what happened to you, PLEASE let me go",
                               "Saul; Başına gelenler için çok üzgünüm, LÜTFEN bırak beni",
                               "Saul; Мне очень жаль, что с тобой так случилось, ПОЖАЛУЙСТА, отпусти меня",
                               "Saul; Siento mucho lo que te pasó, POR FAVOR déjame ir",
                               "Saul; Es tut mir so leid, was dir passiert ist, BITTE lass mich gehen",
                               "Saul; Je suis tellement désolé de ce qui t'est arrivé, S'IL TE PLAÎT laisse-moi partir",
                               "Saul; 你的遭遇我真的很抱歉，求求你放我走"}};
// The refusal answers kLetMeGo and takes up the verb of kStayForever in each language
// (kalacaksınız, останетесь, quedará, bleiben, resterez, 留在). A new wording in one of the two rows
// should be matched in the other, so that it still sounds like the same sentence being passed.
inline constexpr Msg kNoWay{{"Milena; No way, Mr. Saul, you will stay here...", "Milena; Asla, Bay Saul, burada kalacaksınız...",
                             "Milena; Ни за что, мистер Сол, вы останетесь здесь...",
                             "Milena; De ninguna manera, señor Saul, se quedará aquí...",
                             "Milena; Auf keinen Fall, Herr Saul, Sie bleiben hier...",
                             "Milena; Pas question, monsieur Saul, vous resterez ici...",
                             "Milena; 不可能，索尔先生，你将留在这里……"}};
// Only the German entry is split, after "meine ", whose last blank keeps it apart from "Tochter".
// Saul still uses the familiar form while he begs (tutamazsın, можешь, puedes, kannst, peux), so
// the plea doesn't take on Milena's polite tone.
inline constexpr Msg kCantKeepMe{{"Saul; No no, you can't keep me here. Let me go. Let me see my daughter",
                                  "Saul; Hayır hayır, beni burada tutamazsın. Bırak beni. Kızımı göreyim",
                                  "Saul; Нет, нет, ты не можешь держать меня здесь. Отпусти. Дай мне увидеть дочь",
                                  "Saul; No no, no puedes tenerme aquí. Déjame ir. Déjame ver a mi hija",
                                  "Saul; Nein nein, du kannst mich nicht hier festhalten. Lass mich gehen. Lass mich meine "
                                  "Tochter sehen",
                                  "Saul; Non non, tu ne peux pas me garder ici. Laisse-moi partir. Laisse-moi voir ma fille",
                                  "Saul; 不，不，你不能把我关在这里。放我走。让我见见我的女儿"}};
inline constexpr Msg kYourPrison{{"Milena; This is your prison now", "Milena; Burası artık sizin hapishaneniz",
                                  "Milena; Теперь это ваша тюрьма", "Milena; Esta es su prisión ahora",
                                  "Milena; Das ist jetzt Ihr Gefängnis", "Milena; Voici désormais votre prison",
                                  "Milena; 这里现在就是你的监狱"}};
// The cry is drawn out by repeating the vowel, and Chinese uses dashes instead. The Turkish
// HAYIIIR has the dotless I, whose small letter is ı and not i, so changing case at run time with
// rules made for English would spell it wrongly.
inline constexpr Msg kNooo{{"Saul; NO, NOOO NOOO", "Saul; HAYIR, HAYIIIR HAYIIIR", "Saul; НЕТ, НЕЕЕТ, НЕЕЕТ",
                            "Saul; NO, NOOO NOOO", "Saul; NEIN, NEIIIN NEIIIN", "Saul; NON, NOOON NOOON",
                            "Saul; 不，不——不——"}};
// The words are Milena's, so the speaker is part of the text; used as a bare title, the row would
// show "Milena; " as well. Turkish BİTTİ needs the dotted capital İ, which upper-casing limited to
// ASCII doesn't produce from "bitti".
inline constexpr Msg kGameOver{{"Milena; GAME OVER", "Milena; OYUN BİTTİ", "Milena; ИГРА ЗАКОНЧЕНА", "Milena; JUEGO TERMINADO",
                                "Milena; SPIEL VORBEI", "Milena; JEU TERMINÉ", "Milena; 游戏结束"}};

}  // namespace nl::RoofText
