// The loading panels speak the chosen language from the first frame they are drawn: the
// chapter's own loading screen as the scene loads (the window draws the new scene once
// before anything of it starts), and the way-out panel and the saving line the moment a
// routine shows them (after that frame's updates), and so are an ending's credits.
#include <gtest/gtest.h>

#include <string>

#include "game/ChapterTable.h"
#include "game/text/HomeText.h"
#include "game/text/LoadingText.h"
#include "game/text/SavePointText.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

struct LangCase {
    Lang lang;
    const char* key;
};
const LangCase kLangs[] = {{Lang::Cince, "cin"}, {Lang::ruski, "ruski"}};

void Choose(test::GameHarness& g, const LangCase& l) {
    g.settings().SetInt("English", 0);
    g.settings().SetInt(l.key, 1);
}

std::string In(const Msg& m, Lang l) { return std::string(m[l]); }

TEST(LoadingLanguage, EveryChapterLoadingPanelIsInTheLanguageWhenFirstDrawn) {
    for (const LangCase& l : kLangs) {
        int exits = 0, savings = 0, credits = 0, chapters = 0;
        for (const ChapterRow& row : ChapterTable::Rows()) {
            if (!row.chapter) continue;  // the menu's panel shows only dots
            SCOPED_TRACE(std::string(row.scene) + " in " + l.key);
            test::GameHarness g;
            Choose(g, l);
            g.Start(row.scene);
            ++chapters;
            // Loaded, not a frame run yet: what the window draws first.
            EXPECT_EQ(g.TextOf("LoadingTextGO"), In(kLoadingText, l.lang));
            g.Run(1.5);
            // The way-out panel and the saving line, shown outside any update as a routine does.
            if (GameObject* exit = g.Find("LOadingPanelGO")) {
                ++exits;
                ASSERT_FALSE(exit->activeInHierarchy());
                exit->SetActive(true);
                EXPECT_EQ(g.TextOf("LOadingPanelGO/LoadingText"), In(kLoadingText, l.lang));
            }
            if (GameObject* saving = g.Find("LoadingPanelSavingText")) {
                ++savings;
                g.Find("LoadingPanelGO")->SetActive(true);
                saving->SetActive(true);
                EXPECT_EQ(g.TextOf("LoadingPanelSavingText"), In(kSavingText, l.lang));
            }
            // The credits an ending shows.
            if (GameObject* panel = g.Find("CreditPanel")) {
                ++credits;
                panel->SetActive(true);
                EXPECT_EQ(g.TextOf("CreditThanks"), In(HomeText::kCreditsThanks, l.lang));
            }
        }
        EXPECT_GE(chapters, 9);
        EXPECT_GE(exits, 7) << "the chapters with a way-out panel";
        EXPECT_GE(savings, 3) << "the chapters with a save point";
        EXPECT_GE(credits, 3) << "the chapters with an ending";
    }
}

// Block A's back door in Chinese, frame by frame as the window draws them: the way-out
// panel, then the yard's loading screen.
TEST(LoadingLanguage, BlockABackDoorInChineseNeverShowsEnglish) {
    test::GameHarness g;
    Choose(g, kLangs[0]);
    g.settings().SetInt("h", 0);
    g.settings().SetInt("abep", 1);
    g.Start("3SchoolAblock");
    g.Run(8.2);
    ASSERT_TRUE(g.Press("ClicktoContineButton"));
    ASSERT_TRUE(g.Walk("Door26"));
    ASSERT_TRUE(g.Press("ExitorDoorHand"));
    const std::string chinese = In(kLoadingText, Lang::Cince);
    bool panelSeen = false;
    for (int frame = 0; frame < 600 && g.sceneName() == "3SchoolAblock"; ++frame) {
        g.Frames(1);
        if (g.sceneName() == "3SchoolAblock" && g.Shown("LOadingPanelGO")) {
            panelSeen = true;
            ASSERT_EQ(g.TextOf("LOadingPanelGO/LoadingText"), chinese) << "frame " << frame;
        }
    }
    EXPECT_TRUE(panelSeen);
    ASSERT_EQ(g.sceneName(), "2SchoolExitor");
    EXPECT_EQ(g.TextOf("LoadingTextGO"), chinese) << "the yard's first frame";
}

}  // namespace
}  // namespace nl
