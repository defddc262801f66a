// Achievements: unlocks, the pop-up and its texts, the list, the counters and when the
// record reaches stored settings, played on a real engine.
#include <functional>

#include "engine/anim/Animator.h"
#include "tests/PauseSceneHarness.h"

namespace nl::testing_pause {
namespace {

using B = Basarimlar;

// The object named must exist and carry a Text, since neither lookup is checked. A slash steps
// down to a child, so entry 3's label is read from "BasarimEntry3/Title".
std::string TextOf(PauseGame& g, const std::string& name) { return g.Find(name)->GetComponent<Text>()->text; }
std::string Notice(PauseGame& g) { return TextOf(g, "BasarimText"); }
std::string ListTitle(PauseGame& g) { return TextOf(g, "BasarimBaslikText"); }
std::string EntryTitle(PauseGame& g, int e) { return TextOf(g, "BasarimEntry" + std::to_string(e) + "/Title"); }
// The picture is how these tests tell a locked entry from an open one on screen: a locked entry
// shows kLockedSprite, an open one its own sprite.
std::string EntrySprite(PauseGame& g, int e) {
    return g.Find("BasarimEntry" + std::to_string(e) + "/Image")->GetComponent<Image>()->sprite;
}

// Every handler unlocks its own list entry and stored key while the record is writing.
TEST(Achievements, EveryHandlerUnlocksItsEntryAndItsStoredKey) {
    // Handlers are held as pointers to members, so each row can be called on the record of a fresh
    // game.
    struct Row {
        void (B::*handler)();
        int entry;
        const char* key;
        const char* title;
        const char* notice = nullptr;  // when the pop-up differs from the entry title
    };
    // 28 rows for 29 entries: number 6, the pirate, has no row because the fourth treasure call
    // unlocks it, which a later test covers.
    const Row rows[] = {
        {&B::BasHijyenVoid, 0, "hjb", "Hygiene"},
        {&B::BasCaylar, 1, "clb", "Tea Time"},
        {&B::BasHazineci1Void, 2, "hzb1", "Treasure hunter 1"},
        {&B::BasHazineci2Void, 3, "hzb2", "Treasure hunter 2", "treasure hunter 2"},
        {&B::BasHazineci3Void, 4, "hzb3", "treasure hunter 3"},
        {&B::BasHazineci4Void, 5, "hzb4", "treasure hunter 4"},
        {&B::BasSifreCozucu, 7, "scb", "Decoder"},
        {&B::BasCografyaDersiVoid, 8, "cdb", "Geography lesson"},
        {&B::BasJanitorVoid, 9, "jnb", "Janitor"},
        {&B::BasRevolverVoid, 10, "rvb", "Cowboy"},
        {&B::BasDressingVoid, 11, "drb", "Let's change our dresses"},
        {&B::BasCesetTheiftVoid, 12, "csb", "Body Snatcher"},
        {&B::BasTamamlayicitVoid, 13, "tmb", "Complement"},
        {&B::BasSawoffVoid, 14, "swb", "More strong"},
        {&B::BasYoldaKaldikVoid, 15, "ykb", "We are stranded on the road"},
        {&B::BasDoluDepoVoid, 16, "dpb", "Full Tank"},
        {&B::BasGeniusVoid, 17, "gnb", "Genius"},
        {&B::BasBlackGhostVoid, 18, "bgb", "I just wanted to say hello"},
        {&B::BasLibraryVoid, 19, "lbb", "reads books"},
        {&B::BasGizlilikVoid, 20, "gzb", "Nothing can be hidden"},
        {&B::BasSadeceSopaVoid, 21, "ssb", "Only Baseball"},
        {&B::BasHardModeVoid, 22, "hmb", "Hard Mode"},
        {&B::BasGhostHunterVoid, 23, "ghb", "Ghost Hunter"},
        {&B::BasKillingMonsterVoid, 24, "kmb", "K.R.V Killing monster"},
        {&B::BasEndOneVoid, 25, "eob", "END 1"},
        {&B::BasEndTwoVoid, 26, "etb", "END 2"},
        {&B::BasEndThreeVoid, 27, "etrb", "END 3"},
        {&B::BasEndFourVoid, 28, "efb", "END 4"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.key);
        // A new game for each row keeps the count at 1 and the other entries locked, whatever the
        // rows before it unlocked.
        PauseGame g("handlers");
        g.Start();
        // Half a second in, the record is still switched on; it switches itself off about 2 s
        // after the start, and an unlock made later would not reach the settings.
        g.Run(0.5);
        const std::string before = EntrySprite(g, r.entry);
        (g.bs().*r.handler)();
        // The settings are read only after a frame has passed, which gives the enabled record its
        // turn to write.
        g.Frames(1);
        EXPECT_EQ(g.settings().GetInt(r.key, 0), 1);
        EXPECT_EQ(g.settings().GetInt("by", 0), 1);
        EXPECT_EQ(EntryTitle(g, r.entry), r.title);
        EXPECT_NE(EntrySprite(g, r.entry), before);
        // The pop-up and the list entry must show the same picture, so a handler that opens the
        // right entry with another one's sprite fails here.
        EXPECT_EQ(EntrySprite(g, r.entry), g.Find("BarimImage")->GetComponent<Image>()->sprite);
        EXPECT_EQ(Notice(g), std::string("Achievements; ") + (r.notice ? r.notice : r.title));
        EXPECT_EQ(ListTitle(g), "Achievements 1 / 29");
        // Looks for a handler that also opens a neighbour's entry, which the count alone would not
        // pin to an entry.
        for (int other = 0; other < Basarimlar::kEntryCount; ++other) {
            if (other == r.entry) continue;
            EXPECT_FALSE(g.bs().Unlocked(other)) << other;
        }
    }
}

// A repeated unlock plays the chime and shows the pop-up again, but the count and the list title
// stay at one.
TEST(Achievements, SecondUnlockAnnouncesAgainButCountsOnce) {
    PauseGame g("unlock-once");
    g.Start();
    g.Run(2.5);  // the record has stopped writing
    g.bs().BasJanitorVoid();
    EXPECT_TRUE(g.Shown("BasarimPanel"));
    EXPECT_TRUE(g.bs().BasarimAnim->GetBool("bs"));
    EXPECT_EQ(Notice(g), "Achievements; Janitor");
    EXPECT_EQ(ListTitle(g), "Achievements 1 / 29");
    EXPECT_EQ(EntrySprite(g, 9), g.bs().JanitorSprite);
    EXPECT_EQ(g.ChimeCount(), 1u);

    g.Run(1.0);
    // With the text emptied, finding it filled again proves that the second call wrote it and that
    // it is not left over from the first.
    g.Find("BasarimText")->GetComponent<Text>()->text.clear();
    g.bs().BasJanitorVoid();
    EXPECT_EQ(g.ChimeCount(), 2u);
    EXPECT_EQ(Notice(g), "Achievements; Janitor");
    EXPECT_EQ(g.bs().BasarimYuzdeInt, 1);
    EXPECT_EQ(ListTitle(g), "Achievements 1 / 29");

    // Two pop-ups within 6 s: the first one's timer hides the panel.
    g.Run(4.9);
    // 1.0 + 4.9 = 5.9 s after the first unlock, just short of its 6 s.
    EXPECT_TRUE(g.Shown("BasarimPanel"));
    g.Run(0.2);
    // Now 6.1 s after the first unlock but only 5.1 s after the second, so the second call did not
    // extend the time on screen.
    EXPECT_FALSE(g.Shown("BasarimPanel"));
}

TEST(Achievements, NotificationAndTitlesFollowTheChosenLanguage) {
    // One unlock writes three texts: the pop-up line, the entry's label and the list's heading
    // with the count. An empty lang stands for a player who has chosen no language.
    struct Row {
        std::optional<Lang> lang;
        void (B::*handler)();
        int entry;
        const char* notice;
        const char* label;
        const char* title;
    };
    // Texts are compared to the letter, because wording differs between places: the Chinese pop-up
    // has a full-width semicolon, one Turkish line has no space after its semicolon, and the
    // English "treasure hunter 2" is lower case in the pop-up but capitalised in the list.
    const Row rows[] = {
        {Lang::Turkce, &B::BasCaylar, 1, "Başarımlar; Çayylaaarrrrr", "Çayylaaarrrrr", "Başarımlar 1 / 29"},
        {Lang::Cince, &B::BasHijyenVoid, 0, "成就；卫生", "卫生", "成就 1 / 29"},
        {Lang::Fransizca, &B::BasKillingMonsterVoid, 24, "Réalisations; K.R.V Tuer un monstre", "K.R.V Tuer un monstre",
         "Réalisations 1 / 29"},
        {Lang::Turkce, &B::BasSifreCozucu, 7, "Başarılar; Kod Çözücü", "Kod Çözücü", "Başarımlar 1 / 29"},
        {Lang::Turkce, &B::BasKillingMonsterVoid, 24, "Başarımlar;K.R.V Canavarı öldürmek", "K.R.V Canavarı öldürmek",
         "Başarımlar 1 / 29"},
        {Lang::English, &B::BasHazineci1Void, 2, "Achievements; Treasure hunter 1", "Treasure hunter 1",
         "Achievements 1 / 29"},
        {Lang::English, &B::BasHazineci2Void, 3, "Achievements; treasure hunter 2", "Treasure hunter 2",
         "Achievements 1 / 29"},
        {Lang::English, &B::BasHazineci4Void, 5, "Achievements; treasure hunter 4", "treasure hunter 4",
         "Achievements 1 / 29"},
        {Lang::Turkce, &B::BasHazineci3Void, 4, "Başarımlar; Hazine avcısı 3", "Hazine avcısı 3", "Başarımlar 1 / 29"},
        {Lang::ruski, &B::BasEndFourVoid, 28, "Достижения; КОНЕЦ 4", "КОНЕЦ 4", "Достижения 1 / 29"},
        {Lang::Almanca, &B::BasDressingVoid, 11, "Erfolge; Lasst uns unsere Kleider wechseln",
         "Lasst uns unsere Kleider wechseln", "Erfolge 1 / 29"},
        {Lang::Ispanyolca, &B::BasGeniusVoid, 17, "Logros; Genio", "Genio", "Logros 1 / 29"},
        // No language chosen: every label keeps what it showed; the count still rises.
        {std::nullopt, &B::BasJanitorVoid, 9, "", "Janitor", "Achievements"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.notice);
        PauseGame g("languages");
        g.lang = r.lang;
        g.Start();
        // By now the routine that fills in the titles one second after the start has run, so it
        // cannot overwrite what the handler writes next.
        g.Run(2.5);
        (g.bs().*r.handler)();
        EXPECT_EQ(Notice(g), r.notice);
        EXPECT_EQ(EntryTitle(g, r.entry), r.label);
        EXPECT_EQ(ListTitle(g), r.title);
        // Holds for the row without a language too: the unlock is counted and the panel appears
        // even though no text changes.
        EXPECT_EQ(g.bs().BasarimYuzdeInt, 1);
        EXPECT_TRUE(g.Shown("BasarimPanel"));
    }
}

// Every treasure call raises KorsanInt, repeats included, and the fourth unlocks the pirate. From
// the fifth on, a call only announces the pirate again.
TEST(Achievements, FourthTreasureCallUnlocksThePirateAndLaterCallsCountNothing) {
    {
        PauseGame g("pirate-new");
        g.Start();
        g.Run(2.5);
        g.bs().BasHazineci1Void();
        g.bs().BasHazineci2Void();
        g.bs().BasHazineci3Void();
        EXPECT_EQ(g.bs().BasarimYuzdeInt, 3);
        EXPECT_EQ(EntrySprite(g, 6), AchievementsPrefab::kLockedSprite);
        g.bs().BasHazineci4Void();  // a new treasure and the pirate: two more
        // Three treasures, then the fourth and the pirate in one call: 3 + 1 + 1 = 5.
        EXPECT_EQ(g.bs().BasarimYuzdeInt, 5);
        EXPECT_EQ(ListTitle(g), "Achievements 5 / 29");
        // One call unlocked two entries, and the pirate's text and picture are the ones left on
        // the pop-up.
        EXPECT_EQ(Notice(g), "Achievements; Arrrgg Pirate");
        EXPECT_EQ(g.bs().BarimImage->sprite, g.bs().KorsanSprite);
        EXPECT_EQ(EntrySprite(g, 6), g.bs().KorsanSprite);
        EXPECT_EQ(EntrySprite(g, 5), g.bs().HazineciSprite);
        EXPECT_EQ(EntryTitle(g, 5), "treasure hunter 4");
        EXPECT_EQ(EntryTitle(g, 6), "Arrrgg Pirate");
        EXPECT_EQ(g.bs().Hazineci4Int, 1);

        // Taken as a base, so the check below measures this one call whatever rang before.
        size_t chimes = g.ChimeCount();
        g.bs().BasHazineci2Void();  // fifth: the pirate alone, nothing counted
        EXPECT_EQ(g.ChimeCount(), chimes + 1);
        EXPECT_EQ(Notice(g), "Achievements; Arrrgg Pirate");
        EXPECT_EQ(g.bs().BasarimYuzdeInt, 5);
        EXPECT_EQ(g.bs().KorsanInt, 5);
    }
    {
        // The count is of calls: one chest opened four times (replays) brings the pirate.
        PauseGame g("pirate-replays");
        g.Start();
        g.Run(2.5);
        for (int i = 0; i < 4; ++i) g.bs().BasHazineci1Void();
        EXPECT_EQ(g.bs().KorsanInt, 4);
        // The first call counts the treasure, the second and third count nothing, and the fourth
        // counts the pirate: 1 + 1 = 2.
        EXPECT_EQ(g.bs().BasarimYuzdeInt, 2);
        EXPECT_TRUE(g.bs().Unlocked(6));
        // A new treasure past the pirate is flagged but neither shown nor counted.
        g.Find("BasarimEntry3/Title")->GetComponent<Text>()->text = "as authored";
        g.bs().BasHazineci2Void();
        // The flag is set although the entry stays locked on screen, so the flag and the picture
        // can disagree within a session.
        EXPECT_EQ(g.bs().Hazineci2Int, 1);
        EXPECT_EQ(g.bs().BasarimYuzdeInt, 2);
        EXPECT_EQ(EntrySprite(g, 3), AchievementsPrefab::kLockedSprite);
        EXPECT_EQ(EntryTitle(g, 3), "as authored");
        EXPECT_EQ(Notice(g), "Achievements; Arrrgg Pirate");
    }
}

// The upper floor's chest has no treasure entry: below the pirate it only counts, silently;
// as the fourth chest it brings the pirate like any treasure.
TEST(Achievements, TheUpperFloorsChestCountsTowardsThePirateWithoutAnEntry) {
    PauseGame g("pirate-upstairs");
    g.Start();
    g.Run(2.5);
    size_t chimes = g.ChimeCount();
    g.bs().BasUpstairChestVoid();
    EXPECT_EQ(g.bs().KorsanInt, 1);
    EXPECT_EQ(g.bs().BasarimYuzdeInt, 0);
    EXPECT_EQ(g.ChimeCount(), chimes) << "nothing to announce yet";
    EXPECT_FALSE(g.Shown("BasarimPanel"));
    // Entries 2 to 5 are the four treasures and 6 is the pirate.
    for (int e = 2; e <= 6; ++e) EXPECT_FALSE(g.bs().Unlocked(e)) << e;
    g.bs().BasHazineci1Void();
    g.bs().BasHazineci2Void();
    EXPECT_EQ(g.bs().BasarimYuzdeInt, 2);
    g.bs().BasUpstairChestVoid();  // the fourth chest in all
    EXPECT_EQ(g.bs().KorsanInt, 4);
    // Four chest calls give three unlocks: treasures 1 and 2 and the pirate. The two upstairs
    // calls add only to KorsanInt.
    EXPECT_EQ(g.bs().BasarimYuzdeInt, 3) << "the pirate, and no treasure entry";
    EXPECT_EQ(Notice(g), "Achievements; Arrrgg Pirate");
    EXPECT_TRUE(g.bs().Unlocked(6));
    EXPECT_FALSE(g.bs().Unlocked(4));
    EXPECT_FALSE(g.bs().Unlocked(5));
    chimes = g.ChimeCount();
    g.bs().BasUpstairChestVoid();  // past the pirate: announced again, counted no more
    EXPECT_EQ(g.ChimeCount(), chimes + 1);
    EXPECT_EQ(g.bs().BasarimYuzdeInt, 3);
    EXPECT_EQ(g.bs().KorsanInt, 5);
}

// Each counter goes on rising after its mark, but the achievement is announced only by the call
// that lands on it.
TEST(Achievements, CountersAnnounceOnceAtTheirMark) {
    struct Row {
        const char* what;
        void (B::*count)();
        int mark;
        // Pointers to the record's own fields, so one loop can read a different counter and flag
        // for each row.
        int B::*counter;
        int B::*flag;
        const char* key;
        const char* notice;
    };
    const Row rows[] = {
        {"creature cells", &B::CountCreatureCellOpened, 5, &B::TamamlayiciBasPref, &B::TamamlayiciBasInt, "tmpb",
         "Achievements; Complement"},
        {"ghost deaths", &B::CountGhostDeath, 6, &B::GhostHunterSayacPref, &B::GhostHunterInt, "hgsp",
         "Achievements; Ghost Hunter"},
        {"monster deaths", &B::CountMonsterDeath, 30, &B::KillingMonsterSayacPref, &B::KillingMonsterInt, "kmsp",
         "Achievements; K.R.V Killing monster"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PauseGame g("counters");
        g.Start();
        // One frame is enough for the stored record to be loaded, and it leaves the start window
        // open so that the counts below still reach the settings.
        g.Frames(1);
        Basarimlar& bs = g.bs();
        // Stops one call short: for the ghosts, five silent calls, and the sixth, made below,
        // announces.
        for (int i = 1; i < r.mark; ++i) (bs.*r.count)();
        EXPECT_EQ(g.ChimeCount(), 0u);
        EXPECT_EQ(bs.*r.flag, 0);
        (bs.*r.count)();
        EXPECT_EQ(g.ChimeCount(), 1u);
        EXPECT_EQ(bs.*r.flag, 1);
        EXPECT_EQ(Notice(g), r.notice);
        // Three calls past the mark, for the ghosts 6 + 3 = 9, must raise the counter without
        // another chime or unlock.
        for (int i = 0; i < 3; ++i) (bs.*r.count)();
        EXPECT_EQ(g.ChimeCount(), 1u);
        EXPECT_EQ(bs.*r.counter, r.mark + 3);
        EXPECT_EQ(bs.BasarimYuzdeInt, 1);
        g.Frames(1);
        EXPECT_EQ(g.settings().GetInt(r.key, 0), r.mark + 3);
    }
    // A counter already past its mark from an earlier session never announces.
    PauseGame g("counters-past");
    // Boot comes before Start so that the value is in the settings when the scene reads its
    // record.
    g.Boot();
    g.settings().SetInt("hgsp", 6);
    g.Start();
    g.Frames(1);
    g.bs().CountGhostDeath();
    // The stored 6 already equals the mark, so this call moves from 6 to 7 and never lands on it.
    EXPECT_EQ(g.bs().GhostHunterSayacPref, 7);
    EXPECT_EQ(g.bs().GhostHunterInt, 0);
    EXPECT_EQ(g.ChimeCount(), 0u);
}

TEST(Achievements, OnlyBaseballForfeitedShowsNothingAtAll) {
    PauseGame g("only-baseball");
    g.Start();
    g.Run(0.5);
    g.bs().SadeceSopaControlVoid();  // a firearm was used, while the record was writing
    g.bs().SadeceSopaControlVoid();
    // Two calls leave 1, not 2: the field is a flag, so firing again changes nothing.
    EXPECT_EQ(g.bs().SadeceSopaControlPref, 1);
    // The frame lets the forfeit be written while the window is open; the restart would lose it
    // otherwise.
    g.Frames(1);
    g.Restart();  // the forfeit is for good: it comes back with the record
    g.Run(2.5);
    g.bs().BasSadeceSopaVoid();
    EXPECT_FALSE(g.Shown("BasarimPanel"));
    EXPECT_EQ(g.ChimeCount(), 0u);
    EXPECT_EQ(g.bs().SadeceSopaBasPref, 0);
    EXPECT_EQ(g.bs().BasarimYuzdeInt, 0);
    EXPECT_EQ(EntrySprite(g, 21), AchievementsPrefab::kLockedSprite);
}

TEST(Achievements, SceneStartShowsTheStoredRecordAfterOneSecond) {
    PauseGame g("scene-start");
    g.lang = Lang::Fransizca;
    g.Boot();
    // The heading's count is taken from the store as it stands and not worked out from the
    // entries: only three are unlocked below, yet the title reads 5 / 29.
    g.settings().SetInt("by", 5);
    g.settings().SetInt("jnb", 1);
    // This key holds the number of treasure calls, not a yes or no; 4 is enough for the pirate's
    // entry to come back unlocked.
    g.settings().SetInt("krb", 4);
    g.settings().SetInt("hzb3", 1);
    g.Start();
    // 0.9 s and then 1.1 s bracket the one second after which the list is filled in.
    g.Run(0.9);
    EXPECT_EQ(ListTitle(g), "Achievements");  // as authored until the routine runs
    EXPECT_EQ(EntrySprite(g, 9), AchievementsPrefab::kLockedSprite);
    g.Run(0.2);
    EXPECT_EQ(ListTitle(g), "Réalisations 5 / 29");
    EXPECT_EQ(EntrySprite(g, 9), g.bs().JanitorSprite);
    EXPECT_EQ(EntrySprite(g, 6), g.bs().KorsanSprite);
    EXPECT_EQ(EntrySprite(g, 4), g.bs().HazineciSprite);
    EXPECT_EQ(EntrySprite(g, 0), AchievementsPrefab::kLockedSprite);  // locked ...
    EXPECT_EQ(EntryTitle(g, 0), "Hygiène");                          // ... but titled
    EXPECT_EQ(EntryTitle(g, 9), "Concierge");
    // Restoring old unlocks must not announce them again.
    EXPECT_FALSE(g.Shown("BasarimPanel"));
    EXPECT_TRUE(g.bs().enabled);
    g.Run(1.0);
    EXPECT_FALSE(g.bs().enabled);  // switched off about 2 s in

    // The capitalised English form comes back at scene start.
    g.lang = Lang::English;
    g.Restart();
    g.Run(1.1);
    EXPECT_EQ(EntryTitle(g, 4), "Treasure hunter 3");
    EXPECT_EQ(ListTitle(g), "Achievements 5 / 29");
}

// Unlocks always change the fields in memory, but they reach the settings only during frames in
// which the record is enabled. A restart reads the settings again, so what was never written is
// gone.
TEST(Achievements, RecordSurvivesARestartOnlyWhenWrittenInACommitWindow) {
    PauseGame g("commit");
    g.Start();
    g.Run(0.5);
    g.bs().BasJanitorVoid();  // the start window: written at once
    g.Run(2.5);
    // The rest depends on this: were the record still enabled, the next two calls would be stored
    // and the test would prove nothing.
    ASSERT_FALSE(g.bs().enabled);
    g.bs().BasRevolverVoid();  // outside any window: memory only
    g.bs().CountMonsterDeath();
    g.Run(1.0);
    // The default of -1 separates a key that was written as 0 from one that was never written.
    EXPECT_EQ(g.settings().GetInt("rvb", -1), 0);
    EXPECT_EQ(g.settings().GetInt("kmsp", -1), 0);

    g.Restart();
    g.Frames(1);
    EXPECT_EQ(g.bs().JanitorInt, 1);
    EXPECT_EQ(g.bs().RevolverBasInt, 0);
    EXPECT_EQ(g.bs().KillingMonsterSayacPref, 0);
    // Only the janitor was stored, so the count has gone back from 2 to 1 along with the lost
    // unlock.
    EXPECT_EQ(g.bs().BasarimYuzdeInt, 1);

    // A save point switches the record on for a moment: what it holds then is kept.
    g.Run(3.0);
    g.bs().BasRevolverVoid();
    g.bs().CountMonsterDeath();
    g.bs().enabled = true;
    // One enabled frame stores all that the record holds, including changes made before it was
    // switched on.
    g.Frames(1);
    g.bs().enabled = false;
    g.bs().BasGeniusVoid();  // after the window closed
    g.Run(1.0);
    g.Restart();
    g.Run(1.1);
    EXPECT_EQ(g.bs().RevolverBasInt, 1);
    EXPECT_EQ(g.bs().KillingMonsterSayacPref, 1);
    EXPECT_EQ(g.bs().GeniusBasInt, 0);
    // Janitor from the first session and revolver from the second. One monster death is far below
    // its mark of 30 and adds nothing.
    EXPECT_EQ(ListTitle(g), "Achievements 2 / 29");
    EXPECT_EQ(EntrySprite(g, 10), g.bs().RevolverBasSprite);

    // The scene switch `delete` erases the whole store before the record is read.
    g.deleteStore = true;
    g.Restart();
    g.Frames(1);
    EXPECT_EQ(g.bs().JanitorInt, 0);
    EXPECT_EQ(g.bs().BasarimYuzdeInt, 0);
}

// The list takes the place of the pause panel and gives it back on closing, while the game stays
// stopped throughout.
TEST(Achievements, ListOpensFromThePauseMenuAndCloses) {
    PauseGame g("list");
    g.Start();
    g.Run(2.5);
    const char* parts[] = {"BasarimBaslikText", "BasarimPanelOffButton", "BasarimScroolArea", "BasarimGorselImage"};
    for (const char* p : parts) EXPECT_FALSE(g.Shown(p)) << p;
    ASSERT_TRUE(g.Press("PauseButton"));
    ASSERT_TRUE(g.Press("AchievementsButton"));
    for (const char* p : parts) EXPECT_TRUE(g.Shown(p)) << p;
    EXPECT_FALSE(g.Shown("PauseGamePanel"));
    EXPECT_EQ(g.bs().BsarimPanelOffImage->color, g.bs().BsarimPanelOnColor);
    // Two buttons have been pressed, but only one chime is counted; closing the list adds the
    // second.
    EXPECT_EQ(g.ChimeCount(), 1u);
    ASSERT_TRUE(g.Press("BasarimPanelOffButton"));
    for (const char* p : parts) EXPECT_FALSE(g.Shown(p)) << p;
    EXPECT_TRUE(g.Shown("PauseGamePanel"));
    EXPECT_EQ(g.bs().BsarimPanelOffImage->color, g.bs().BsarimPanelOffColor);
    EXPECT_EQ(g.ChimeCount(), 2u);
    // Closing the list returns to the pause menu and not to the game, so time must still stand
    // still until Resume.
    EXPECT_EQ(g.engine().time.timeScale, 0.0);
    EXPECT_TRUE(g.Press("ResumeButton"));
}

// Chapters and their tests can drive the record with no scene around it.
TEST(Achievements, HandlersWorkWithoutAScene) {
    // A bare record with no scene objects assigned: the handlers must keep flags and counts
    // without a panel, labels or sound to use.
    Basarimlar bs;
    bs.BasJanitorVoid();
    bs.BasJanitorVoid();
    for (int i = 0; i < 4; ++i) bs.BasHazineci1Void();
    // The thirtieth call lands on the mark and unlocks the achievement.
    for (int i = 0; i < 30; ++i) bs.CountMonsterDeath();
    EXPECT_EQ(bs.JanitorInt, 1);
    EXPECT_EQ(bs.KorsanInt, 4);
    EXPECT_EQ(bs.KillingMonsterInt, 1);
    EXPECT_EQ(bs.BasarimYuzdeInt, 4);  // janitor, treasure 1, pirate, killing monster
}

}  // namespace
}  // namespace nl::testing_pause
