/*
 * Keeps the achievement texts in two tables that run in parallel: one place number picks the list
 * title in the first and its pop-up in the second, so place 9 gives "Janitor" and "Achievements;
 * Janitor". The pop-ups are stored whole and not built from the titles, so a reworded title has to
 * be changed in both tables. New rows must go in at the same place in both, and the size 29 must
 * grow with them: too many rows fail to compile, while too few leave empty ones at the end. Within
 * a row the position selects the language.
 */
#pragma once
// Achievement texts: the 29 list titles, the 29 pop-up notifications and the list
// title word, each in English, Turkish, Russian, Spanish, German, French, Chinese.
#include <array>

#include "game/text/Msg.h"

namespace nl {

// Titles of the list entries, by list place (0 "Hygiene" ... 28 "END 4").
inline constexpr std::array<Msg, 29> kBasarimTitle{{
    /*  0 */ {{{"Hygiene", "Hijyen", "гигиена", "Higiene", "Hygiene", "Hygiène", "卫生"}}},
    /*  1 */ {{{"Tea Time", "Çayylaaarrrrr", "Время чая", "Hora del té", "Zeit für Tees", "L'heure du thé", "喝茶时间"}}},
    /*  2 */ {{{"Treasure hunter 1", "Hazine avcısı 1", "охотник за сокровищами 1", "cazador de tesoros 1", "Schatzsucher 1", "chasseur de trésor 1", "宝藏猎人 1"}}},
    /*  3 */ {{{"Treasure hunter 2", "Hazine avcısı 2", "охотник за сокровищами 2", "cazador de tesoros 2", "Schatzsucher 2", "chasseur de trésor 2", "宝藏猎人 2"}}},
    /*  4 */ {{{"Treasure hunter 3", "Hazine avcısı 3", "охотник за сокровищами 3", "cazador de tesoros 3", "Schatzsucher 3", "chasseur de trésor 3", "宝藏猎人 3"}}},
    /*  5 */ {{{"Treasure hunter 4", "Hazine avcısı 4", "охотник за сокровищами 4", "cazador de tesoros 4", "Schatzsucher 4", "chasseur de trésor 4", "宝藏猎人 4"}}},
    /*  6 */ {{{"Arrrgg Pirate", "Arrrgg Korsan", "Аррргг Пират", "Arrrgg Pirata", "Arrrgg Pirat", "Arrgg Pirate", "海盗"}}},
    /*  7 */ {{{"Decoder", "Kod Çözücü", "Декодер", "Descifrador", "Decoder", "Décodeur", "解码器"}}},
    /*  8 */ {{{"Geography lesson", "Cografya Dersi", "Урок географии", "Lección de geografía", "Geographieunterricht", "Cours de géographie", "地理课"}}},
    /*  9 */ {{{"Janitor", "Hademe", "Дворник", "Conserje", "Hausmeister", "Concierge", "看门人"}}},
    /* 10 */ {{{"Cowboy", "Azdan az çokdan çok gider", "Ковбой", "Vaquero", "Cowboy", "Cow-boy", "牛仔"}}},
    /* 11 */ {{{"Let's change our dresses", "Elbiselerimizi değiştirelim", "Давай поменяем наши платья", "Cambiemos nuestros vestidos", "Lasst uns unsere Kleider wechseln", "Changeons nos robes", "我们换衣服吧"}}},
    /* 12 */ {{{"Body Snatcher", "Ceset Hırsızı", "Похититель тел", "Ladrón de cuerpos", "Leichenräuber", "Voleur de corps", "偷死人的东西"}}},
    /* 13 */ {{{"Complement", "Tamamlayıcı", "Дополнить", "Complementar", "Ergänzen", "Complément", "完美主义者"}}},
    /* 14 */ {{{"More strong", "Daha güçlü", "Сильнее", "Mas fuerte", "Stärker", "Plus fort", "更强"}}},
    /* 15 */ {{{"We are stranded on the road", "Yolda kaldık", "Мы застряли на дороге", "Estamos varados en el camino", "Wir sind auf der Straße gestrandet", "Nous sommes bloqués sur la route", "我们被困在路上"}}},
    /* 16 */ {{{"Full Tank", "Pompacı", "Полный бак", "Tanque lleno", "Voller Tank", "Réservoir plein", "满箱"}}},
    /* 17 */ {{{"Genius", "Dahi", "Гений", "Genio", "Genius", "Génie", "天才"}}},
    /* 18 */ {{{"I just wanted to say hello", "Sadece merhaba demek istedim", "Я просто хотел поздороваться", "solo quería decir hola", "ich wollte nur Hallo sagen", "Je voulais juste dire bonjour", "我只是想打个招呼"}}},
    /* 19 */ {{{"reads books", "Kitap okur", "читает книги", "Lee libros", "liest Bücher", "lit des livres", "看书"}}},
    /* 20 */ {{{"Nothing can be hidden", "Hiçbir şey gizlenemez", "Ничто не может быть скрыто", "Nada se puede ocultar", "Nichts kann verborgen bleiben", "Rien ne peut être caché", "没有什么可以隐藏的"}}},
    /* 21 */ {{{"Only Baseball", "Sadece Sopa", "Только бейсбол", "Sólo béisbol", "Nur Baseball", "Seulement le baseball", "只有棒球"}}},
    /* 22 */ {{{"Hard Mode", "Zor Mod", "Высокая сложность", "Modo difícil", "Harter Modus", "Mode difficile", "困难模式"}}},
    /* 23 */ {{{"Ghost Hunter", "Hayalet avcısı", "Охотник за приведениями", "Cazador de fantasmas", "Geisterjäger", "Chasseur de fantômes", "幽灵猎人"}}},
    /* 24 */ {{{"K.R.V Killing monster", "K.R.V Canavarı öldürmek", "K.R.V Убийство монстра", "K.R.V matar monstruo", "K.R.V Monster töten", "K.R.V Tuer un monstre", "K.R.V 杀死怪物"}}},
    /* 25 */ {{{"END 1", "SON 1", "КОНЕЦ 1", "FINAL 1", "ENDE 1", "FIN 1", "结束1"}}},
    /* 26 */ {{{"END 2", "SON 2", "КОНЕЦ 2", "FINAL 2", "ENDE 2", "FIN 2", "结束2"}}},
    /* 27 */ {{{"END 3", "SON 3", "КОНЕЦ 3", "FINAL 3", "ENDE 3", "FIN 3", "结束3"}}},
    /* 28 */ {{{"END 4", "SON 4", "КОНЕЦ 4", "FINAL 4", "ENDE 4", "FIN 4", "结束4"}}},
}};

// Pop-up texts: the prefix, "; " and the title; Chinese with a full-width semicolon.
// A few rows were written differently and are kept as they are shown in the game.
inline constexpr std::array<Msg, 29> kBasarimNotice{{
    /*  0 */ {{{"Achievements; Hygiene", "Başarımlar; Hijyen", "Достижения; гигиена", "Logros; Higiene", "Erfolge; Hygiene", "Réalisations; Hygiène", "成就；卫生"}}},
    /*  1 */ {{{"Achievements; Tea Time", "Başarımlar; Çayylaaarrrrr", "Достижения; Время чая", "Logros; Hora del té", "Erfolge; Zeit für Tees", "Réalisations; L'heure du thé", "成就；喝茶时间"}}},
    /*  2 */ {{{"Achievements; Treasure hunter 1", "Başarımlar; Hazine avcısı 1", "Достижения; охотник за сокровищами 1", "Logros; cazador de tesoros 1", "Erfolge; Schatzsucher 1", "Réalisations; chasseur de trésor 1", "成就；宝藏猎人 1"}}},
    /*  3 */ {{{"Achievements; treasure hunter 2", "Başarımlar; Hazine avcısı 2", "Достижения; охотник за сокровищами 2", "Logros; cazador de tesoros 2", "Erfolge; Schatzsucher 2", "Réalisations; chasseur de trésor 2", "成就；宝藏猎人 2"}}},
    /*  4 */ {{{"Achievements; treasure hunter 3", "Başarımlar; Hazine avcısı 3", "Достижения; охотник за сокровищами 3", "Logros; cazador de tesoros 3", "Erfolge; Schatzsucher 3", "Réalisations; chasseur de trésor 3", "成就；宝藏猎人 3"}}},
    /*  5 */ {{{"Achievements; treasure hunter 4", "Başarımlar; Hazine avcısı 4", "Достижения; охотник за сокровищами 4", "Logros; cazador de tesoros 4", "Erfolge; Schatzsucher 4", "Réalisations; chasseur de trésor 4", "成就；宝藏猎人 4"}}},
    /*  6 */ {{{"Achievements; Arrrgg Pirate", "Başarımlar; Arrrgg Korsan", "Достижения; Аррргг Пират", "Logros; Arrrgg Pirata", "Erfolge; Arrrgg Pirat", "Réalisations; Arrgg Pirate", "成就；海盗"}}},
    /*  7 */ {{{"Achievements; Decoder", "Başarılar; Kod Çözücü", "Достижения; Декодер", "Logros; Descifrador", "Erfolge; Decoder", "Réalisations; Décodeur", "成就；解码器"}}},
    /*  8 */ {{{"Achievements; Geography lesson", "Başarımlar; Cografya Dersi", "Достижения; Урок географии", "Logros; Lección de geografía", "Erfolge; Geographieunterricht", "Réalisations; Cours de géographie", "成就；地理课"}}},
    /*  9 */ {{{"Achievements; Janitor", "Başarımlar; Hademe", "Достижения; Дворник", "Logros; Conserje", "Erfolge; Hausmeister", "Réalisations; Concierge", "成就；看门人"}}},
    /* 10 */ {{{"Achievements; Cowboy", "Başarımlar; Azdan az çokdan çok gider", "Достижения; Ковбой", "Logros; Vaquero", "Erfolge; Cowboy", "Réalisations; Cow-boy", "成就；牛仔"}}},
    /* 11 */ {{{"Achievements; Let's change our dresses", "Başarımlar; Elbiselerimizi değiştirelim", "Достижения; Давай поменяем наши платья", "Logros; Cambiemos nuestros vestidos", "Erfolge; Lasst uns unsere Kleider wechseln", "Réalisations; Changeons nos robes", "成就；我们换衣服吧"}}},
    /* 12 */ {{{"Achievements; Body Snatcher", "Başarımlar; Ceset Hırsızı", "Достижения; Похититель тел", "Logros; Ladrón de cuerpos", "Erfolge; Leichenräuber", "Réalisations; Voleur de corps", "成就；偷死人的东西"}}},
    /* 13 */ {{{"Achievements; Complement", "Başarımlar; Tamamlayıcı", "Достижения; Дополнить", "Logros; Complementar", "Erfolge; Ergänzen", "Réalisations; Complément", "成就；完美主义者"}}},
    /* 14 */ {{{"Achievements; More strong", "Başarımlar; Daha güçlü", "Достижения; Сильнее", "Logros; Mas fuerte", "Erfolge; Stärker", "Réalisations; Plus fort", "成就；更强"}}},
    /* 15 */ {{{"Achievements; We are stranded on the road", "Başarımlar; Yolda kaldık", "Достижения; Мы застряли на дороге", "Logros; Estamos varados en el camino", "Erfolge; Wir sind auf der Straße gestrandet", "Réalisations; Nous sommes bloqués sur la route", "成就；我们被困在路上"}}},
    /* 16 */ {{{"Achievements; Full Tank", "Başarımlar; Pompacı", "Достижения; Полный бак", "Logros; Tanque lleno", "Erfolge; Voller Tank", "Réalisations; Réservoir plein", "成就；满箱"}}},
    /* 17 */ {{{"Achievements; Genius", "Başarımlar; Dahi", "Достижения; Гений", "Logros; Genio", "Erfolge; Genius", "Réalisations; Génie", "成就；天才"}}},
    /* 18 */ {{{"Achievements; I just wanted to say hello", "Başarımlar; Sadece merhaba demek istedim", "Достижения; Я просто хотел поздороваться", "Logros; solo quería decir hola", "Erfolge; ich wollte nur Hallo sagen", "Réalisations; Je voulais juste dire bonjour", "成就；我只是想打个招呼"}}},
    /* 19 */ {{{"Achievements; reads books", "Başarımlar; Kitap okur", "Достижения; читает книги", "Logros; Lee libros", "Erfolge; liest Bücher", "Réalisations; lit des livres", "成就；看书"}}},
    /* 20 */ {{{"Achievements; Nothing can be hidden", "Başarımlar; Hiçbir şey gizlenemez", "Достижения; Ничто не может быть скрыто", "Logros; Nada se puede ocultar", "Erfolge; Nichts kann verborgen bleiben", "Réalisations; Rien ne peut être caché", "成就；没有什么可以隐藏的"}}},
    /* 21 */ {{{"Achievements; Only Baseball", "Başarımlar; Sadece Sopa", "Достижения; Только бейсбол", "Logros; Sólo béisbol", "Erfolge; Nur Baseball", "Réalisations; Seulement le baseball", "成就；只有棒球"}}},
    /* 22 */ {{{"Achievements; Hard Mode", "Başarımlar; Zor Mod", "Достижения; Высокая сложность", "Logros; Modo difícil", "Erfolge; Harter Modus", "Réalisations; Mode difficile", "成就；困难模式"}}},
    /* 23 */ {{{"Achievements; Ghost Hunter", "Başarımlar; Hayalet avcısı", "Достижения; Охотник за приведениями", "Logros; Cazador de fantasmas", "Erfolge; Geisterjäger", "Réalisations; Chasseur de fantômes", "成就；幽灵猎人"}}},
    /* 24 */ {{{"Achievements; K.R.V Killing monster", "Başarımlar;K.R.V Canavarı öldürmek", "Достижения; K.R.V Убийство монстра", "Logros; K.R.V matar monstruo", "Erfolge; K.R.V Monster töten", "Réalisations; K.R.V Tuer un monstre", "成就；K.R.V 杀死怪物"}}},
    /* 25 */ {{{"Achievements; END 1", "Başarımlar; SON 1", "Достижения; КОНЕЦ 1", "Logros; FINAL 1", "Erfolge; ENDE 1", "Réalisations; FIN 1", "成就；结束1"}}},
    /* 26 */ {{{"Achievements; END 2", "Başarımlar; SON 2", "Достижения; КОНЕЦ 2", "Logros; FINAL 2", "Erfolge; ENDE 2", "Réalisations; FIN 2", "成就；结束2"}}},
    /* 27 */ {{{"Achievements; END 3", "Başarımlar; SON 3", "Достижения; КОНЕЦ 3", "Logros; FINAL 3", "Erfolge; ENDE 3", "Réalisations; FIN 3", "成就；结束3"}}},
    /* 28 */ {{{"Achievements; END 4", "Başarımlar; SON 4", "Достижения; КОНЕЦ 4", "Logros; FINAL 4", "Erfolge; ENDE 4", "Réalisations; FIN 4", "成就；结束4"}}},
}};

// The unlock handlers of the third and fourth treasure write their English entry title
// in lower case; the list fills in the capitalised form at scene start.
inline constexpr Msg kBasarimHazineci3Label{{"treasure hunter 3", "Hazine avcısı 3", "охотник за сокровищами 3", "cazador de tesoros 3", "Schatzsucher 3", "chasseur de trésor 3", "宝藏猎人 3"}};
// The number in the name counts treasures, not list places: treasure 4 sits at place 5 and
// treasure 3 at place 4, because the list begins with "Hygiene" and "Tea Time". This label differs
// from kBasarimTitle[5] in the English string alone, "treasure hunter 4" against "Treasure hunter
// 4"; the other six are the same. The pop-up at place 5 has the lower-case English form as well. A
// new translation of this title thus belongs in three places: here, in the title table and, after
// its prefix, in the pop-up table.
inline constexpr Msg kBasarimHazineci4Label{{"treasure hunter 4", "Hazine avcısı 4", "охотник за сокровищами 4", "cazador de tesoros 4", "Schatzsucher 4", "chasseur de trésor 4", "宝藏猎人 4"}};

// The word before the unlocked count in the list title ("Achievements 5 / 29").
inline constexpr Msg kBasarimListWord{{"Achievements", "Başarımlar", "Достижения", "Logros", "Erfolge", "Réalisations", "成就"}};

}  // namespace nl
