// Levels read from a folder (--levels DIR) instead of the built-in copies: an edited file
// is what the scene is built from; a missing or malformed one is said, with its line, and
// the built-in copy is built instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/chapters/EmbeddedLevels.h"
#include "game/chapters/LevelBuilder.h"
#include "game/chapters/LevelRecord.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

// The home chapter built with the level folder `dir`; what it logged as errors.
struct Built {
    std::string source;
    glm::vec3 player{0.0f};
    std::vector<std::string> errors;
};

Built BuildHome(const std::string& dir) {
    Built b;
    LogSink before = SetLogSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) b.errors.push_back(line);
    });
    LevelBuilder::ReadLevelsFrom(dir);
    {
        test::GameHarness g;
        g.Start("1Home");
        g.Frames(1);
        b.source = g.scene().System<LevelRecord>().data.source;
        b.player = g.Find("Player")->transform.position();
    }
    LevelBuilder::ReadLevelsFrom("");
    SetLogSink(before);
    return b;
}

void Write(const std::string& file, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file) << text;
}

TEST(LevelFolder, AnEditedLevelIsBuiltAndAFaultyOneFallsBackToTheBuiltInCopy) {
    const std::string home(FindEmbeddedLevel("home"));
    ASSERT_NE(home.find("spot PlayerStart -0.9 0 8.4"), std::string::npos);
    const Built builtIn = BuildHome("");

    // The player's start moved into the hall.
    const std::string edited = test::TempDir("levels-edited");
    std::string moved = home;
    moved.replace(moved.find("spot PlayerStart -0.9 0 8.4"), 27, "spot PlayerStart -1.5 0 3.0");
    Write(edited + "/home/level.txt", moved);
    Built b = BuildHome(edited);
    EXPECT_EQ(b.source, edited + "/home/level.txt");
    EXPECT_NEAR(b.player.x, -1.5f, 0.05f);
    EXPECT_NEAR(b.player.z, 3.0f, 0.05f);
    EXPECT_TRUE(b.errors.empty());

    struct Case {
        const char* what;
        std::string text;  // empty: no file
        std::string error;
    } cases[] = {
        {"missing", "", "/home/level.txt: no such file; the built-in copy is used"},
        {"malformed", home + "box Broken 1 two 3 1 1 1\n",
         "/home/level.txt:" + std::to_string(std::count(home.begin(), home.end(), '\n') + 1) +
             ": box Broken: field 'y' wants a number, got 'two'; the built-in copy is used"},
    };
    for (const Case& c : cases) {
        const std::string dir = test::TempDir(std::string("levels-") + c.what);
        if (!c.text.empty()) Write(dir + "/home/level.txt", c.text);
        Built f = BuildHome(dir);
        EXPECT_EQ(f.source, "game/chapters/home/level.txt") << c.what;
        EXPECT_EQ(f.player, builtIn.player) << c.what;
        ASSERT_EQ(f.errors.size(), 1u) << c.what;
        EXPECT_EQ(f.errors[0], "level: " + dir + c.error) << c.what;
    }
}

}  // namespace
}  // namespace nl
