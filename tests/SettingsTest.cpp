// Stored settings: typed values, the flush schedule, and durability against crashes and
// damaged files.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

namespace fs = std::filesystem;

TEST(Settings, TypedValuesDefaultsAndRoundTrip) {
    std::string dir = test::TempDir("settings");
    {
        Settings s;
        ASSERT_TRUE(s.Open(dir));
        EXPECT_EQ(s.openResult(), "fresh");
        EXPECT_EQ(s.GetInt("h", 1), 1);
        EXPECT_EQ(s.GetFloat("spp", 0.3f), 0.3f);
        s.SetInt("h", 0);
        s.SetFloat("spp", 0.3f + 0.1f + 0.1f);
        s.SetInt("with blank %", -7);
        s.SetInt("ümlaut", 3);
        EXPECT_EQ(s.GetFloat("h", 5.0f), 5.0f) << "an int key read as a float gives the default";
        EXPECT_TRUE(s.Flush());
    }
    Settings r;
    ASSERT_TRUE(r.Open(dir));
    EXPECT_EQ(r.openResult(), "loaded");
    EXPECT_EQ(r.GetInt("h", 1), 0);
    EXPECT_EQ(r.GetFloat("spp"), 0.3f + 0.1f + 0.1f) << "floats come back bit for bit";
    EXPECT_EQ(r.GetInt("with blank %"), -7);
    EXPECT_EQ(r.GetInt("ümlaut"), 3);
    r.DeleteAll();
    EXPECT_FALSE(r.HasKey("h"));
}

TEST(Settings, FlushesWhenDirtyAtMostEveryQuarterSecond) {
    Settings s;
    ASSERT_TRUE(s.Open(test::TempDir("sched")));
    s.SetInt("a", 1);
    s.Tick(10.0);
    EXPECT_EQ(s.flushCount(), 1);
    s.SetInt("a", 2);
    s.Tick(10.1);
    EXPECT_EQ(s.flushCount(), 1);
    s.Tick(10.26);
    EXPECT_EQ(s.flushCount(), 2);
    s.SetInt("a", 2);  // same value: nothing to write
    EXPECT_FALSE(s.dirty());
    s.Tick(20.0);
    EXPECT_EQ(s.flushCount(), 2);
}

TEST(Settings, EngineFlushesAtSceneChange) {
    test::TestEngine t;
    t.engine.scenes.Register("a", [](Scene& s) {});
    t.engine.scenes.LoadNow(0);
    t.engine.settings.SetInt("x", 5);
    t.engine.settings.Tick(t.engine.time.unscaledTime);  // use up the quarter second
    t.engine.settings.SetInt("x", 6);
    t.engine.scenes.LoadScene(0);
    t.engine.Frame(0.001);
    Settings other;
    other.Open(t.dataDir);
    EXPECT_EQ(other.GetInt("x"), 6);
}

struct Damage {
    const char* what;
    std::function<std::string(const std::string&)> apply;
};

TEST(Settings, ADamagedFileIsSetAsideAndDefaultsApply) {
    const Damage cases[] = {
        {"garbage", [](const std::string&) { return std::string("\x7f\x45LF garbage \x01\x02"); }},
        {"truncated", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
        {"flipped digit",
         [](const std::string& s) {
             std::string d = s;
             d[d.find(" 1\n")] = ' ', d[d.find(" 1\n") + 1] = '7';
             return d;
         }},
        {"empty", [](const std::string&) { return std::string(); }},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        std::string dir = test::TempDir("damaged");
        {
            Settings s;
            s.Open(dir);
            s.SetInt("h", 1);
            s.SetInt("ab", 0);
            s.Flush();
        }
        std::string good;
        {
            std::ifstream in(dir + "/settings.dat");
            good.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::ofstream(dir + "/settings.dat", std::ios::trunc) << c.apply(good);
        std::vector<std::string> logs;
        auto old = SetLogSink([&](LogLevel, const std::string& m) { logs.push_back(m); });
        Settings s;
        EXPECT_TRUE(s.Open(dir));
        SetLogSink(old);
        EXPECT_EQ(s.openResult().rfind("set aside", 0), 0u) << s.openResult();
        EXPECT_EQ(s.size(), 0u);
        EXPECT_EQ(logs.size(), 1u);
        EXPECT_TRUE(fs::exists(dir + "/settings.dat.bad-1")) << "the damaged file is kept for a look";
        // The store works on from defaults and writes a good file again.
        s.SetInt("h", 0);
        EXPECT_TRUE(s.Flush());
        Settings again;
        again.Open(dir);
        EXPECT_EQ(again.openResult(), "loaded");
        EXPECT_EQ(again.GetInt("h", 1), 0);
    }
}

// A writer process killed at random moments while it flushes leaves a file that loads to
// one complete generation: every key holds the same value.
TEST(Settings, KilledWhileWritingLeavesACompleteEarlierState) {
    constexpr int kKeys = 300;
    for (int round = 0; round < 12; ++round) {
        std::string dir = test::TempDir("kill");
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Settings s;
            s.Open(dir);
            for (int gen = 1;; ++gen) {
                for (int k = 0; k < kKeys; ++k) {
                    s.SetInt("k" + std::to_string(k), gen);
                    s.SetFloat("f" + std::to_string(k), float(gen) * 0.5f);
                }
                s.Flush();
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + round * 7));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        Settings s;
        ASSERT_TRUE(s.Open(dir));
        ASSERT_NE(s.openResult().rfind("set aside", 0), 0u) << "round " << round << ": " << s.openResult();
        if (s.openResult() == "fresh") continue;  // killed before the first flush finished
        int gen = s.GetInt("k0", -1);
        ASSERT_GT(gen, 0);
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_EQ(s.GetInt("k" + std::to_string(k), -1), gen) << "round " << round << " key " << k;
            ASSERT_EQ(s.GetFloat("f" + std::to_string(k), -1), float(gen) * 0.5f);
        }
    }
}

TEST(Settings, AnUnusableFolderKeepsTheGameRunningInMemory) {
    std::string dir = test::TempDir("nodir");
    std::string file = dir + "/plain-file";
    std::ofstream(file) << "x";
    std::vector<std::string> logs;
    auto old = SetLogSink([&](LogLevel, const std::string& m) { logs.push_back(m); });
    Settings s;
    EXPECT_FALSE(s.Open(file + "/sub"));
    s.SetInt("h", 0);
    EXPECT_TRUE(s.Flush());
    SetLogSink(old);
    EXPECT_EQ(s.GetInt("h", 1), 0);
    EXPECT_EQ(logs.size(), 1u);
}

}  // namespace
}  // namespace nl
