// The game shell played headless: the menu scene and the chapter shells on the real engine,
// pressed through touches and checked by labels, shown objects, the loaded scene and the
// stored keys.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <tuple>
#include <typeinfo>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/ChapterTable.h"
#include "game/GameScenes.h"
#include "tests/GameHarness.h"
#include "game/chapters/menu/MenuScene.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/prefabs/StoreSwitchOff.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/BasementPosition.h"
#include "game/progress/BasementPref2.h"
#include "game/progress/CameraPref.h"
#include "game/progress/ExitorFrontDoorPrefab.h"
#include "game/progress/PassDoorsPref.h"
#include "game/progress/SaveGame.h"
#include "game/shell/DilAyar.h"
#include "game/shell/DilNumber.h"
#include "game/shell/EndsPrefabs.h"
#include "game/shell/GraphicPref.h"
#include "game/shell/MouseSensivity.h"
#include "game/shell/NewGamePlus.h"
#include "game/shell/StagePref.h"
#include "game/shell/ZorlukSetting.h"

namespace nl {
namespace {

using Keys = std::vector<std::pair<std::string, int>>;

// The chapter scenes, in build order, from the chapter table.
std::vector<const char*> ChapterScenes() {
    // Keeps the table's own order and drops the rows not marked as chapters. The order matters
    // because kChapterKeys is matched to this list by index.
    std::vector<const char*> names;
    for (const ChapterRow& row : ChapterTable::Rows())
        if (row.chapter) names.push_back(row.scene);
    return names;
}
// Built during static initialisation, so ChapterTable::Rows() has to work before main() begins.
const std::vector<const char*> kChapterScenes = ChapterScenes();
// The chapter key of each scene above.
const char* const kChapterKeys[] = {"h", "sx", "ab", "bb", "ba1", "ba2", "d", "us", "v", "r"};

// The game on the tests' harness with its own data folder, which lasts across restarts.
class ShellGame : public test::GameHarness {
public:
    ShellGame() : GameHarness(RegisterGameScenes, test::TempDir("shell")) {}
    // Quit() comes first so that the game is down before the folder it stores into is deleted.
    // Restart() does not pass through here, which is why stored keys outlast it.
    ~ShellGame() {
        Quit();
        std::filesystem::remove_all(dataDir());
    }

    // Writes straight to the stored keys. The tests call it before Start, so that the stores of
    // the starting scene read these values instead of their first-install defaults.
    void Preset(const Keys& keys) {
        for (auto& [k, v] : keys) settings().SetInt(k, v);
    }
    // Runs until the named scene is active (at most `seconds`).
    bool RunUntilScene(const std::string& name, double seconds) {
        // Counts in frames at 60 per second: 0.5 s gives 30 frames. The name is checked before
        // each frame and once more after the last, so a scene that is already active costs no
        // frame, and one reached on the final frame still counts.
        for (long i = 0; i < std::lround(seconds * 60.0); ++i) {
            if (sceneName() == name) return true;
            Frames(1);
        }
        return sceneName() == name;
    }

