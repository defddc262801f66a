#pragma once
// The newspaper clippings among the collectible pages and the titles of the journal's
// seven sheets, in English, Turkish, Russian, Spanish, German, French and Chinese.
#include <array>

#include "game/text/Msg.h"

namespace nl::PageText {

// School entrance, headline (Page0ReadBaslikText)
inline constexpr Msg kPage0Headline{{
    "Horrifying murder at school",
    "Okulda korkunç cinayet",
    "Ужасное убийство в школе",
    "Horrible asesinato en la escuela",
    "Schrecklicher Mord in der Schule",
    "Meurtre horrible à l'école",
    "学校发生恐怖谋杀案"
}};

// School entrance, text (Page0ReadText)
inline constexpr Msg kPage0Text{{
    "Murder in School; student named milena was found DEAD",
    "Okulda Cinayet; milena isimli öğrenci ölü bulundu",
    "Убийство в школе; Студентку по имени Милена нашли МЕРТВОЙ",
    "Asesinato en la escuela; estudiante llamada milena fue encontrada MUERTA",
    "Mord in der Schule; Die Studentin Milena wurde TOT aufgefunden",
    "Meurtre à l'école ; une étudiante nommée Milena a été retrouvée MORTE",
    "学校谋杀案；名叫米莱娜的学生被发现死亡"
}};

// Block A (Page1ReadText)
inline constexpr Msg kPage1Text{{
    "It turned out that the name of the girl found dead at school was Milena. School Principal arrested as a suspect",
    "Okulda ölü bulunan kızın adının Milena olduğu ortaya çıktı. Okul müdürü şüpheli olarak tutuklandı",
    "Оказалось, что девочку, найденную мертвой в школе, звали Милена. Директор школы арестован по подозрению",
    "Resultó que el nombre de la niña encontrada muerta en la escuela era Milena. Director de escuela arrestado como sospechoso",
    "Es stellte sich heraus, dass der Name des tot in der Schule aufgefundenen Mädchens Milena war. Schulleiter als Tatverdächtiger festgenommen",
    "Il s’est avéré que la fille retrouvée morte à l’école s’appelait Milena. Le directeur de l'école arrêté comme suspect",
    "原来，在学校被发现死亡的女孩名叫米莱娜。学校校长涉嫌犯罪被捕"
}};

// Block B, headline (Page2ReadBaslikText)
inline constexpr Msg kPage2Headline{{
    "The School Principal, who is thought to be Milena's killer, will appear in court in 3 days",
    "Milena'nın katili olduğu sanılan Okul Müdürü 3 gün sonra mahkemeye çıkacak",
    "Директор школы, которого считают убийцей Милены, предстанет перед судом через 3 дня",
    "El director de la escuela, considerado el asesino de Milena, comparecerá ante el tribunal en 3 días",
    "Der Schulleiter, von dem angenommen wird, dass er Milenas Mörder ist, wird in drei Tagen vor Gericht erscheinen",
    "Le directeur de l'école, considéré comme l'assassin de Milena, comparaîtra devant le tribunal dans 3 jours",
    "被认为是杀害米莱娜的校长将在三天后出庭"
}};

// Block B, text (Page2ReadText)
inline constexpr Msg kPage2Text{{
    "The School Principal, who is thought to be the murderer of many children with Milena's murder, will appear in court. World-famous lawyer Saul White will defend the school Principal",
    "Milena'nın öldürülmesiyle birçok çocuğun katili olduğu düşünülen Okul Müdürü mahkemeye çıkacak. Dünyaca ünlü avukat Saul White okul müdürünü savunacak",
    "Директор школы, которого считают убийцей многих детей после убийства Милены, предстанет перед судом. Всемирно известный адвокат Сол Уайт будет защищать директора школы",
    "El director de la escuela, que se cree que es el asesino de muchos niños con el asesinato de Milena, comparecerá ante el tribunal. El abogado mundialmente famoso Saul White defenderá al director de la escuela",
    "Der Schulleiter, von dem angenommen wird, dass er durch den Mord an Milena viele Kinder ermordet hat, wird vor Gericht erscheinen. Der weltberühmte Anwalt Saul White wird den Schulleiter verteidigen",
    "Le directeur de l'école, considéré comme l'assassin de nombreux enfants dans le meurtre de Milena, comparaîtra devant le tribunal. L'avocat de renommée mondiale Saul White défendra le directeur de l'école",
    "被认为是米莱娜谋杀案中许多儿童的凶手的校长将出庭。世界著名律师索尔·怀特将为校长辩护"
}};

// Basement (Page3ReadText)
inline constexpr Msg kPage3Text{{
    "The school principal, who was thought to be responsible for the murders at the school, was released by court decision. Milena's mother and citizens react to this",
    "Okuldaki cinayetlerin sorumlusu olduğu düşünülen okul müdürü mahkeme kararıyla serbest bırakıldı. Milena'nın annesi ve vatandaşlar buna tepki gösterdi",
    "Директор школы, которого считали виновным в убийствах в школе, был освобожден по решению суда. На это отреагировали мать Милены и граждане",
    "El director de la escuela, considerado responsable de los asesinatos en la escuela, fue puesto en libertad por decisión judicial. La madre de Milena y los ciudadanos reaccionan a esto.",
    "Der Schulleiter, der für die Morde an der Schule verantwortlich gemacht wurde, wurde per Gerichtsbeschluss freigelassen. Darauf reagieren Milenas Mutter und Bürger",
    "Le directeur de l'école, soupçonné d'être responsable des meurtres survenus à l'école, a été libéré par décision de justice. La mère de Milena et les citoyens réagissent à cela",
    "被认为对学校谋杀案负责的学校校长已被法院判决释放。米莱娜的母亲和市民对此做出反应"
}};

// Basement part 2 (Page4ReadText)
inline constexpr Msg kPage4Text{{
    "Lawyer Saul's daughter Jane has disappeared from school. It is said that strange events are happening at the school. The school was evacuated. The police who searched the school could not find Jane",
    "Avukat Saul'un kızı Jane okuldan kaybolmuştur. Okulda tuhaf olayların yaşandığı söyleniyor. Okul boşaltıldı. Okulu arayan polis Jane'i bulamadı",
    "Дочь адвоката Сола Джейн пропала из школы. Говорят, в школе происходят странные события. Школу эвакуировали. Полиция, обыскивавшая школу, не смогла найти Джейн.",
    "Jane, la hija del abogado Saul, ha desaparecido de la escuela. Se dice que en la escuela están sucediendo sucesos extraños. La escuela fue evacuada. La policía que registró la escuela no pudo encontrar a Jane.",
    "Anwalt Sauls Tochter Jane ist von der Schule verschwunden. Es heißt, dass sich in der Schule seltsame Ereignisse ereignen. Die Schule wurde evakuiert. Die Polizei, die die Schule durchsuchte, konnte Jane nicht finden",
    "Jane, la fille de l'avocat Saul, a disparu de l'école. On raconte que des événements étranges se produisent à l'école. L'école a été évacuée. La police qui a fouillé l'école n'a pas pu trouver Jane",
    "索尔律师的女儿简从学校失踪了。据说学校里正在发生奇怪的事情。学校被疏散。搜查学校的警察没有找到简"
}};

// Journal sheet titles, by sheet (0 outside ... 6 the roof). The German upper-floor title is our own.
inline constexpr std::array<Msg, 7> kSheetTitle{{
    Msg{{"OUTSIDE", "DIŞARI", "СНАРУЖИ", "AFUERA", "EXTERNE", "DEHORS", "外部"}},
    Msg{{"BLOCK A", "A BLOK", "БЛОК А", "BLOQUE A", "BLOCK A", "BLOC A", "A座"}},
    Msg{{"BLOCK B", "B BLOK", "БЛОК B", "BLOQUE B", "BLOCK B", "BLOC B", "B座"}},
    Msg{{"1. BASEMENT", "1. BODRUM", "1. ПОДВАЛ", "1. SÓTANO", "1. KELLER", "1. SOUS-SOL", "1. 地下室"}},
    Msg{{"2. BASEMENT", "2. BODRUM", "2. ПОДВАЛ", "2. SÓTANO", "2. KELLER", "2. SOUS-SOL", "2. 地下室"}},
    Msg{{"UPSTAIRS", "ÜST KAT", "Этажом выше", "Piso superior", "OBERGESCHOSS", "À L'ÉTAGE", "楼上"}},
    Msg{{"ROOF OF THE SCHOOL", "OKULUN ÇATISI", "КРЫША ШКОЛЫ", "TECHO DE LA ESCUELA", "DACH DER SCHULE", "TOIT DE L'ÉCOLE", "学校屋顶"}},
}};

}  // namespace nl::PageText
