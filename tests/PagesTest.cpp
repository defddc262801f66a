// The collectible pages and the journal on the game's real scenes: taking a page shows it
// and adds it to the journal, a commit window stores it, a taken page is gone from its
// chapter on the next visit and stays in the journal of every scene; the journal's sheets
// wrap round; the clippings follow the player's language.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/GameScenes.h"
#include "game/meta/PageScript.h"
#include "game/meta/PagesPanel.h"
#include "game/text/PageText.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

class PagesGame : public test::GameHarness {
public:
    // Loads the scene and continues from its loading panel.
    void Load(const std::string& name) {
        Start(name);
        Run(8.2);
        ASSERT_TRUE(Press("ClicktoContineButton"));
        ps = Get<PageScript>("ActionCol");
        ASSERT_NE(ps, nullptr);
    }
    bool Active(GameObject* o) { return o && o->activeSelf(); }

    // Stands at the page's zone and presses its hand.
    void Take(int page) {
        ASSERT_TRUE(Stand("page" + std::to_string(page)));
        ASSERT_TRUE(Press("PageHand"));
        Frames(1);
    }
    // Pauses, opens the journal on the chapter's sheet and presses the page there.
    void OpenFromJournal(int chapter, int page) {
        ASSERT_TRUE(Press("PauseButton"));
        ASSERT_TRUE(Press("NotesButton"));
        ASSERT_TRUE(Press("JournalCover"));
        for (int i = 0; i < chapter; ++i) ASSERT_TRUE(Press("NextButton"));
        ASSERT_TRUE(Press("PageEntry" + std::to_string(2 * chapter + page)));
    }
    // A save point or a chapter exit switches the page writer on for a moment.
    void Commit() {
        ps->enabled = true;
        Frames(2);
    }

    PageScript* ps = nullptr;
};

TEST(Pages, TakingBlockAsPictureShowsItAddsItToTheJournalAndAStoreKeepsIt) {
    PagesGame g;
    g.Load("3SchoolAblock");
    EXPECT_FALSE(g.ps->enabled) << "the page writer is off a second into the scene";
    ASSERT_TRUE(g.Shown("Page0"));
    g.Take(0);
    EXPECT_TRUE(g.Shown("PagesScreenGO"));
    EXPECT_EQ(g.ps->PagesScreenGOImage->sprite, "page_photo1");
    EXPECT_TRUE(g.Active(g.ps->PagesPanelGO[2]));
    EXPECT_FALSE(g.Active(g.ps->PagesGO[0]));
    EXPECT_EQ(g.ps->AblobkPagesPref[0], 1);
    EXPECT_EQ(g.settings().GetInt("appf0", -1), 0) << "not stored before a commit window";
    g.Commit();
    EXPECT_EQ(g.settings().GetInt("appf0", -1), 1);
    ASSERT_TRUE(g.Press("PagesScreenGO/PageCloseButton"));
    EXPECT_FALSE(g.Shown("PagesScreenGO"));

    // Back in Block A: the page is no longer there; its entry is in the journal.
    g.Load("3SchoolAblock");
    EXPECT_FALSE(g.Active(g.ps->PagesGO[0]));
    EXPECT_TRUE(g.Active(g.ps->PagesGO[1]));
    EXPECT_TRUE(g.Active(g.ps->PagesPanelGO[2]));
    // And in any other chapter's journal, where Block A's pages never lie.
    g.Load("10SchoolRoof");
    EXPECT_TRUE(g.Active(g.ps->PagesPanelGO[2]));
    EXPECT_FALSE(g.Active(g.ps->PagesPanelGO[3]));
    EXPECT_FALSE(g.Shown("Page0")) << "no pages lie on the roof";
}

