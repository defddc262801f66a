// Action buttons from a table: each hand button is made hidden in the HUD's action place,
// given to the chapter's behaviour and bound to its handler; a tag no zone carries is a miss.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/chapters/ActionButtons.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

struct Story : Behaviour {
    GameObject* DoorHand = nullptr;
    GameObject* LampHand = nullptr;
    int doors = 0, lamps = 0;
    void DoorVoid() { ++doors; }
    void LampVoid() { ++lamps; }
};

TEST(ActionButtons, TheTableMakesBindsAndHandsOverEveryButtonAndNamesAMissingZone) {
    static constexpr ActionButton<Story> kActions[] = {
        {"Door1", "DoorHand", &Story::DoorHand, &Story::DoorVoid, "DoorVoid"},
        {"Nesne9", "LampHand", &Story::LampHand, &Story::LampVoid, "LampVoid"},
    };
    test::TestEngine t;
    LevelBuilder::Built level;
    Story* story = nullptr;
    std::array<Button*, 2> made{};
    HudPrefab hud;
    LogSink old = SetLogSink([](LogLevel, const std::string&) {});
    t.Load("room", [&](Scene& s) {
        LevelData l;
        std::string error;
        ASSERT_TRUE(ParseLevel("zone Door1 0 0 0 1 2 1\n", "room.txt", &l, &error)) << error;
        level = LevelBuilder::Build(s, std::move(l));
        hud = HudPrefab::Build(s);
        story = s.CreateObject("Story")->AddComponent<Story>();
        made = BindActionButtons(s, hud, level, story, kActions);
    });
    SetLogSink(old);
    ASSERT_NE(story->DoorHand, nullptr);
    EXPECT_EQ(story->DoorHand->name, "DoorHand");
    EXPECT_EQ(story->DoorHand->parent(), hud.actionPlace);
    EXPECT_FALSE(story->DoorHand->activeSelf());
    EXPECT_EQ(made[1]->gameObject, story->LampHand);
    EXPECT_EQ(made[0]->handlerName, "DoorVoid");
    made[0]->onClick();
    made[1]->onClick();
    made[1]->onClick();
    EXPECT_EQ(story->doors, 1);
    EXPECT_EQ(story->lamps, 2);
    EXPECT_EQ(level.misses, (std::vector<std::string>{"room.txt: the scene needs a zone tagged Nesne9 that it lacks"}));
}

}  // namespace
}  // namespace nl
