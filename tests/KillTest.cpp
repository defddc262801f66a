// SIGKILL at random instants of the game's commit windows: the stored settings always load
// to one complete committed state, never to a mix of two and never set aside.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "game/GameScenes.h"
#include "game/shell/levelgecis.h"
#include "tests/KillChild.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

struct KeyState {
    const char* key;
    int before, after;
};

// Keys New Game resets, with the progress stored before it and what New Game leaves.
const KeyState kNewGameKeys[] = {
    {"h", 0, 1}, {"rb", 2, 6}, {"rm", 14, 0}, {"phs", 36, 100}, {"ecp", 1, 0}, {"mmp", 1, 0}, {"cam", 3, 0},
};

TEST(KillDuringCommit, NewGameLeavesTheOldProgressOrAllOfTheNewGame) {
    std::mt19937 rng(std::random_device{}());
    int killed = 0, sawBefore = 0, sawAfter = 0;
    for (int round = 0; round < 16; ++round) {
        const std::string dir = test::TempDir("kill-newgame");
        {
            Settings s;
            s.Open(dir);
            for (const KeyState& k : kNewGameKeys) s.SetInt(k.key, k.before);
            ASSERT_TRUE(s.Flush());
        }
        killed += test::KillDuring(
            [&](const std::function<void()>& announce) {
                test::TestEngine t(dir);
                RegisterGameScenes(t.engine.scenes);
                t.engine.scenes.LoadNow(0);
                t.Frames(30);
                levelgecis* menu = nullptr;
                for (GameObject* o : t.engine.scene()->Objects())
                    if (auto* m = o->GetComponent<levelgecis>()) menu = m;
                if (!menu) _exit(4);
                menu->DifficulyVoid();
                menu->NormalVoid();
                announce();
                test::SlowFrames(t.engine, 15);
                menu->NewGameVoid();
                test::SlowFrames(t.engine, 150);  // the 1 s window, the load of "1Home", its start
                t.engine.Shutdown();
            },
            std::chrono::milliseconds(200), rng);
        Settings s;
        ASSERT_TRUE(s.Open(dir));
        ASSERT_EQ(s.openResult(), "loaded") << "round " << round;
        const bool after = s.GetInt(kNewGameKeys[0].key, -1) == kNewGameKeys[0].after;
        for (const KeyState& k : kNewGameKeys)
            ASSERT_EQ(s.GetInt(k.key, -1), after ? k.after : k.before) << "round " << round << " key " << k.key;
        (after ? sawAfter : sawBefore)++;
    }
    EXPECT_GE(killed, 8) << "most rounds end inside the window, not before it";
    // Both sides of the commit come up across the rounds (said, not required: timing decides).
    RecordProperty("killed", killed);
    RecordProperty("before", sawBefore);
    RecordProperty("after", sawAfter);
}

}  // namespace
}  // namespace nl