// Walked away from a page into the next zone, its hand button goes and the page is no
// longer the one a press would take; walked back, it is offered and taken again.
TEST(Pages, LeavingThePagesZoneHidesItsHandAndForgetsThePage) {
    struct Case {
        const char* scene;
        int page;
        const char* elsewhere;  // a zone a few metres off
    } cases[] = {
        {"3SchoolAblock", 0, "Door3"},
        {"4SchoolBblock", 1, "Door9"},
        {"8SchoolUstKat 1", 1, "chest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        PagesGame g;
        g.Load(c.scene);
        const std::string zone = "page" + std::to_string(c.page);
        ASSERT_TRUE(g.Walk(zone));
        EXPECT_TRUE(g.Shown("PageHand"));
        ASSERT_TRUE(g.Walk(c.elsewhere));
        EXPECT_FALSE(g.Shown("PageHand"));
        EXPECT_FALSE(g.ps->Page0Bool || g.ps->Page1Bool || g.ps->Page2Bool);
        EXPECT_FALSE(g.Press("PageHand"));
        ASSERT_TRUE(g.Walk(zone));
        ASSERT_TRUE(g.Press("PageHand"));
        g.Frames(1);
        EXPECT_FALSE(g.Active(g.ps->PagesGO[size_t(c.page)])) << "the page was not taken";
    }
}

TEST(Pages, APageTakenButNeverCommittedIsLost) {
    PagesGame g;
    g.Load("4SchoolBblock");
    g.Take(1);
    EXPECT_TRUE(g.Shown("PagesScreenBblock"));
    g.Load("4SchoolBblock");
    EXPECT_TRUE(g.Active(g.ps->PagesGO[1]));
    EXPECT_EQ(g.ps->BblobkPagesPref[1], 0);
}

TEST(Pages, ClippingsAreInThePlayersLanguageAndOpenAgainFromTheJournal) {
    struct Case {
        const char* scene;
        Lang lang;
        const char* key;
        const char* screen;
        const char* headline;  // null: the clipping has none
        const Msg* head;
        const Msg* text;
    };
    const Case cases[] = {
        {"2SchoolExitor", Lang::Almanca, "alm", "PagesScreenExitor", "PagesScreenExitor/Paper/Headline",
         &PageText::kPage0Headline, &PageText::kPage0Text},
        {"3SchoolAblock", Lang::Cince, "cin", "PagesScreenAblock", nullptr, nullptr, &PageText::kPage1Text},
        {"4SchoolBblock", Lang::ruski, "ruski", "PagesScreenBblock", "PagesScreenBblock/Paper/Headline",
         &PageText::kPage2Headline, &PageText::kPage2Text},
        {"5Basement", Lang::Fransizca, "fra", "PagesScreenBasement1", nullptr, nullptr, &PageText::kPage3Text},
        {"6Basement2", Lang::English, "English", "PagesScreenBasement2", nullptr, nullptr, &PageText::kPage4Text},
    };
    for (const Case& c : cases) {
        PagesGame g;
        g.settings().SetInt("English", 0);
        g.settings().SetInt(c.key, 1);
        // The second basement's wake-up hides the pause button: he comes from the first basement.
        if (std::string(c.scene) == "6Basement2") g.settings().SetInt("b2p", 1);
        g.Load(c.scene);
        g.Take(1);
        ASSERT_TRUE(g.Shown(c.screen)) << c.scene;
        std::string story = std::string(c.screen) + "/Paper/Story";
        EXPECT_EQ(g.TextOf(story), std::string((*c.text)[c.lang])) << c.scene;
        if (c.headline) EXPECT_EQ(g.TextOf(c.headline), std::string((*c.head)[c.lang])) << c.scene;
        ASSERT_TRUE(g.Press(std::string(c.screen) + "/PageCloseButton"));
        EXPECT_FALSE(g.Shown(c.screen));
        // From the journal: the clipping again, over its dark backdrop; closing takes both.
        g.OpenFromJournal(g.ps->Chapter(), 1);
        EXPECT_TRUE(g.Shown(c.screen)) << c.scene;
        std::string read = "Page" + std::to_string(g.ps->Chapter()) + "ReadImageGO";
        EXPECT_TRUE(g.Shown(read));
        ASSERT_TRUE(g.Press(std::string(c.screen) + "/PageCloseButton"));
        EXPECT_FALSE(g.Shown(c.screen));
        EXPECT_FALSE(g.Shown(read));
    }
}

TEST(Pages, TheUpperFloorsPagesAreBothPictures) {
    PagesGame g;
    g.Load("8SchoolUstKat 1");
    g.Take(1);
    EXPECT_TRUE(g.Shown("PagesScreenGO"));
    EXPECT_EQ(g.ps->PagesScreenGOImage->sprite, "page_photo6");
    EXPECT_TRUE(g.Active(g.ps->PagesPanelGO[11]));
    g.ps->UpstairPage0OpenVoid();
    EXPECT_EQ(g.ps->PagesScreenGOImage->sprite, "page_photo5");
}

TEST(Pages, TheJournalsSheetsWrapRoundWithTheirTitles) {
    PagesGame g;
    g.settings().SetInt("English", 0);
    g.settings().SetInt("Turkce", 1);
    g.Load("1Home");
    PagesPanel* pp = g.scene().Find("PagesPanel")->GetComponent<PagesPanel>();
    ASSERT_NE(pp, nullptr);
    EXPECT_FALSE(pp->NotesPanel->activeSelf()) << "the journal opens on its cover";
    pp->NotesPanelOnOffVoid();
    EXPECT_TRUE(pp->NotesPanel->activeSelf());
    pp->PrevoiusButtonVoid();
    EXPECT_EQ(pp->PageInt, 6);
    EXPECT_TRUE(pp->RoofPagesPanel->activeSelf());
    EXPECT_FALSE(pp->ExitorPagesPanel->activeSelf());
    EXPECT_EQ(pp->PageNameText->text, std::string(PageText::kSheetTitle[6][Lang::Turkce]));
    pp->NextButtonVoid();
    EXPECT_EQ(pp->PageInt, 0);
    EXPECT_TRUE(pp->ExitorPagesPanel->activeSelf());
    EXPECT_EQ(pp->PageNameText->text, "DIŞARI");
    for (int i = 0; i < 3; ++i) pp->NextButtonVoid();
    EXPECT_EQ(pp->PageNameText->text, "1. BODRUM");
    int shown = 0;
    for (GameObject* s : pp->Sheets()) shown += s->activeSelf();
    EXPECT_EQ(shown, 1);
    pp->NotesPanelOnOffVoid();
    EXPECT_FALSE(pp->NotesPanel->activeSelf());
}

}  // namespace
}  // namespace nl
