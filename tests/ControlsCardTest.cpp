// The controls card: opened from the pause menu and closed again by a player's taps, in the
// player's language; on a fresh install the main menu shows it once by itself.
#include <gtest/gtest.h>

#include "engine/ui/Graphic.h"
#include "game/prefabs/ControlsCard.h"
#include "game/text/ControlsText.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

TEST(ControlsCard, ThePauseMenuOpensItAndItClosesBackToThePauseMenu) {
    test::GameHarness game;
    game.settings().SetInt("English", 0);
    game.settings().SetInt("ruski", 1);
    game.Start("2SchoolExitor");
    game.Run(8.5);
    ASSERT_TRUE(game.Press("ClicktoContineButton"));
    game.Run(1);
    ASSERT_TRUE(game.Press("PauseButton"));
    EXPECT_FALSE(game.Shown("ControlsCard"));
    ASSERT_TRUE(game.Press("ControlsButton"));
    ASSERT_TRUE(game.Shown("ControlsCard"));
    game.Frames(2);
    EXPECT_EQ(game.Get<Text>("ControlsTitle")->text, ControlsText::kTitle[Lang::ruski]);
    // The card lies over the pause menu: its buttons are out of reach until it closes.
    EXPECT_FALSE(game.Press("ResumeButton"));
    ASSERT_TRUE(game.Press("ControlsCloseButton"));
    EXPECT_FALSE(game.Shown("ControlsCard"));
    EXPECT_TRUE(game.Shown("PauseGamePanel"));
    EXPECT_TRUE(game.Press("ResumeButton"));
}

TEST(ControlsCard, AFreshInstallSeesItOnceOverTheMenu) {
    struct Offered {
        Offered() { ControlsCard::offerOnFirstStart = true; }
        ~Offered() { ControlsCard::offerOnFirstStart = false; }
    } offered;  // as the window does for a person
    test::GameHarness game;
    game.Start("0menu");
    game.Frames(3);
    EXPECT_TRUE(game.Shown("ControlsCard"));
    EXPECT_FALSE(game.Press("NewGameButton0"));  // under the card
    ASSERT_TRUE(game.Press("ControlsCloseButton"));
    EXPECT_TRUE(game.Press("NewGameButton0"));
    EXPECT_EQ(game.settings().GetInt(ControlsCard::kSeenKey, 0), 1);
    game.Restart();
    game.Start("0menu");
    game.Frames(3);
    EXPECT_FALSE(game.Shown("ControlsCard"));
}

}  // namespace
}  // namespace nl
