// Levels read from a folder (--levels DIR) instead of the built-in copies: an edited file
// is what the scene is built from; a missing or malformed one is said, with its line, and
// the built-in copy is built instead.
#include <gtest/gtest.h>

#include <algorithm>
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

// A level in the folder that lacks an object the wiring goes on to use (renamed in the
// edit): the scene is built from the built-in copy, and the log names what was missing
// and the wiring's line that asked for it.
TEST(LevelFolder, ALevelLackingWhatTheWiringUsesFallsBackToTheBuiltInCopy) {
    struct Case {
        const char* level;
        const char* scene;
        const char* from;
        const char* to;
        const char* missing;
        const char* asker;  // "" : a line of the wiring not pinned here
    } cases[] = {
        {"school/upstair", "8SchoolUstKat 1", "group PadlockPlace ", "group PadlockSpot ", "an object PadlockPlace",
         "game/chapters/upstair/UpstairScene.cpp:"},
        {"roof", "10SchoolRoof", "group RevolverPose ", "group RevolverPos ",
         "an object JaneCutSceneCamera/CamMove/RevolverGO/RevolverPose", "game/chapters/roof/RoofScene.cpp:"},
        {"roof", "10SchoolRoof", "group CamMove ", "group CamMover ", "JaneCutSceneCamera/CamMove", ""},
        {"school/ablock", "3SchoolAblock", "name=MilenaCollider1", "name=MilenaColliderOne", "an object MilenaCollider1",
         "game/chapters/school/ablock/AblockScene.cpp:"},
        {"school/ablock", "3SchoolAblock", "name=MilenaCollider3", "name=MilenaColliderThree", "an object MilenaCollider3",
         "game/chapters/school/ablock/AblockScene.cpp:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + ": " + c.from);
        std::string text(FindEmbeddedLevel(c.level));
        const size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, std::string(c.from).size(), c.to);
        const std::string dir = test::TempDir("levels-lacking");
        const std::string file = dir + "/" + c.level + "/level.txt";
        Write(file, text);

        std::vector<std::string> errors;
        LogSink before = SetLogSink([&](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
        LevelBuilder::ReadLevelsFrom(dir);
        std::string source, scene;
        {
            test::GameHarness g;
            g.Start(c.scene);
            g.Frames(3);
            ASSERT_NE(g.engine().scene(), nullptr);
            scene = g.scene().name();
            source = g.scene().System<LevelRecord>().data.source;
        }
        LevelBuilder::ReadLevelsFrom("");
        SetLogSink(before);
        EXPECT_EQ(scene, c.scene);
        EXPECT_EQ(source, std::string("game/chapters/") + c.level + "/level.txt");
        const std::string said = "level: " + file + ": the scene needs ";
        auto it = std::find_if(errors.begin(), errors.end(), [&](const std::string& e) { return e.rfind(said, 0) == 0; });
        ASSERT_NE(it, errors.end()) << (errors.empty() ? "(nothing logged)" : errors[0]);
        EXPECT_NE(it->find(c.missing), std::string::npos) << *it;
        EXPECT_NE(it->find(std::string(" (") + c.asker), std::string::npos) << *it;
        EXPECT_NE(it->find(".cpp:"), std::string::npos) << *it;
        EXPECT_NE(it->find(" asks for it); the built-in copy is used"), std::string::npos) << *it;
    }
}

}  // namespace
}  // namespace nl
