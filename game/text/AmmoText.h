/*
 * Supplies finished sentences, in seven languages, for picking up ammunition and for the
 * revolver's gold parts. Everything is constant data: code picks a message, and within it a
 * language by position, in the order English, Turkish, Russian, Spanish, German, French, Chinese.
 * The amount is written into each sentence rather than formatted at run time, so the bullet tables
 * are indexed by amount minus one: 3 revolver bullets use kRevolverBullets[2]. An amount of 0, or
 * one above the table's size (6 for the revolver, 5 for the shotgun), falls outside the array, so
 * a larger pickup needs its own row first.
 */
#pragma once
// Remarks on taking bullets, by weapon and amount, and the gold parts' panels.
#include "game/text/Msg.h"

namespace nl {

// kRevolverBullets[n - 1]: n revolver bullets.
inline constexpr Msg kRevolverBullets[6] = {
    {{"I bought 1 REVOLVER bullets", "1 adet REVOLVER mermisi aldım", "Я купил 1 пуль REVOLVER.", "Compré 1 balas REVOLVER",
      "Ich besitze 1 REVOLVER-Geschosse", "J'ai acheté 1 balles REVOLVER", "我买了 1 颗左轮手枪子弹"}},
    {{"I bought 2 REVOLVER bullets", "2 adet REVOLVER mermisi aldım", "Я купил 2 пуль REVOLVER.", "Compré 2 balas REVOLVER",
      "Ich besitze 2 REVOLVER-Geschosse", "J'ai acheté 2 balles REVOLVER", "我买了 2 颗左轮手枪子弹"}},
    {{"I bought 3 REVOLVER bullets", "3 adet REVOLVER mermisi aldım", "Я купил 3 пуль REVOLVER.", "Compré 3 balas REVOLVER",
      "Ich besitze 3 REVOLVER-Geschosse", "J'ai acheté 3 balles REVOLVER", "我买了 3 颗左轮手枪子弹"}},
    {{"I bought 4 REVOLVER bullets", "4 adet REVOLVER mermisi aldım", "Я купил 4 пуль REVOLVER.", "Compré 4 balas REVOLVER",
      "Ich besitze 4 REVOLVER-Geschosse", "J'ai acheté 4 balles REVOLVER", "我买了 4 颗左轮手枪子弹"}},
    {{"I bought 5 REVOLVER bullets", "5 adet REVOLVER mermisi aldım", "Я купил 5 пуль REVOLVER.", "Compré 5 balas REVOLVER",
      "Ich besitze 5 REVOLVER-Geschosse", "J'ai acheté 5 balles REVOLVER", "我买了 5 颗左轮手枪子弹"}},
    {{"I bought 6 REVOLVER bullets", "6 adet REVOLVER mermisi aldım", "Я купил 6 пуль REVOLVER.", "Compré 6 balas REVOLVER",
      "Ich besitze 6 REVOLVER-Geschosse", "J'ai acheté 6 balles REVOLVER", "我买了 6 颗左轮手枪子弹"}},
};

// kSawoffBullets[n - 1]: n shotgun shells.
inline constexpr Msg kSawoffBullets[5] = {
    {{"I bought 1 SAWED OFF bullets", "1 adet SAWED-OFF mermisi aldım", "Я купил 1 пуль SAWED-OFF.", "Compré 1 balas SAWED-OFF",
      "Ich besitze 1 SAWED OFF-Geschosse", "J'ai acheté 1 balles SAWED-OFF", "我买了 1 颗子弹"}},
    {{"I bought 2 SAWED OFF bullets", "2 adet SAWED-OFF mermisi aldım", "Я купил 2 пуль SAWED-OFF.", "Compré 2 balas SAWED-OFF",
      "Ich besitze 2 SAWED OFF-Geschosse", "J'ai acheté 2 balles SAWED-OFF", "我买了 2 颗子弹"}},
    {{"I bought 3 SAWED OFF bullets", "3 adet SAWED-OFF mermisi aldım", "Я купил 3 пуль SAWED-OFF.", "Compré 3 balas SAWED-OFF",
      "Ich besitze 3 SAWED OFF-Geschosse", "J'ai acheté 3 balles SAWED-OFF", "我买了 3 颗子弹"}},
    {{"I bought 4 SAWED OFF bullets", "4 adet SAWED-OFF mermisi aldım", "Я купил 4 пуль SAWED-OFF.", "Compré 4 balas SAWED-OFF",
      "Ich besitze 4 SAWED OFF-Geschosse", "J'ai acheté 4 balles SAWED-OFF", "我买了4颗子弹"}},
    {{"I bought 5 SAWED OFF bullets", "5 adet SAWED-OFF mermisi aldım", "Я купил 5 пуль SAWED-OFF.", "Compré 5 balas SAWED-OFF",
      "Ich besitze 5 SAWED OFF-Geschosse", "J'ai acheté 5 balles SAWED-OFF", "我买了5颗子弹"}},
};

// The school entrance's 2-shell pickup says it in Chinese without the spaces.
inline constexpr Msg kExitorSawoff2{{"I bought 2 SAWED OFF bullets", "2 adet SAWED-OFF mermisi aldım",
                                     "Я купил 2 пуль SAWED-OFF.", "Compré 2 balas SAWED-OFF",
                                     "Ich besitze 2 SAWED OFF-Geschosse", "J'ai acheté 2 balles SAWED-OFF",
                                     "我买了2颗子弹"}};

// The Russian entry is two adjacent string literals which the compiler joins into one. There must
// be no comma between them: a comma would split the sentence into two entries and push Spanish,
// German, French and Chinese one place along, so that each of those languages would show its
// neighbour's text. The space before the first literal's closing quote matters too, since joining
// adds none and the last word of the first half would otherwise run into the first word of the
// second.
inline constexpr Msg kGoldGrip{{"You found the Revolver GOLD Grip. Your weapon now has higher firepower",
                                "Revolver ALTIN Kabzasını buldun. Artık silahın daha yüksek ateş gücüne sahip",
                                "Вы нашли ЗОЛОТУЮ рукоятку для револьвера. Ваше оружие теперь имеет более высокую "
                                "огневую мощь.",
                                "Encontraste el Revolver GOLD Grip. Tu arma ahora tiene mayor potencia de fuego.",
                                "Revolver GOLD Griff. Ihre Waffe hat jetzt eine höhere Feuerkraft",
                                "Poignée Revolver OR. Votre arme a désormais une puissance de feu plus élevée",
                                "左轮手枪黄金握把。你的武器现在拥有更高的火力"}};

// The promise of higher firepower carries no figure, here as in the grip's text, so the damage
// bonus can be tuned without touching the seven translations. The ejector's text differs: it names
// 7 rounds in every language and has to change together with the cylinder's capacity. That 7 is a
// capacity and not an amount picked up, so it has no row in kRevolverBullets, whose last index is
// 5. The Russian text is again two joined literals with the separating space kept inside the
// first.
inline constexpr Msg kGoldTrigger{{"Revolver GOLD Trigger. Your weapon now has higher firepower",
                                   "Revolver ALTIN Tetiği. Artık silahın daha yüksek ateş gücüne sahip",
                                   "Револьвер ЗОЛОТОЙ Спусковой крючок. Ваше оружие теперь имеет более высокую "
                                   "огневую мощь.",
                                   "Gatillo Revolver ORO. Tu arma ahora tiene mayor potencia de fuego.",
                                   "Revolver GOLD-Abzug. Ihre Waffe hat jetzt eine höhere Feuerkraft",
                                   "Détente Revolver OR. Votre arme a désormais une puissance de feu plus élevée",
                                   "左轮手枪金色扳机。你的武器现在拥有更高的火力"}};

// The ejector's panel says what the part does (the game writes no text into it).
inline constexpr Msg kGoldEjector{{"You found the Revolver GOLD Ejector. Your revolver now holds 7 bullets",
                                   "Revolver ALTIN Ejektörünü buldun. Artık silahın 7 mermi alıyor",
                                   "Вы нашли ЗОЛОТОЙ экстрактор для револьвера. Теперь в барабане 7 патронов.",
                                   "Encontraste el Eyector de ORO del Revólver. Tu arma ahora lleva 7 balas.",
                                   "Revolver GOLD-Auswerfer. Ihre Waffe fasst jetzt 7 Patronen",
                                   "Éjecteur Revolver OR. Votre arme contient désormais 7 balles",
                                   "你找到了左轮手枪黄金退壳器。你的武器现在可装7发子弹"}};

}  // namespace nl