    // A missing object is recorded as a failure, but the test goes on and gets null. Shown, TextOf
    // and Get check for that; a test that uses the pointer directly needs the object to exist.
    GameObject* Obj(const std::string& name) {
        GameObject* o = Find(name);
        if (!o) ADD_FAILURE() << "no object \"" << name << "\" in " << sceneName();
        return o;
    }
    // Asks for the state in the hierarchy, so an object that is switched on inside a hidden panel
    // counts as not shown. Tests that need the object's own switch call activeSelf() instead. A
    // misspelt name gives false but also records a failure, so EXPECT_FALSE cannot pass by
    // accident.
    bool Shown(const std::string& name) {
        GameObject* o = Obj(name);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& name) {
        GameObject* o = Obj(name);
        Text* t = o ? o->GetComponent<Text>() : nullptr;
        if (o && !t) ADD_FAILURE() << "\"" << name << "\" has no text";
        // The placeholder lets the caller's comparison fail with a readable value instead of
        // stopping on a null pointer.
        return t ? t->text : "<none>";
    }
    template <class T>
    T* Get(const std::string& object = "GameManager") {
        // The default object is GameManager, which carries the stores. The pointer belongs to the
        // loaded scene, so fetch it again after a scene change instead of keeping it.
        GameObject* o = Obj(object);
        T* c = o ? o->GetComponent<T>() : nullptr;
        if (o && !c) ADD_FAILURE() << "\"" << object << "\" has no such behaviour";
        return c;
    }
};

// --- Menu start ----------------------------------------------------------------------------

TEST(MenuStart, FreshInstallShowsFourEnglishButtonsWithoutContinue) {
    ShellGame g;
    g.Start("0menu");
    g.Run(0.5);
    EXPECT_TRUE(g.Shown("ContineButton0"));
    EXPECT_FALSE(g.Interactable("ContineButton0"));
    EXPECT_FALSE(g.Interactable("ContineButton1"));
    EXPECT_FALSE(g.Shown("ContineButton1"));
    EXPECT_FALSE(g.Shown("NewGamePlusButton"));
    EXPECT_EQ(g.TextOf("ContineText"), "Continue");
    EXPECT_EQ(g.TextOf("NewGameText"), "New Game");
    EXPECT_EQ(g.TextOf("SettingText"), "Setting");
    EXPECT_EQ(g.TextOf("ExitText"), "Exit");
    EXPECT_EQ(g.TextOf("GraphicText"), "Graphic");
    // The button is visible but not interactable, so the touch must be refused.
    EXPECT_FALSE(g.Press("ContineButton0"));
    g.Run(2);
    // The fallback of -1 separates a key that was not written from one stored as 0. A new install
    // has to write both the home flag as 1 and the records below as 0.
    EXPECT_EQ(g.settings().GetInt("h", -1), 1);
    for (const char* k : {"gep", "bep", "ae1p", "ae2p", "ngp"}) EXPECT_EQ(g.settings().GetInt(k, -1), 0) << k;
}

TEST(MenuStart, ProgressStoresStopWritingAtOnce) {
    ShellGame g;
    g.Start("0menu");
    g.Run(0.2);
    // Changes made now live in memory only; the stores without a switch-off of their own
    // were switched off by the menu.
    g.Get<AmmoPrefapScript>()->RevolverMagazine = 40;
    g.Get<PlayerPrefHealt>()->PlayerHealt = 7;
    g.Get<PassDoorsPref>()->Door320 = 1;
    g.Get<BasementPosition>()->Basement2Position = 1;
    g.Get<SaveGame>()->BasementSavePoz = 1;
    g.Get<StagePref>()->Roof = 1;
    // Gives any store that still writes about 18 frames to reveal itself. The expected values are
    // the first-install defaults, each different from the value just set in memory.
    g.Run(0.3);
    EXPECT_EQ(g.settings().GetInt("rm", -1), 0);
    EXPECT_EQ(g.settings().GetInt("phs", -1), 100);
    EXPECT_EQ(g.settings().GetInt("320", -1), 0);
    EXPECT_EQ(g.settings().GetInt("b2p", -1), 0);
    EXPECT_EQ(g.settings().GetInt("bspp", -1), 0);
    EXPECT_EQ(g.settings().GetInt("r", -1), 0);
    // The language store writes during the first 0.11 s only.
    g.Get<DilNumber>()->Select(Lang::Cince);
    // By now 0.5 s have passed since the start, well beyond the 0.11 s window, so the new language
    // must stay out of the settings.
    g.Run(0.1);
    EXPECT_EQ(g.settings().GetInt("cin", -1), 0);
}

TEST(MenuStart, LayoutFollowsNewGamePlusRecord) {
    struct Case {
        Keys keys;
        bool five;
    };
    const Case cases[] = {
        {{{"ae1p", 1}}, false},  // the home ending alone does not unlock New Game +
        {{{"bep", 1}, {"ngp", 1}}, true},
        {{{"gep", 1}, {"ngp", 1}, {"h", 0}, {"sx", 1}}, true},
    };
    for (const Case& c : cases) {
        // A new game with its own data folder for each case, so that records from one case cannot
        // unlock the layout of the next.
        ShellGame g;
        g.Preset(c.keys);
        g.Start("0menu");
        g.Run(0.3);
        SCOPED_TRACE(c.five ? "five buttons" : "four buttons");
        // Both sets of buttons exist in the scene: names ending in 0 form the four-button layout,
        // the set below the five-button one. Checking both catches a layout that shows them
        // together.
        for (const char* b : {"ContineButton0", "NewGameButton0", "SettingButton0", "ExitButton0"})
            EXPECT_EQ(g.Shown(b), !c.five) << b;
        for (const char* b : {"ContineButton1", "NewGameButton1", "NewGamePlusButton", "SettingButton1", "ExitButton1"})
            EXPECT_EQ(g.Shown(b), c.five) << b;
        if (c.five) {
            EXPECT_EQ(g.TextOf("NewGamePlusText1"), "New Game +");
            EXPECT_EQ(g.TextOf("ExitText1"), "Exit");
        }
        // Continue is usable just when the stored chapter is not the home. The first two cases do
        // not preset "h", so it reads 1 and the button must be disabled; the third presets "h" to
        // 0 and "sx" to 1, so it must be enabled.
        const bool atHome = g.settings().GetInt("h", 1) == 1;
        EXPECT_EQ(g.Interactable(c.five ? "ContineButton1" : "ContineButton0"), !atHome);
    }
}

// --- Continue ------------------------------------------------------------------------------

TEST(Continue, LoadsTheFirstFlaggedChapter) {
    struct Case {
        Keys keys;
        std::string button, scene;
    };
    const Case cases[] = {
        {{{"h", 0}, {"ab", 1}}, "ContineButton0", "3SchoolAblock"},
        {{{"h", 0}, {"v", 1}, {"us", 1}}, "ContineButton0", "8SchoolUstKat 1"},  // upper floor before the vent
        {{{"h", 0}, {"d", 1}, {"r", 1}}, "ContineButton0", "7Nightmare"},
        {{{"h", 0}, {"r", 1}, {"ngp", 1}}, "ContineButton1", "10SchoolRoof"},
        {{{"h", 0}}, "ContineButton0", "0menu"},  // no flag: the loading panel stays, nothing loads
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ShellGame g;
        g.Preset(c.keys);
        g.Start("0menu");
        g.Run(0.3);
        // The sound may already have played while the menu was starting, so the check is on the
        // increase and not on the total.
        const size_t clicks = g.Get<AudioSource>("MenuSound")->PlayCount("click");
        ASSERT_TRUE(g.Press(c.button));
        EXPECT_TRUE(g.Shown("LoadingPanelGO"));
        EXPECT_EQ(g.Get<AudioSource>("MenuSound")->PlayCount("click"), clicks + 1);
        g.Run(0.5);
        EXPECT_EQ(g.sceneName(), c.scene);
        // Staying in the menu is also what a dead button would give. The panel still being shown
        // after half a second proves that the press was handled and no chapter was found.
        if (c.scene == "0menu") {
            EXPECT_TRUE(g.Shown("LoadingPanelGO"));
        }
    }
}

// --- Chapter start -------------------------------------------------------------------------

TEST(ChapterStart, IdentitySwitchOverridesStoredFlags) {
    ShellGame g;
    g.Preset({{"ab", 1}, {"v", 1}, {"h", 0}});
    g.Start("4SchoolBblock");
    // A single frame: the scene's own identity must already have replaced the stored flags in
    // memory, before the later check of what was written.
    g.Run(1.0 / 60);
    auto* sps = g.Get<StagePref>();
    EXPECT_EQ(sps->BBlock, 1);
    EXPECT_EQ(sps->ABlock, 0);
    EXPECT_EQ(sps->Vent, 0);
    g.Run(2.5);
    EXPECT_EQ(g.settings().GetInt("bb", -1), 1);
    EXPECT_EQ(g.settings().GetInt("ab", -1), 0);
    EXPECT_EQ(g.settings().GetInt("v", -1), 0);
    // After its 2.5 s the store writes no more.
    sps->ABlock = 1;
    g.Run(0.2);
    EXPECT_EQ(g.settings().GetInt("ab", -1), 0);
}

TEST(ChapterStart, EveryChapterRecordsItselfAlone) {
    // The two lists are read with the same index below, so a chapter added to the table needs its
    // key at the same position in kChapterKeys. The assertion stops the test before it could read
    // past the shorter list.
    ASSERT_EQ(kChapterScenes.size(), std::size(kChapterKeys));
    for (size_t i = 0; i < kChapterScenes.size(); ++i) {
        SCOPED_TRACE(kChapterScenes[i]);
        ShellGame g;
        // Every flag starts at 1, so each expected 0 has to be written by the chapter itself.
        // Starting "4SchoolBblock", for example, must leave "bb" at 1 and turn the other nine to
        // 0.
        for (const char* k : kChapterKeys) g.settings().SetInt(k, 1);
        g.Start(kChapterScenes[i]);
        // Just beyond the 2.5 s during which the chapter store writes.
        g.Run(2.6);
        for (size_t j = 0; j < kChapterScenes.size(); ++j) EXPECT_EQ(g.settings().GetInt(kChapterKeys[j], -1), i == j ? 1 : 0) << kChapterKeys[j];
    }
}

TEST(ChapterStart, StoresWriteTheirStartWindowThenStop) {
    for (const char* name : kChapterScenes) {
        SCOPED_TRACE(name);
        ShellGame g;
        g.Start(name);
        g.Run(0.2);
        // Fresh install: the defaults are on disk after the start window.
        EXPECT_EQ(g.settings().GetInt("English", -1), 1);
        EXPECT_EQ(g.settings().GetInt("phs", -1), 100);
        EXPECT_EQ(g.settings().GetInt("bbp", -1), 1);
        EXPECT_EQ(g.settings().GetInt("rb", -1), 6);
        EXPECT_EQ(g.settings().GetInt("sob", -1), 2);
        EXPECT_EQ(g.settings().GetInt("rcp", -1), 6);
        EXPECT_EQ(g.settings().GetInt("scp", -1), 2);
        EXPECT_EQ(g.settings().GetInt("rdp", -1), 30);
        EXPECT_EQ(g.settings().GetInt("sdp", -1), 50);
        // Brings the total to 3 s, by which time the stores must have been switched off.
        g.Run(2.8);
        for (auto& c : g.Obj("GameManager")->components()) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            // Components that are not behaviours have no enabled flag to check. The language store
            // is excepted because it ends its writing by its own time limit, and StoreSwitchOff is
            // excepted as well. Any other behaviour put on GameManager must be disabled by now or
            // be added to this line.
            if (!b || dynamic_cast<DilNumber*>(b) || dynamic_cast<StoreSwitchOff*>(b)) continue;
            EXPECT_FALSE(b->enabled) << typeid(*b).name() << " still writes";
        }
    }
}

TEST(ChapterStart, LoadingScreenOffersContinueAfterEightSeconds) {
    ShellGame g;
    g.Preset({{"English", 0}, {"alm", 1}});
    g.Start("5Basement");
    g.Run(0.1);
    EXPECT_EQ(g.TextOf("LoadingTextGO"), "W i r d  g e l a d e n");
    // Reaches 7.9 s, just short of the eight seconds; the 0.2 s run below reaches 8.1 s. Together
    // they pin the change to that short interval.
    g.Run(7.8);
    EXPECT_TRUE(g.Shown("LoadingTextGO"));
    EXPECT_FALSE(g.Shown("ClicktoContineButton"));
    g.Run(0.2);
    EXPECT_FALSE(g.Shown("LoadingTextGO"));
    EXPECT_TRUE(g.Shown("LoadingPanelGO"));
    ASSERT_TRUE(g.Press("ClicktoContineButton"));
    EXPECT_FALSE(g.Shown("LoadingPanelGO"));
    // With the panel closed both objects are hidden in the hierarchy whatever their own state, so
    // activeSelf() is needed to see that the button was switched off and the text switched back
    // on.
    EXPECT_FALSE(g.Obj("ClicktoContineButton")->activeSelf());
    EXPECT_TRUE(g.Obj("LoadingTextGO")->activeSelf());  // ready for the next time the panel shows
}

// Stored flags that choose no language (all 0, or out of range) give the first start's
// English, and the store writes the mended flags back.
TEST(ChapterStart, StoredFlagsChoosingNoLanguageGiveEnglish) {
    const Keys presets[] = {
        {{"English", 0}},
        {{"English", 0}, {"alm", 7}},
        {{"English", -1}, {"cin", 0}},
    };
    for (const auto& p : presets) {
        // Names the case by its first key and value and by its second key if it has one, such as
        // "English=0 alm". Each preset therefore needs at least one pair.
        SCOPED_TRACE(p[0].first + "=" + std::to_string(p[0].second) + (p.size() > 1 ? " " + p[1].first : ""));
        ShellGame g;
        g.Preset(p);
        g.Start("1Home");
        // Three frames, still inside the language store's 0.11 s writing window, so the mended
        // flags must be written almost at once.
        g.Run(0.05);
        EXPECT_EQ(g.Get<DilNumber>()->Selected(), Lang::English);
        EXPECT_EQ(g.TextOf("LoadingTextGO"), "L O A D I N G . . .");
        EXPECT_EQ(g.engine().settings.GetInt("English"), 1);
        // The fallback here is 0, so a key that was not stored passes too. What must not remain is
        // the preset 7.
        EXPECT_EQ(g.engine().settings.GetInt("alm", 0), 0);
    }
}

// --- New Game and New Game + ---------------------------------------------------------------

struct ResetRow {
    // One stored key with its value before the menu and after each kind of new game. For example
    // "rb" starts at 2, goes to 6 by New Game and stays 2 by New Game +. Where a reset is
    // expected, the value before differs from the value after, so a key that is not reset shows
    // up.
    const char* key;
    int before, afterNewGame, afterNewGamePlus;
};
// Stored progress before the menu, and what each kind of new game leaves.
const ResetRow kResetTable[] = {
    // pickups, first and last key of every chapter
    {"eaf0", 1, 0, 0}, {"eaf7", 1, 0, 0}, {"abaf0", 1, 0, 0}, {"abaf6", 1, 0, 0}, {"bbaf7", 1, 0, 0},
    {"b1af8", 1, 0, 0}, {"b2af6", 1, 0, 0}, {"usaf6", 1, 0, 0}, {"raf0", 1, 0, 0}, {"raf6", 1, 0, 0},
    // chests
    {"ecp", 1, 0, 1}, {"abcp", 1, 0, 1}, {"bbcp", 1, 0, 1}, {"b1cp", 1, 0, 1}, {"uscp", 1, 0, 1},
    // bullets
    {"rb", 2, 6, 2}, {"rm", 14, 0, 14}, {"sob", 1, 6, 1}, {"som", 9, 0, 9},
    // health, chapter
    {"phs", 36, 100, 100}, {"h", 0, 1, 1},
    // Block B, Block A, school entrance, story phase, cell doors, basements
    {"drd", 2, 0, 0}, {"drod", 1, 0, 0}, {"ckp", 1, 0, 0},
    {"jd", 1, 0, 0}, {"cd", 1, 0, 0}, {"abbd", 1, 0, 0}, {"ck", 1, 0, 0}, {"jk", 1, 0, 0}, {"tv", 1, 0, 0},
    {"ta", 1, 0, 0}, {"pl", 1, 0, 0}, {"uskc", 2, 0, 0}, {"usd", 1, 0, 0}, {"scmp", 1, 0, 0}, {"abep", 1, 0, 0},
    {"bbep", 1, 0, 0}, {"eep", 1, 0, 0}, {"mgp", 1, 0, 0}, {"tdp", 1, 0, 0}, {"tdp2", 1, 0, 0}, {"mc1", 1, 0, 0},
    {"mc2", 1, 0, 0}, {"mc3", 1, 0, 0},
    {"fd", 1, 0, 0}, {"bd", 1, 0, 0}, {"bk", 1, 0, 0}, {"ed", 1, 0, 0}, {"byd", 1, 0, 0}, {"mwd", 1, 0, 0},
    {"l1p", 1, 0, 0}, {"l2p", 1, 0, 0}, {"pbdp", 1, 0, 0}, {"pbds", 1, 0, 0},
    {"cam", 3, 0, 0},
    {"320", 1, 0, 0}, {"203", 1, 0, 0}, {"303", 1, 0, 0}, {"023", 1, 0, 0}, {"032", 1, 0, 0},
    {"b1p", 1, 0, 0}, {"b1vp", 1, 0, 0}, {"b2p", 1, 0, 0},
    {"ocp", 1, 0, 0}, {"op", 1, 0, 0}, {"ghp", 1, 0, 0}, {"qdp", 1, 0, 0},
    // weapons; the bat is left as it is
    {"rdp", 90, 30, 90}, {"sdp", 80, 50, 80}, {"rcp", 7, 6, 7}, {"scp", 3, 2, 3}, {"rvp", 1, 0, 1},
    {"sop", 1, 0, 1}, {"rgep", 1, 0, 1}, {"rgtp", 1, 0, 1}, {"rgbp", 1, 0, 1}, {"wn", 2, 0, 2}, {"bbp", 0, 0, 0},
    // save points, medkits
    {"esp", 1, 0, 0}, {"absp", 1, 0, 0}, {"bspp", 1, 0, 0},
    {"mp0", 1, 0, 0}, {"bp0", 1, 0, 0}, {"b2p0", 1, 0, 0}, {"up0", 1, 0, 0}, {"rp0", 1, 0, 0}, {"mmp", 1, 0, 1},
    // untouched: language, records, graphics, pages
    {"English", 0, 0, 0}, {"fra", 1, 1, 1}, {"gep", 1, 1, 1}, {"ngp", 1, 1, 1}, {"gl", 0, 0, 0}, {"eppf0", 1, 1, 1},
    // difficulty: the panel's choice (Normal, preselected) replaces the stored one
    {"ez", 1, 0, 0}, {"nz", 0, 1, 1},
};

// Plays one whole new game from the stored table to the home chapter. The ASSERT macros leave just
// this function, so it must return void, and its callers do nothing after it.
void PlayNewGame(bool plus) {
    ShellGame g;
    // The table also sets the stage for the steps below: "ngp" at 1 gives the five-button menu,
    // hence "NewGameButton1", and "English" at 0 with "fra" at 1 gives the French texts.
    for (const ResetRow& r : kResetTable) g.settings().SetInt(r.key, r.before);
    g.settings().SetInt("ab", 1);  // the player was in Block A
    g.Start("0menu");
    g.Run(0.5);
    ASSERT_TRUE(g.Press(plus ? "NewGamePlusButton" : "NewGameButton1"));
    EXPECT_TRUE(g.Shown("NewGamaPanel"));
    // The difficulty panel holding these buttons is still closed, so their own switch is checked.
    // Opening the new-game panel must already have chosen which OK button will appear.
    EXPECT_EQ(g.Obj("NewgameOkButton")->activeSelf(), !plus);
    EXPECT_EQ(g.Obj("NewgamePlusOkButton")->activeSelf(), plus);
    // French warning: a no-break space before "!", an ordinary space before "?".
    const std::string warning = g.TextOf("NewGameAciklama");
    EXPECT_NE(warning.find("supprimée\u00A0! Voulez"), std::string::npos) << warning;
    // "continuer ?" with an ordinary space is 11 bytes. A no-break space takes two bytes in UTF-8,
    // so the last 11 bytes would then start at "ontinuer" and the comparison would fail.
    EXPECT_EQ(warning.substr(warning.size() - 11), "continuer ?");
    ASSERT_TRUE(g.Press("NewGameYesButton"));
    EXPECT_FALSE(g.Shown("NewGamaPanel"));
    EXPECT_TRUE(g.Shown("DiffucilyPanel"));
    EXPECT_EQ(g.TextOf("DifficualyBaslikText"), "NORMALE");
    ASSERT_TRUE(g.Press(plus ? "NewgamePlusOkButton" : "NewgameOkButton"));
    EXPECT_TRUE(g.Shown("LoadingPanelGO"));
    // The load is expected between 0.9 s and 1.4 s after OK. Loading earlier would cut short the
    // second in which the stores write the reset values.
    g.Run(0.9);
    EXPECT_EQ(g.sceneName(), "0menu");  // the stores write for a second first
    ASSERT_TRUE(g.RunUntilScene("1Home", 0.5));
    // Lets the home chapter run its own start, which clears the "ab" flag set above, before the
    // stored keys are compared.
    g.Run(0.1);
    for (const ResetRow& r : kResetTable)
        EXPECT_EQ(g.settings().GetInt(r.key, -1), plus ? r.afterNewGamePlus : r.afterNewGame) << r.key;
    EXPECT_EQ(g.settings().GetInt("ab", -1), 0);  // cleared by the first chapter itself
}

TEST(NewGame, WritesTheResetValuesAndLoadsHome) { PlayNewGame(false); }

TEST(NewGame, PlusKeepsArsenalMedkitAndChestsAndClearsPickups) { PlayNewGame(true); }

// --- Difficulty ----------------------------------------------------------------------------

TEST(Difficulty, ReopeningThePanelChoosesNormalAgain) {
    ShellGame g;
    g.Start("0menu");
    g.Run(0.3);
    auto* zss = g.Get<ZorlukSetting>();
    auto* sound = g.Get<AudioSource>("MenuSound");
    size_t clicks = sound->PlayCount("click");
    ASSERT_TRUE(g.Press("NewGameButton0"));
    EXPECT_EQ(sound->PlayCount("click"), clicks + 2);  // the panel's click and Normal's
    ASSERT_TRUE(g.Press("NewGameYesButton"));
    ASSERT_TRUE(g.Press("hardbutton"));
    EXPECT_EQ(g.TextOf("DifficualyBaslikText"), "HARD");
    EXPECT_EQ(g.TextOf("DifficualyAciklamaText"), "Lots of bullets, high field of view, strong and fast enemies");
    EXPECT_FALSE(g.Interactable("hardbutton"));
    EXPECT_TRUE(g.Interactable("easybutton"));
    EXPECT_TRUE(g.Interactable("normalbutton"));
    // Compares the four flags at once, so a choice that sets its own flag without clearing the
    // previous one is caught.
    EXPECT_EQ(std::make_tuple(zss->easy, zss->normal, zss->hard, zss->nightmare), std::make_tuple(0, 0, 1, 0));

    ASSERT_TRUE(g.Press("DifficultyBackButton"));
    EXPECT_FALSE(g.Shown("DiffucilyPanel"));
    ASSERT_TRUE(g.Press("NewGameButton0"));
    ASSERT_TRUE(g.Press("NewGameYesButton"));
    EXPECT_EQ(g.TextOf("DifficualyBaslikText"), "NORMAL");
    EXPECT_FALSE(g.Interactable("normalbutton"));
    EXPECT_TRUE(g.Interactable("hardbutton"));
    EXPECT_EQ(std::make_tuple(zss->easy, zss->normal, zss->hard, zss->nightmare), std::make_tuple(0, 1, 0, 0));

    // Nightmare sets the flags only: no sound, no text, no button change.
    ASSERT_TRUE(g.Press("easybutton"));
    // Counted again because the press on Easy has just added a click.
    clicks = sound->PlayCount("click");
    ASSERT_TRUE(g.Press("nightmarebutton"));
    EXPECT_EQ(sound->PlayCount("click"), clicks);
    // The title and the disabled button still belong to Easy while the flags below already say
    // nightmare. This difference is the expected behaviour.
    EXPECT_EQ(g.TextOf("DifficualyBaslikText"), "EASY");
    EXPECT_FALSE(g.Interactable("easybutton"));
    EXPECT_TRUE(g.Interactable("nightmarebutton"));
    EXPECT_EQ(std::make_tuple(zss->easy, zss->normal, zss->hard, zss->nightmare), std::make_tuple(0, 0, 0, 1));
}

TEST(Difficulty, ChoiceIsStoredBeforeTheChapterLoads) {
    // The difficulty store switches itself off 2 s after the menu starts; a player who takes
    // longer must still get the difficulty chosen.
    for (const char* choice : {"hardbutton", "nightmarebutton"}) {
        SCOPED_TRACE(choice);
        ShellGame g;
        g.Preset({{"ez", 1}});
        g.Start("0menu");
        // Waits past the 2 s after which the difficulty store has switched itself off, so the
        // choice has to be stored by another path when OK is pressed.
        g.Run(3);
        ASSERT_TRUE(g.Press("NewGameButton0"));
        ASSERT_TRUE(g.Press("NewGameYesButton"));
        ASSERT_TRUE(g.Press(choice));
        ASSERT_TRUE(g.Press("NewgameOkButton"));
        ASSERT_TRUE(g.RunUntilScene("1Home", 1.5));
        // Converted to a string because comparing two char pointers would compare addresses and
        // not the text.
        const bool hard = std::string(choice) == "hardbutton";
        EXPECT_EQ(g.settings().GetInt("ez", -1), 0);
        EXPECT_EQ(g.settings().GetInt("nz", -1), 0);
        EXPECT_EQ(g.settings().GetInt("hz", -1), hard ? 1 : 0);
        EXPECT_EQ(g.settings().GetInt("nmz", -1), hard ? 0 : 1);
        g.Run(0.1);
        // Fetched after the load, so this is the store of the home scene, and its value must have
        // come from the settings and not from the menu's memory.
        EXPECT_EQ(g.Get<ZorlukSetting>()->hard, hard ? 1 : 0);
    }
}

TEST(Difficulty, BackingOutStoresNothing) {
    ShellGame g;
    g.Preset({{"ez", 1}});
    g.Start("0menu");
    g.Run(3);
    ASSERT_TRUE(g.Press("NewGameButton0"));
    ASSERT_TRUE(g.Press("NewGameYesButton"));
    ASSERT_TRUE(g.Press("hardbutton"));
    ASSERT_TRUE(g.Press("DifficultyBackButton"));
    // Half a second for a late write to appear. Hard was chosen in memory, but without OK the
    // stored "ez" must remain 1 and "hz" must remain 0.
    g.Run(0.5);
    EXPECT_EQ(g.settings().GetInt("ez", -1), 1);
    EXPECT_EQ(g.settings().GetInt("hz", -1), 0);
}

// --- Language ------------------------------------------------------------------------------

TEST(Language, FrenchChoiceSurvivesRestart) {
    ShellGame g;
    g.Start("0menu");
    g.Run(0.5);
    ASSERT_TRUE(g.Press("SettingButton0"));
    EXPECT_TRUE(g.Shown("Settingpanel"));
    EXPECT_FALSE(g.Shown("IntroGO"));
    ASSERT_TRUE(g.Press("FransizcaButton"));
    EXPECT_TRUE(g.Shown("PleaseWaitPanel"));
    EXPECT_EQ(g.TextOf("GraphicText"), "Graphique");
    // Just over the 1.5 s for which the waiting panel stays up.
    g.Run(1.6);
    EXPECT_FALSE(g.Shown("PleaseWaitPanel"));
    ASSERT_TRUE(g.Press("SettingOffButton"));
    EXPECT_TRUE(g.Shown("IntroGO"));
    EXPECT_EQ(g.TextOf("ContineText"), "Continuer");
    g.Run(0.5);

    // Starts the game again on the same data folder. What was held in memory is gone, so the
    // French texts below can come from the stored keys alone.
    g.Restart();
    g.Start("0menu");
    g.Run(0.3);
    EXPECT_EQ(g.TextOf("ContineText"), "Continuer");
    EXPECT_EQ(g.TextOf("NewGameText"), "Nouveau jeu");
    EXPECT_EQ(g.TextOf("SettingText"), "Paramètre");
    EXPECT_EQ(g.TextOf("ExitText"), "Sortie");
    // A chapter scene must read the same stored language, not just the menu.
    g.Start("2SchoolExitor");
    g.Run(0.1);
    EXPECT_EQ(g.TextOf("LoadingTextGO"), "C h a r g e m e n t . . .");
}

TEST(Language, SecondChoiceWithinThePanelTimeStands) {
    ShellGame g;
    g.Start("0menu");
    g.Run(0.5);
    ASSERT_TRUE(g.Press("SettingButton0"));
    ASSERT_TRUE(g.Press("FransizcaButton"));
    g.Run(0.5);
    ASSERT_TRUE(g.Press("AlmancaButton"));  // through the veil
    // This is 1.35 s after the first choice, and the next run reaches 1.55 s. If the second choice
    // restarted the wait, the panel would still be up at that point, until 2.0 s.
    g.Run(0.85);
    EXPECT_TRUE(g.Shown("PleaseWaitPanel"));
    g.Run(0.2);  // 1.5 s after the first choice: its routine hides the panel
    EXPECT_FALSE(g.Shown("PleaseWaitPanel"));
    auto* dns = g.Get<DilNumber>();
    EXPECT_EQ(dns->Almanca, 1);
    EXPECT_EQ(dns->Fransizca, 0);
    EXPECT_EQ(g.settings().GetInt("alm", -1), 1);
    EXPECT_EQ(g.settings().GetInt("fra", -1), 0);
    EXPECT_EQ(g.TextOf("ContineText"), "Weitermachen");
}

TEST(Language, ChoiceAfterClosingSettingsIsNotStored) {
    ShellGame g;
    g.Start("0menu");
    g.Run(0.5);
    ASSERT_TRUE(g.Press("SettingButton0"));
    ASSERT_TRUE(g.Press("SettingOffButton"));
    // With DilAyar disabled and the language store's start window over, nothing is left to write a
    // choice. The Select call below must change the texts but not the stored keys.
    EXPECT_FALSE(g.Get<DilAyar>()->enabled);
    g.Get<DilNumber>()->Select(Lang::ruski);
    g.Run(0.3);
    EXPECT_EQ(g.TextOf("ExitText"), "Выход");  // shown at once
    EXPECT_EQ(g.settings().GetInt("ruski", -1), 0);
    EXPECT_EQ(g.settings().GetInt("English", -1), 1);
}

// --- Other menu handlers -------------------------------------------------------------------

TEST(Menu, WebLinksAndExit) {
    ShellGame g;
    g.Start("0menu");
    g.Run(0.3);
    ASSERT_TRUE(g.Press("YoutubeButton"));
    ASSERT_TRUE(g.Press("InstagramButton"));
    // Comparing the whole list also fixes the order and shows that neither button opened a second
    // address.
    EXPECT_EQ(g.platform().openedUrls, (std::vector<std::string>{MenuScene::kVideoUrl, MenuScene::kPhotosUrl}));
    EXPECT_FALSE(g.platform().quitRequested());
    ASSERT_TRUE(g.Press("ExitButton0"));
    // The platform just notes the request here, so the test keeps running and can read it.
    EXPECT_TRUE(g.platform().quitRequested());
}

TEST(Menu, GraphicsLevelIsStoredWhileSettingsAreOpen) {
    ShellGame g;
    g.Start("0menu");
    g.Run(0.3);
    EXPECT_EQ(g.settings().GetInt("gl", -1), 2);
    ASSERT_TRUE(g.Press("SettingButton0"));
    EXPECT_FALSE(g.Interactable("HightButton"));
    ASSERT_TRUE(g.Press("LowButton"));
    // Checked with no Run in between: the level has to be stored and applied to the engine by the
    // press itself.
    EXPECT_EQ(g.settings().GetInt("gl", -1), 0);
    EXPECT_EQ(g.engine().qualityLevel, 0);
    ASSERT_TRUE(g.Press("SettingOffButton"));
    ASSERT_TRUE(g.Press("SettingButton0"));
    ASSERT_TRUE(g.Press("MediumButton"));
    ASSERT_TRUE(g.Press("SettingOffButton"));
    // The panel was closed with Medium chosen, so "gl" holds 1. Changing the field to 2 now must
    // leave the stored value alone.
    g.Get<GraphicPref>()->GraphicLevel = 2;  // outside the panel: memory only
    g.Run(0.2);
    EXPECT_EQ(g.settings().GetInt("gl", -1), 1);
}

TEST(Menu, PanelsCoverTheMenuButtons) {
    ShellGame g;
    g.Start("0menu");
    g.Run(0.3);
    ASSERT_TRUE(g.Press("NewGameButton0"));
    // The button is still active underneath, so the refusal shows that the open panel takes the
    // touch.
    EXPECT_FALSE(g.Press("SettingButton0"));  // under the new-game panel
    ASSERT_TRUE(g.Press("NewGameNoButton"));
    EXPECT_FALSE(g.Shown("NewGamaPanel"));
    ASSERT_TRUE(g.Press("NewGameButton0"));
    ASSERT_TRUE(g.Press("NewGameYesButton"));
    ASSERT_TRUE(g.Press("NewgameOkButton"));
    EXPECT_FALSE(g.Press("NewgameOkButton"));  // under the loading panel
}

// --- The authored `delete` switch ----------------------------------------------------------

template <class T>
class DeleteSwitch : public testing::Test {};
using StoresWithDelete =
    testing::Types<StagePref, PlayerPrefHealt, Medkit, SaveGame, AblockPref, ExitorFrontDoorPrefab, BBlockPreff,
                   CameraPref, PassDoorsPref, BasementPosition, BasementPref2, GunsPrefaps, AmmoPrefapScript, AmmoPrefab,
                   ZorlukSetting, EndsPrefabs, NewGamePlus, DilAyar, MouseSensivity, GraphicPref>;
// Runs the test below once for each type in the list. A store joins by being added there; it must
// work with AddComponent without arguments and have a delete_ field that can be set from outside.
TYPED_TEST_SUITE(DeleteSwitch, StoresWithDelete);

TYPED_TEST(DeleteSwitch, ErasesStoredSettingsAtSceneStartOnlyWhenSet) {
    // Both values are tried, so the loss of the key is tied to the switch and not to the mere
    // presence of the store.
    for (bool on : {false, true}) {
        ShellGame g;
        g.settings().SetInt("eppf0", 1);
        // The room holds a single store, so an erase can be blamed on that type alone. The flag is
        // captured by value because the scene builder is kept and called later, when the scene
        // starts.
        g.engine().scenes.Register("DeleteRoom", [on](Scene& s) {
            s.CreateObject("GameManager")->AddComponent<TypeParam>()->delete_ = on;
        });
        g.Start("DeleteRoom");
        g.Run(0.1);
        EXPECT_EQ(g.settings().HasKey("eppf0"), !on);
    }
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

// Every button the view shows lies on the screen and can be reached by a finger.
void ExpectShownButtonsReachable(ShellGame& g, const std::string& view) {
    // Checks the buttons that are active under the given view and skips the rest of the scene. An
    // ASSERT here ends this function but not the calling test.
    SCOPED_TRACE(view);
    GameObject* root = g.Obj(view);
    ASSERT_TRUE(root && root->activeInHierarchy());
    // Climbs from the object through its parents. The view itself counts as inside, and running
    // out of parents means the object belongs elsewhere.
    auto inView = [root](GameObject* o) {
        for (; o; o = o->parent())
            if (o == root) return true;
        return false;
    };
    auto& ui = g.scene().System<UISystem>();
    const glm::vec2 screen = g.engine().input.screenSize;
    int shown = 0;
    for (GameObject* o : g.scene().Objects()) {
        auto* b = o->GetComponent<Button>();
        if (!b || !o->activeInHierarchy() || !inView(o)) continue;
        ++shown;
        auto* rt = o->GetComponent<RectTransform>();
        ASSERT_NE(rt, nullptr) << o->name;
        const float scale = ui.ScaleOf(*o);
        const Rect r = rt->CanvasRect();
        // The rectangle is in canvas units, so its far edges are scaled to pixels: at a scale of
        // 0.5, a right edge at 2560 lands on 1280. The near edges are compared with zero, which
        // needs no scaling. Half a pixel is allowed for rounding.
        EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max.x * scale <= screen.x + 0.5f && r.max.y * scale <= screen.y + 0.5f)
            << o->name << " leaves the screen";
        // Asks the UI what a touch at the button's centre would hit. Anything else that takes
        // touches and lies above it would be returned instead.
        EXPECT_EQ(ui.PressTargetAt(ui.ScreenCenterOf(*o)), o) << o->name << " is covered";
    }
    // Without this, a view that shows no buttons would pass, since the loop would have checked
    // nothing.
    EXPECT_GT(shown, 0);
}

TEST(MenuLayout, EveryViewShowsReachableButtons) {
    // Two sizes of 16:9 and one wider 20:9 screen, so both scaling and extra width are covered.
    for (glm::vec2 screen : {glm::vec2(1920, 1080), glm::vec2(2400, 1080), glm::vec2(1280, 720)}) {
        ShellGame g;
        // Set before the scene starts, so the menu is laid out for this screen from its first
        // frame.
        g.engine().input.screenSize = screen;
        // Selects the five-button layout, which is why the names pressed below are
        // "NewGamePlusButton" and "SettingButton1".
        g.Preset({{"ngp", 1}});
        g.Start("0menu");
        g.Run(0.3);
        ExpectShownButtonsReachable(g, "IntroGO");
        ASSERT_TRUE(g.Press("NewGamePlusButton"));
        ExpectShownButtonsReachable(g, "NewGamaPanel");
        ASSERT_TRUE(g.Press("NewGameYesButton"));
        ExpectShownButtonsReachable(g, "DiffucilyPanel");
        // The open panel covers the menu, so it has to be closed before the settings button can be
        // pressed.
        ASSERT_TRUE(g.Press("DifficultyBackButton"));
        ASSERT_TRUE(g.Press("SettingButton1"));
        ExpectShownButtonsReachable(g, "Settingpanel");
    }
}

}  // namespace
}  // namespace nl
