// The real game on a data folder left in a bad state: what it restores, what it keeps
// aside, what it never writes, and what it says (the game's own output).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Settings.h"
#include "tests/StoreFixture.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

namespace fs = std::filesystem;

using test::Slurp;
using test::StoredIn;

// Starts the game headless on `dir` for a second of frames; returns what it printed.
std::string RunGame(const std::string& dir, const std::string& flags = "") {
    const std::string cmd = std::string("'") + NL_NIGHTLATCH_EXE + "' --headless --frames 60 " + flags +
                            " --data-dir '" + dir + "' 2>&1";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return "(could not start the game)";
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    const int rc = pclose(p);
    if (rc != 0) out += "\n(the game exited with " + std::to_string(rc) + ")";
    return out;
}

std::string TwoGenerations(const char* tag) {
    const std::string dir = test::TempDir(tag);
    test::TwoGenerations(dir);
    return dir;
}

TEST(SavedProgress, TheGameRestoresTheSaveBeforeAMissingOneAndKeepsIt) {
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"no settings.dat", [](const std::string& d) { fs::remove(d + "/settings.dat"); }},
        {"a link to nothing",
         [](const std::string& d) {
             fs::remove(d + "/settings.dat");
             fs::create_symlink(d + "/gone", d + "/settings.dat");
         }},
        {"what a kill leaves just after a damaged file was set aside",
         [](const std::string& d) { fs::rename(d + "/settings.dat", d + "/settings.dat.bad-1"); }},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        const std::string dir = TwoGenerations("game-missing");
        make(dir);
        const std::string out = RunGame(dir);
        EXPECT_NE(out.find("restored the previous save from " + dir + "/settings.dat.prev"), std::string::npos) << out;
        EXPECT_EQ(StoredIn(dir + "/settings.dat", "ab"), 1) << "the restored progress is the current file";
        // Two more sessions: the restored progress, never defaults, becomes the previous one.
        for (int session = 0; session < 2; ++session) {
            const std::string again = RunGame(dir);
            EXPECT_EQ(again.find("restored"), std::string::npos) << again;
        }
        EXPECT_EQ(StoredIn(dir + "/settings.dat.prev", "ab"), 1);
        EXPECT_EQ(StoredIn(dir + "/settings.dat", "ab"), 1);
        EXPECT_FALSE(fs::exists(dir + "/gone"));
    }
}

// The game killed at random moments of its start on a damaged current file: whatever the
// kill leaves (the damaged file set aside and nothing in its place, say), the progress of the
// previous generation comes back, and stays.
TEST(SavedProgress, AKillAroundSettingADamagedFileAsideLosesNothing) {
    std::mt19937 rng(std::random_device{}());
    int killed = 0;
    for (int round = 0; round < 20; ++round) {
        const std::string dir = TwoGenerations("game-killaside");
        std::ofstream(dir + "/settings.dat", std::ios::trunc) << "damaged";
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execl(NL_NIGHTLATCH_EXE, NL_NIGHTLATCH_EXE, "--headless", "--frames", "600", "--data-dir", dir.c_str(),
                  (char*)nullptr);
            _exit(127);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 15000)(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        killed += WIFSIGNALED(status);
        RunGame(dir);
        RunGame(dir);
        EXPECT_EQ(StoredIn(dir + "/settings.dat", "ab"), 1) << "round " << round;
        EXPECT_EQ(StoredIn(dir + "/settings.dat.prev", "ab"), 1) << "round " << round;
    }
    RecordProperty("killed", killed);
}

TEST(SavedProgress, BothGenerationsDamagedAreBothKeptForALook) {
    const std::string dir = TwoGenerations("game-bothbad");
    std::ofstream(dir + "/settings.dat", std::ios::trunc) << "current, damaged";
    std::ofstream(dir + "/settings.dat.prev", std::ios::trunc) << "previous, damaged";
    const std::string out = RunGame(dir);
    EXPECT_NE(out.find("starting from defaults"), std::string::npos) << out;
    RunGame(dir);
    EXPECT_EQ(Slurp(dir + "/settings.dat.bad-1"), "current, damaged");
    EXPECT_EQ(Slurp(dir + "/settings.dat.bad-2"), "previous, damaged");
}

// A copy of the game that can't hold the lock never writes the folder, and says so.
TEST(SavedProgress, ACopyWithoutTheLockWritesNothingEvenWithFresh) {
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"settings.lock is a folder",
         [](const std::string& d) {
             fs::remove(d + "/settings.lock");
             fs::create_directories(d + "/settings.lock");
         }},
        {"settings.lock is a link to nothing",
         [](const std::string& d) {
             fs::remove(d + "/settings.lock");
             fs::create_symlink(d + "/elsewhere", d + "/settings.lock");
         }},
    };
    for (const auto& [what, make] : cases) {
        for (const char* flags : {"", "--fresh"}) {
            SCOPED_TRACE(std::string(what) + " " + flags);
            const std::string dir = TwoGenerations("game-nolock");
            make(dir);
            std::ofstream(dir + "/settings.dat", std::ios::trunc) << "damaged";
            const std::string prev = Slurp(dir + "/settings.dat.prev");
            const std::string out = RunGame(dir, flags);
            EXPECT_NE(out.find("cannot lock the data folder"), std::string::npos) << out;
            EXPECT_NE(out.find("will not save"), std::string::npos) << out;
            if (*flags) EXPECT_NE(out.find("--fresh forgets nothing"), std::string::npos) << out;
            EXPECT_EQ(Slurp(dir + "/settings.dat"), "damaged") << "left in place";
            EXPECT_EQ(Slurp(dir + "/settings.dat.prev"), prev);
            EXPECT_FALSE(fs::exists(dir + "/settings.dat.bad-1"));
            EXPECT_FALSE(fs::exists(dir + "/elsewhere"));
        }
    }
}

// A second copy started with --fresh while the first one runs: the first one's files stay.
TEST(SavedProgress, FreshInASecondCopyForgetsNothing) {
    const std::string dir = TwoGenerations("game-fresh2");
    Settings first;  // the copy that is running
    first.Open(dir);
    ASSERT_FALSE(first.readOnly());
    const std::string current = Slurp(dir + "/settings.dat"), prev = Slurp(dir + "/settings.dat.prev");
    const std::string out = RunGame(dir, "--fresh");
    EXPECT_NE(out.find("another copy of the game is using the data folder"), std::string::npos) << out;
    EXPECT_NE(out.find("--fresh forgets nothing"), std::string::npos) << out;
    EXPECT_EQ(Slurp(dir + "/settings.dat"), current);
    EXPECT_EQ(Slurp(dir + "/settings.dat.prev"), prev);
}

// A hand-edited value the game would never write costs only that value.
TEST(SavedProgress, OneHandEditedValueCostsOnlyThatValue) {
    const std::string dir = TwoGenerations("game-onevalue");
    std::ofstream(dir + "/settings.dat", std::ios::trunc)
        << Settings::Seal("nightlatch-settings 1\nf spp 0x1p-2\ni ab 1\ni bb 1\ni h +0\n");
    const std::string out = RunGame(dir);
    EXPECT_NE(out.find("\"spp\" holds \"0x1p-2\""), std::string::npos) << out;
    EXPECT_NE(out.find("\"h\" holds \"+0\""), std::string::npos) << out;
    EXPECT_EQ(out.find("restored"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dir + "/settings.dat.bad-1")) << "the file is not set aside";
    EXPECT_EQ(StoredIn(dir + "/settings.dat", "bb"), 1) << "the rest of it is kept";
}

}  // namespace
}  // namespace nl
