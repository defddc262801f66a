// Stored settings: typed values, the flush schedule, and durability against crashes and
// damaged files.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <functional>
#include <limits>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "tests/StoreFixture.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

namespace fs = std::filesystem;

// The writing store is destroyed at the end of its block before the reading one opens the folder.
// The folder's lock goes with the instance, so a store opened while the first was alive would come
// up read-only.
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
        // Fields of a stored line are parted by single blanks, so a key with a blank of its own
        // has to be written in another form and turned back on load. Without that the line would
        // seem to have extra fields and the whole file would be refused.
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

// The observer hears every change as it lands, and only changes.
TEST(Settings, TheObserverHearsEveryChangeAndOnlyChanges) {
    // The observer gets the key and a text made of type and value. The type is part of the value,
    // so going from int -3 to float -3 counts as a change although the number is the same.
    Settings s;
    ASSERT_TRUE(s.Open(test::TempDir("settings-observer"), true));
    std::vector<std::string> heard;
    s.SetObserver([&](std::string_view key, std::string_view value) {
        heard.push_back(std::string(key) + "=" + std::string(value));
    });
    s.SetInt("h", 2);
    s.SetInt("h", 2);        // the same value: no change
    s.SetInt("h", -3);
    s.SetFloat("h", -3.0f);  // another type is a change
    s.SetFloat("spp", 0.1f);
    s.SetFloat("spp", 0.1f);
    s.SetFloat("spp", std::numeric_limits<float>::infinity());  // refused: no change
    s.DeleteKey("absent");
    s.DeleteKey("h");
    s.DeleteAll();
    s.DeleteAll();  // nothing left to delete
    // Six entries from ten calls. 0.1f is shown as 0.100000001, nine significant digits, which is
    // enough to tell any two floats apart. DeleteAll reports one entry under the key "*" instead
    // of one for each key, and the second DeleteAll finds an empty store and reports nothing.
    const std::vector<std::string> want = {"h=int 2",         "h=int -3",  "h=float -3", "spp=float 0.100000001",
                                           "h=deleted",       "*=deleted"};
    EXPECT_EQ(heard, want);
    // A null observer switches the reports off; the change to h that follows must leave the list
    // at its six entries.
    s.SetObserver(nullptr);
    s.SetInt("h", 1);
    EXPECT_EQ(heard.size(), want.size());
}

// Tick gets the time from the caller, so the schedule is tested with made-up times and no waiting.
// A flush needs two things: a change not yet written, and a quarter of a second since the last
// flush.
TEST(Settings, FlushesWhenDirtyAtMostEveryQuarterSecond) {
    Settings s;
    ASSERT_TRUE(s.Open(test::TempDir("sched")));
    s.SetInt("a", 1);
    // Nothing was flushed before, so the first Tick with a change writes at once and 10.0 becomes
    // the start of the next quarter second.
    s.Tick(10.0);
    EXPECT_EQ(s.flushCount(), 1);
    s.SetInt("a", 2);
    // Only 0.1 s after the flush at 10.0, so the change stays waiting in memory.
    s.Tick(10.1);
    EXPECT_EQ(s.flushCount(), 1);
    // 0.26 s after the last flush is past the 0.25 s limit, and the change held back at 10.1 goes
    // out now.
    s.Tick(10.26);
    EXPECT_EQ(s.flushCount(), 2);
    s.SetInt("a", 2);  // same value: nothing to write
    EXPECT_FALSE(s.dirty());
    // Ten seconds have passed, but time alone causes no write: the store is not dirty, so the
    // count stays at 2.
    s.Tick(20.0);
    EXPECT_EQ(s.flushCount(), 2);
}

// A scene change has to store pending settings even when the schedule would still hold them back.
TEST(Settings, EngineFlushesAtSceneChange) {
    test::TestEngine t;
    t.engine.scenes.Register("a", [](Scene& s) {});
    t.engine.scenes.LoadNow(0);
    t.engine.settings.SetInt("x", 5);
    // This writes x = 5 and restarts the quarter second. The frame below advances only 0.001 s, so
    // the schedule can't be what stores 6; only the scene change can.
    t.engine.settings.Tick(t.engine.time.unscaledTime);  // use up the quarter second
    t.engine.settings.SetInt("x", 6);
    t.engine.scenes.LoadScene(0);
    t.engine.Frame(0.001);
    // A separate store reads the folder, so the check sees what reached the disk and not what the
    // engine has in memory.
    Settings other;
    other.Open(t.dataDir);
    EXPECT_EQ(other.GetInt("x"), 6);
}

// One way to spoil a stored file: `apply` gets the text of a good file and returns what is put in
// its place.
struct Damage {
    const char* what;
    std::function<std::string(const std::string&)> apply;
};

// Every kind of damage must end the same way: Open still succeeds, the store is empty, one line is
// logged and the file is kept under another name.
TEST(Settings, ADamagedFileIsSetAsideAndDefaultsApply) {
    const Damage cases[] = {
        {"garbage", [](const std::string&) { return std::string("\x7f\x45LF garbage \x01\x02"); }},
        {"truncated", [](const std::string& s) { return s.substr(0, s.size() / 2); }},
        {"flipped digit",
         [](const std::string& s) {
             std::string d = s;
             // The first " 1\n" in the file ends its header line, "nightlatch-settings 1", so it
             // is the header's digit that becomes 7. The first assignment puts a blank over a
             // blank, which leaves the text as it was and lets the second search hit the same
             // place.
             d[d.find(" 1\n")] = ' ', d[d.find(" 1\n") + 1] = '7';
             return d;
         }},
        {"empty", [](const std::string&) { return std::string(); }},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        std::string dir = test::TempDir("damaged");
        {
            // This store must be gone before the damaged file is opened below, as the next one
            // needs the folder for itself to move the file aside.
            Settings s;
            s.Open(dir);
            s.SetInt("h", 1);
            s.SetInt("ab", 0);
            // A single flush leaves no previous generation behind. With one there, Open would
            // restore it and the store would not come up empty.
            s.Flush();
        }
        std::string good;
        {
            std::ifstream in(dir + "/settings.dat");
            good.assign(std::istreambuf_iterator<char>(in), {});
        }
        // The unnamed stream is closed at the end of this statement, so the damaged text is on
        // disk before Open looks at it.
        std::ofstream(dir + "/settings.dat", std::ios::trunc) << c.apply(good);
        std::vector<std::string> logs;
        auto old = SetLogSink([&](LogLevel, const std::string& m) { logs.push_back(m); });
        Settings s;
        EXPECT_TRUE(s.Open(dir));
        SetLogSink(old);
        // rfind with position 0 asks whether the text starts with "set aside". What follows is the
        // reason, which differs from case to case.
        EXPECT_EQ(s.openResult().rfind("set aside", 0), 0u) << s.openResult();
        EXPECT_EQ(s.size(), 0u);
        EXPECT_EQ(logs.size(), 1u);
        EXPECT_TRUE(fs::exists(dir + "/settings.dat.bad-1")) << "the damaged file is kept for a look";
        // The store works on from defaults and writes a good file again.
        s.SetInt("h", 0);
        EXPECT_TRUE(s.Flush());
        // `s` still holds the folder, so this is a second copy: it can't write, but it reads the
        // file and reports "loaded" just the same.
        Settings again;
        again.Open(dir);
        EXPECT_EQ(again.openResult(), "loaded");
        EXPECT_EQ(again.GetInt("h", 1), 0);
    }
}

// A writer process killed at random moments while it flushes leaves a file that loads to
// one complete generation: every key holds the same value.
TEST(Settings, KilledWhileWritingLeavesACompleteEarlierState) {
    // Each generation is 600 entries, 300 ints and 300 floats, and all of them carry the same
    // generation number. A file mixed from two generations would therefore show up as keys that
    // disagree.
    constexpr int kKeys = 300;
    for (int round = 0; round < 12; ++round) {
        std::string dir = test::TempDir("kill");
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child never leaves its loop, so the kill below is the only way it ends. SIGKILL
        // can't be caught: no destructor runs and nothing is tidied up, as in a real crash.
        if (pid == 0) {
            Settings s;
            s.Open(dir);
            for (int gen = 1;; ++gen) {
                for (int k = 0; k < kKeys; ++k) {
                    s.SetInt("k" + std::to_string(k), gen);
                    // The float is derived from the generation too: generation 3 stores k = 3 and
                    // f = 1.5. Halves are exact in a float, so the comparison below can be exact.
                    s.SetFloat("f" + std::to_string(k), float(gen) * 0.5f);
                }
                s.Flush();
            }
        }
        // The wait grows with the round, from 5 ms in round 0 to 5 + 11 * 7 = 82 ms in round 11,
        // so the kill lands at different points of the child's work.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + round * 7));
        kill(pid, SIGKILL);
        int status = 0;
        // Waiting for the child to be gone matters for more than its status: its hold on the
        // folder ends with it, and the store below needs the folder.
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        Settings s;
        ASSERT_TRUE(s.Open(dir));
        // A half-written file would be set aside. A result of "restored" is let through, because
        // the previous generation is a complete one as well; the loop below checks whichever was
        // loaded.
        ASSERT_NE(s.openResult().rfind("set aside", 0), 0u) << "round " << round << ": " << s.openResult();
        if (s.openResult() == "fresh") continue;  // killed before the first flush finished
        // Generations count from 1, so the default of -1 can't pass for one when k0 is absent.
        int gen = s.GetInt("k0", -1);
        ASSERT_GT(gen, 0);
        for (int k = 0; k < kKeys; ++k) {
            ASSERT_EQ(s.GetInt("k" + std::to_string(k), -1), gen) << "round " << round << " key " << k;
            ASSERT_EQ(s.GetFloat("f" + std::to_string(k), -1), float(gen) * 0.5f);
        }
    }
}

// A store without a usable folder still has to work for the session, with its values in memory and
// a single line in the log.
TEST(Settings, AnUnusableFolderKeepsTheGameRunningInMemory) {
    std::string dir = test::TempDir("nodir");
    std::string file = dir + "/plain-file";
    std::ofstream(file) << "x";
    std::vector<std::string> logs;
    auto old = SetLogSink([&](LogLevel, const std::string& m) { logs.push_back(m); });
    Settings s;
    // The path leads through a plain file, so no folder can be made there by any user, root
    // included. That makes this failure independent of who runs the tests.
    EXPECT_FALSE(s.Open(file + "/sub"));
    s.SetInt("h", 0);
    // With no folder at all Flush reports success, unlike a read-only copy, where it returns
    // false. The sink is still in place here, so the single log line counted below covers both
    // Open and Flush.
    EXPECT_TRUE(s.Flush());
    SetLogSink(old);
    EXPECT_EQ(s.GetInt("h", 1), 0);
    EXPECT_EQ(logs.size(), 1u);
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

namespace fs = std::filesystem;

// Returns the file byte for byte. A file that can't be opened gives an empty string, not an error,
// so a caller that compares contents should know the file exists.
std::string ReadAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces whatever the file held. The stream is a temporary, closed before the function returns,
// so a store opened next sees the full text.
void WriteFile(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Log lines written while `fn` runs.
std::vector<std::string> Logged(const std::function<void()>& fn) {
    std::vector<std::string> logs;
    // The sink is shared by the whole process and this one refers to the local `logs`. The old
    // sink has to go back before the function returns, or later log calls would write to a vector
    // that no longer exists.
    auto old = SetLogSink([&](LogLevel, const std::string& m) { logs.push_back(m); });
    fn();
    SetLogSink(old);
    return logs;
}

bool AnyContains(const std::vector<std::string>& logs, const std::string& what) {
    for (auto& l : logs)
        if (l.find(what) != std::string::npos) return true;
    return false;
}

// Runs `fn` in a child process that can read `dir` but not write it (as an unprivileged
// user when the tests run as root). Returns the child's exit code.
int WithoutWriteAccess(const std::string& dir, const std::function<int()>& fn) {
    // A separate process is needed because giving up root can't be undone; in the test process it
    // would affect the tests that follow.
    pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0) {
            // The order matters: once setuid has given up root, setgid would be refused. Root
            // ignores the folder's permission bits, so without this step the child could still
            // write. 90 marks a failed setup, apart from the codes `fn` returns.
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(90);
        } else {
            chmod(dir.c_str(), 0555);
        }
        // _exit and not exit: the child is a copy of the test process and must not run its exit
        // handlers or flush its copied output buffers a second time.
        _exit(fn());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // The parent opens the folder again for its owner, so that the test can go on using it.
    chmod(dir.c_str(), 0755);
    // A child ended by a signal gives 100 plus the signal's number, for example 111 for signal 11,
    // so a crash can't be read as success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// Every key and value the setters accept reads back after a restart.
TEST(SettingsFile, WhatTheSettersAcceptLoadsBack) {
    // Only one of `i` and `f` counts in a case; `isFloat` says which, and so which setter and
    // getter are used.
    struct Case {
        const char* what;
        std::string key;
        bool isFloat;
        int i;
        float f;
    };
    // The key with a zero byte is built with its length, 3. From a plain literal the string would
    // end at the zero byte and the case would test the key "a" instead.
    const Case cases[] = {
        {"empty key", "", false, 4, 0},
        {"empty key, float", "", true, 0, 2.5f},
        {"a lone percent", "%", false, 9, 0},
        {"blanks and a newline", " a\nb ", false, -3, 0},
        {"a zero byte", std::string("a\0b", 3), false, 5, 0},
        {"smallest int", "lo", false, std::numeric_limits<int>::min(), 0},
        {"largest int", "hi", false, std::numeric_limits<int>::max(), 0},
        {"subnormal float", "tiny", true, 0, std::numeric_limits<float>::denorm_min()},
        {"small subnormal", "tiny2", true, 0, 1e-40f},
        {"largest float", "big", true, 0, std::numeric_limits<float>::max()},
        {"negative zero", "nz", true, 0, -0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string dir = test::TempDir("accept");
        {
            Settings s;
            s.Open(dir);
            // An ordinary key goes beside the odd one. If the odd key or value broke the file's
            // form, this one would be lost with it and the result would not be "loaded".
            s.SetInt("h", 0);
            if (c.isFloat)
                s.SetFloat(c.key, c.f);
            else
                s.SetInt(c.key, c.i);
            ASSERT_TRUE(s.Flush());
        }
        Settings r;
        r.Open(dir);
        EXPECT_EQ(r.openResult(), "loaded");
        EXPECT_EQ(r.GetInt("h", 1), 0);
        ASSERT_TRUE(r.HasKey(c.key));
        if (c.isFloat) {
            float got = r.GetFloat(c.key, 7.0f);
            // The bytes are compared because -0.0f == 0.0f is true: a plain comparison would not
            // notice a lost sign. The default of 7 is not a value of any case, so it can't hide a
            // failed read.
            EXPECT_EQ(std::memcmp(&got, &c.f, sizeof got), 0) << got;
        } else {
            EXPECT_EQ(r.GetInt(c.key, 7), c.i);
        }
    }
}

// There are two ways in for such a value, and both are closed: the setter refuses it and keeps the
// old value, and the loader drops it from a file that already holds it.
TEST(SettingsFile, ANonFiniteFloatIsRefusedByTheSetterAndDroppedOnLoad) {
    std::string dir = test::TempDir("nan");
    std::vector<std::string> logs;
    {
        Settings s;
        s.Open(dir);
        s.SetFloat("spp", 0.5f);
        logs = Logged([&] {
            // Six refused calls on two keys give one log line in all, so a game that computes a
            // bad value every frame doesn't fill the log.
            for (int frame = 0; frame < 3; ++frame) {
                s.SetFloat("spp", std::numeric_limits<float>::quiet_NaN());
                s.SetFloat("x", std::numeric_limits<float>::infinity());
            }
        });
        EXPECT_EQ(s.GetFloat("spp"), 0.5f) << "the key keeps its last value";
        EXPECT_FALSE(s.HasKey("x"));
        EXPECT_EQ(logs.size(), 1u) << "said once, not every frame";
    }

    // A file an earlier version wrote with such values: those keys read as their
    // defaults, everything else is kept and the file is written again without them.
    for (const char* bad : {"nan", "-nan", "inf", "-inf", "infinity"}) {
        SCOPED_TRACE(bad);
        // Seal adds the checksum, so the file passes as undamaged and the loader gets as far as
        // the value itself. An unsealed text would be turned away before that.
        WriteFile(dir + "/settings.dat",
                  Settings::Seal(std::string("nightlatch-settings 1\nf spp ") + bad + "\ni h 0\n"));
        Settings r;
        logs = Logged([&] { r.Open(dir); });
        EXPECT_EQ(r.openResult(), "loaded");
        EXPECT_EQ(r.GetFloat("spp", 0.3f), 0.3f);
        EXPECT_EQ(r.GetInt("h", 1), 0);
        EXPECT_EQ(logs.size(), 1u);
        EXPECT_TRUE(AnyContains(logs, "\"spp\""));
        // Nothing was set since Open; dropping the value is itself a change to be written, so this
        // flush replaces the file with one that no longer names the key.
        EXPECT_TRUE(r.Flush());
        EXPECT_EQ(ReadAll(dir + "/settings.dat").find("spp"), std::string::npos);
    }
}

// Files whose checksum is right but whose lines are not in the form the store writes are
// refused. (A number in a well-formed line that the store would not write costs only that
// value: see OneValueTheGameNeverWritesCostsOnlyThatValue.)
TEST(SettingsFile, OnlyTheExactFormIsTaken) {
    // Apart from the last two cases the text is altered before it is sealed, so its checksum fits
    // and only the form can be the reason to refuse it. The last two alter the text after sealing:
    // one adds a line behind the end, the other takes away the final newline.
    const std::pair<const char*, std::string> cases[] = {
        {"a longer header", Settings::Seal("nightlatch-settings 12\ni h 0\n")},
        {"a header with more after it", Settings::Seal("nightlatch-settings 1 x\ni h 0\n")},
        {"an extra field", Settings::Seal("nightlatch-settings 1\ni h 0 7\n")},
        {"two blanks", Settings::Seal("nightlatch-settings 1\ni  h 0\n")},
        {"a trailing blank", Settings::Seal("nightlatch-settings 1\ni h 0 \n")},
        {"an empty line", Settings::Seal("nightlatch-settings 1\n\ni h 0\n")},
        {"a key twice", Settings::Seal("nightlatch-settings 1\ni h 0\ni h 1\n")},
        {"more after the end", Settings::Seal("nightlatch-settings 1\ni h 0\n") + "i ab 1\n"},
        {"no newline at the end", [] {
             std::string s = Settings::Seal("nightlatch-settings 1\ni h 0\n");
             s.pop_back();
             return s;
         }()},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        Settings s;
        std::string reason;
        // A refusal is for the whole text and comes with a reason, which Open uses in what it
        // reports.
        EXPECT_FALSE(s.Deserialize(text, &reason));
        EXPECT_FALSE(reason.empty());
    }
    // The counterpart to the cases above: the text they were bent from does load, so each refusal
    // comes from the one change made to it. Passing null for the reason is allowed.
    Settings s;
    EXPECT_TRUE(s.Deserialize(Settings::Seal("nightlatch-settings 1\ni h 0\n"), nullptr)) << "the exact form loads";
}

// Runs `fn` in a child process and fails if it takes longer than `seconds`.
int InChild(double seconds, const std::function<int()>& fn) {
    // The work is done in a child because a call stuck in the kernel can't be broken off from
    // within the same thread; a process can be killed from outside.
    pid_t pid = fork();
    if (pid == 0) _exit(fn());
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    // With WNOHANG waitpid returns 0 as long as the child is running, so the loop looks every 5 ms
    // and notices both an end and a missed deadline.
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            // The killed child is waited for as well, so it doesn't stay behind as a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Exit codes run from 0 to 255, so -1 for too slow and -2 for ended by a signal can't be mixed
    // up with what `fn` returned.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

TEST(SettingsFile, WhatIsNotARegularFileDoesNotStopTheGame) {
    {
        SCOPED_TRACE("a FIFO named settings.dat");
        std::string dir = test::TempDir("fifo");
        ASSERT_EQ(mkfifo((dir + "/settings.dat").c_str(), 0644), 0);
        // Opening a FIFO to read normally blocks until somebody opens it to write, and here nobody
        // does. A store that tried it would hang, so it runs in a child with ten seconds to
        // finish. Code 1 means a wrong result from Open, 2 a failed flush.
        int rc = InChild(10, [&] {
            Settings s;
            s.Open(dir);
            if (s.openResult() != "set aside: not a regular file") return 1;
            s.SetInt("h", 0);
            return s.Flush() ? 0 : 2;
        });
        EXPECT_EQ(rc, 0) << "-1: the start blocked";
        // The child has ended and freed the folder. Reading its value back shows that a regular
        // file has taken the FIFO's place.
        Settings r;
        r.Open(dir);
        EXPECT_EQ(r.GetInt("h", 1), 0);
    }
    {
        SCOPED_TRACE("a folder named settings.dat");
        std::string dir = test::TempDir("dirdat");
        // The inner folder makes settings.dat a folder that isn't empty, which neither a plain
        // remove nor a rename over it could clear away. It has to be moved aside whole.
        fs::create_directories(dir + "/settings.dat/inner");
        Settings s;
        s.Open(dir);
        EXPECT_EQ(s.openResult(), "set aside: not a regular file");
        EXPECT_TRUE(fs::is_directory(dir + "/settings.dat.bad-1/inner")) << "kept for a look";
        s.SetInt("h", 0);
        EXPECT_TRUE(s.Flush());
    }
    {
        SCOPED_TRACE("a folder named settings.dat.tmp");
        std::string dir = test::TempDir("dirtmp");
        fs::create_directories(dir + "/settings.dat.tmp");
        Settings s;
        s.Open(dir);
        // Each round stores a different number, so each flush has something to write and must get
        // past the folder that has the temporary file's name.
        for (int i = 0; i < 3; ++i) {
            s.SetInt("h", i);
            EXPECT_TRUE(s.Flush()) << "flush " << i;
        }
        EXPECT_EQ(s.notice(), Settings::Notice::None);
    }
}

TEST(SettingsFile, AFileLargerThanTheCapIsRefusedAndNeverWritten) {
    std::string dir = test::TempDir("big");
    {
        // Well formed and sealed, just too large.
        std::string body = "nightlatch-settings 1\n";
        // Keys are added until the body alone passes the cap. Each line is valid and the seal is
        // right, so size is the only ground for refusing the file.
        for (int k = 0; body.size() <= Settings::kMaxFileBytes; ++k) body += "i key" + std::to_string(k) + " 1\n";
        WriteFile(dir + "/settings.dat", Settings::Seal(body));
        Settings s;
        auto t0 = std::chrono::steady_clock::now();
        auto logs = Logged([&] { s.Open(dir); });
        // Being refused for its size must also be quick: the start of the game can't wait on a
        // huge file.
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(2));
        EXPECT_EQ(s.openResult(), "set aside: larger than 4 MiB");
        EXPECT_TRUE(AnyContains(logs, "larger than 4 MiB"));
        EXPECT_EQ(s.size(), 0u);
    }
    // The store never writes what it would refuse to read: the last good file stays.
    Settings s;
    s.Open(dir);
    s.SetInt("h", 0);
    ASSERT_TRUE(s.Flush());
    const std::string good = ReadAll(dir + "/settings.dat");
    const std::string longKey(1000, 'k');
    // 5000 keys of more than 1000 characters come to over 5,000,000 bytes, well past 4 MiB, which
    // is 4,194,304. The setters accept them all; the limit is applied when the store is flushed.
    for (int k = 0; k < 5000; ++k) s.SetInt(longKey + std::to_string(k), k);
    std::vector<std::string> logs = Logged([&] { EXPECT_FALSE(s.Flush()); });
    EXPECT_TRUE(AnyContains(logs, "grew past 4 MiB"));
    EXPECT_EQ(s.notice(), Settings::Notice::CannotSave);
    // The size has to be known before the stored file is touched, or the refused flush would cost
    // the player the last good save.
    EXPECT_EQ(ReadAll(dir + "/settings.dat"), good);
}

TEST(SettingsFile, ASecondInstanceOnTheFolderNeverWritesIt) {
    std::string dir = test::TempDir("two");
    Settings first;
    first.Open(dir);
    first.SetInt("h", 0);
    first.SetInt("ab", 1);
    ASSERT_TRUE(first.Flush());
    {
        // The folder is held by the instance, not by the process, so a second store in the same
        // process is shut out like one in another process.
        Settings second;
        auto logs = Logged([&] { second.Open(dir); });
        EXPECT_TRUE(second.readOnly());
        EXPECT_EQ(second.notice(), Settings::Notice::InUse);
        EXPECT_TRUE(AnyContains(logs, "another copy of the game"));
        EXPECT_EQ(second.GetInt("ab"), 1) << "it reads what the first stored";
        // DeleteAll and SetInt still work on this copy's own values in memory. The two flushes
        // below are where they are kept from the file.
        second.DeleteAll();
        second.SetInt("h", 1);
        EXPECT_FALSE(second.Flush());
        EXPECT_FALSE(second.FlushAtQuit());
    }
    // Opened while `first` holds the folder, so this is one more reading copy. It is used only to
    // look at what is on disk.
    Settings check;
    check.Open(dir);
    EXPECT_EQ(check.GetInt("h", 1), 0) << "the first instance's file is untouched";
    EXPECT_EQ(check.GetInt("ab"), 1);
    // Having been shared with a reader must not cost the first copy its right to write.
    first.SetInt("ab", 2);
    EXPECT_TRUE(first.Flush());

    // From another process too, while the first keeps flushing.
    int rc = InChild(10, [&] {
        Settings other;
        other.Open(dir);
        other.DeleteAll();
        for (int i = 0; i < 50; ++i) {
            other.SetInt("h", i + 10);
            other.Flush();
        }
        // The child's memory is lost to the parent, so the exit code carries the answer: 0 if the
        // child was read-only.
        return other.readOnly() ? 0 : 1;
    });
    // The last round stores 19 + 3 = 22, the value looked for at the end.
    for (int i = 0; i < 20; ++i) {
        first.SetInt("ab", i + 3);
        EXPECT_TRUE(first.Flush());
    }
    EXPECT_EQ(rc, 0);
    Settings after;
    after.Open(dir);
    EXPECT_EQ(after.GetInt("h", 1), 0);
    EXPECT_EQ(after.GetInt("ab"), 22);
}

// Where the platform decides who holds the folder (a browser's tabs share one storage), its
// answer rules instead of settings.lock: a copy told no reads but never writes, even with
// the file lock free; a copy told yes writes though another holds settings.lock.
TEST(SettingsFile, ThePlatformsHolderCheckDecidesWhoWrites) {
    std::string dir = test::TempDir("holder");
    {
        Settings first;
        first.Open(dir);
        first.SetInt("ab", 1);
        ASSERT_TRUE(first.Flush());
    }
    const std::string stored = ReadAll(dir + "/settings.dat");
    // Static, so that the check below can write to it without a capture.
    static std::string asked;
    Settings tab;
    // The check has to be set before Open, which is where the copy decides whether it may write.
    // It is given the folder just as Open was.
    tab.SetHolderCheck([](const std::string& d) {
        asked = d;
        return false;
    });
    auto logs = Logged([&] { tab.Open(dir); });
    EXPECT_EQ(asked, dir);
    EXPECT_TRUE(tab.readOnly());
    EXPECT_EQ(tab.notice(), Settings::Notice::InUse);
    EXPECT_TRUE(AnyContains(logs, "another copy of the game"));
    EXPECT_EQ(tab.GetInt("ab"), 1) << "it reads what is stored";
    tab.SetInt("ab", 5);
    EXPECT_FALSE(tab.Flush());
    EXPECT_FALSE(tab.FlushAtQuit());
    EXPECT_EQ(ReadAll(dir + "/settings.dat"), stored) << "the file is untouched";

    // `tab` is still alive, yet this store gets the lock: a copy that was told no by its check
    // doesn't keep settings.lock from others.
    Settings lockHolder;
    lockHolder.Open(dir);
    ASSERT_FALSE(lockHolder.readOnly());
    Settings holder;
    // Now the file lock is taken and the check says yes. The check wins, so both `lockHolder` and
    // `holder` may write; keeping writers apart is then up to the platform's answer.
    holder.SetHolderCheck([](const std::string&) { return true; });
    holder.Open(dir);
    EXPECT_FALSE(holder.readOnly());
    holder.SetInt("ab", 7);
    EXPECT_TRUE(holder.Flush());
    Settings check;
    // Told no, so this store can only read, which is all it is needed for here.
    check.SetHolderCheck([](const std::string&) { return false; });
    check.Open(dir);
    EXPECT_EQ(check.GetInt("ab"), 7);
}

// Opening a folder as its holder also clears away temporary files left by a crash, both under the
// plain name and with a suffix.
TEST(SettingsFile, TheFolderIsFreeAgainOnceTheFirstInstanceEndsAndStaleTempsGo) {
    std::string dir = test::TempDir("relock");
    WriteFile(dir + "/settings.dat.tmp", "left by a crash");
    WriteFile(dir + "/settings.dat.tmp-ab12cd", "left by a crash");
    {
        Settings first;
        first.Open(dir);
        EXPECT_FALSE(first.readOnly());
        EXPECT_FALSE(fs::exists(dir + "/settings.dat.tmp"));
        EXPECT_FALSE(fs::exists(dir + "/settings.dat.tmp-ab12cd"));
        // There is no Flush here. The value reaches the file when `first` is destroyed, which is
        // also when the folder becomes free for `next`.
        first.SetInt("h", 0);
    }
    Settings next;
    next.Open(dir);
    EXPECT_FALSE(next.readOnly());
    EXPECT_EQ(next.GetInt("h", 1), 0);
}

// One flipped bit (or any damage) in the current file falls back to the generation
// before it, and the player is told.
TEST(SettingsFile, ADamagedFileFallsBackToThePreviousGeneration) {
    std::string dir = test::TempDir("prev");
    {
        Settings s;
        s.Open(dir);
        s.SetInt("h", 0);
        // The first flush stores h and ab, the second adds bb and moves the first result to
        // settings.dat.prev. Whether bb is there tells the two generations apart in the checks
        // below.
        s.SetInt("ab", 1);
        ASSERT_TRUE(s.Flush());
        s.SetInt("bb", 1);
        ASSERT_TRUE(s.Flush());
    }
    EXPECT_TRUE(fs::exists(dir + "/settings.dat.prev"));
    std::string text = ReadAll(dir + "/settings.dat");
    // Offset 5 in "i bb 1" is the digit. Flipping its lowest bit turns 0x31 into 0x30, so the line
    // stays well formed and only the checksum can show that it was changed.
    text[text.find("i bb 1") + 5] ^= 0x01;  // "1" becomes "0"
    WriteFile(dir + "/settings.dat", text);
    {
        Settings s;
        auto logs = Logged([&] { s.Open(dir); });
        EXPECT_EQ(s.openResult(), "restored: checksum mismatch");
        EXPECT_EQ(s.notice(), Settings::Notice::Restored);
        EXPECT_EQ(s.GetInt("h", 1), 0);
        EXPECT_EQ(s.GetInt("ab"), 1);
        EXPECT_FALSE(s.HasKey("bb")) << "the generation before the damaged one";
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_TRUE(AnyContains(logs, "kept as " + dir + "/settings.dat.bad-1"));
        EXPECT_TRUE(AnyContains(logs, "restored the previous save"));
        // Restoring changes only what is in memory. Being dirty is what gets the restored values
        // written without the game setting anything.
        EXPECT_TRUE(s.dirty()) << "the restored state is written back as the current file";
        EXPECT_TRUE(s.Flush());
    }
    {
        Settings again;
        again.Open(dir);
        EXPECT_EQ(again.openResult(), "loaded");
        EXPECT_EQ(again.notice(), Settings::Notice::None);
        EXPECT_EQ(again.GetInt("ab"), 1);
    }

    // Both generations damaged: defaults, and the player is told that too.
    WriteFile(dir + "/settings.dat", "x");
    WriteFile(dir + "/settings.dat.prev", "y");
    Settings lost;
    lost.Open(dir);
    EXPECT_EQ(lost.notice(), Settings::Notice::Reset);
    EXPECT_EQ(lost.size(), 0u);
}

// A damaged file in a folder the game can't write: the previous generation is restored in
// memory, nothing is moved, and both are said (restored, and progress can't be saved).
TEST(SettingsFile, InAFolderItCannotWriteItSaysWhatReallyHappened) {
    // `openLines` is the exact number of log lines from Open. Without a lock there are two, as the
    // copy also has to say that it won't save; with the lock that is said later, at the first
    // failed flush.
    struct Case {
        const char* what;
        bool lockFileUsable;  // settings.lock is there and may be locked by the copy
        size_t openLines;
        const char* said;     // a part of what Open logs
    };
    const Case cases[] = {
        {"the lock can be taken", true, 1, "could not be moved aside (Permission denied)"},
        {"no lock can be made", false, 2, "left in place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string dir = test::TempDir("readonly");
        {
            Settings s;
            s.Open(dir);
            s.SetInt("h", 0);
            s.SetInt("ab", 1);
            ASSERT_TRUE(s.Flush());
            s.SetInt("bb", 1);
            ASSERT_TRUE(s.Flush());
        }
        std::string text = ReadAll(dir + "/settings.dat");
        // Offset 4 in "i h 0" is the digit. The line stays valid and only its checksum is wrong.
        // The file now says 1 where the previous generation says 0, so reading h as 0 below proves
        // which one was used.
        text[text.find("i h 0") + 4] = '1';
        WriteFile(dir + "/settings.dat", text);
        // The child may run as another user, so both files are made readable for it whatever modes
        // the store gave them. Otherwise the test would be about unreadable files.
        chmod((dir + "/settings.dat").c_str(), 0644);
        chmod((dir + "/settings.dat.prev").c_str(), 0644);
        if (c.lockFileUsable)
            chmod((dir + "/settings.lock").c_str(), 0666);
        else
            fs::remove(dir + "/settings.lock");
        // Each check in the child has its own exit code, as a failed expectation there would not
        // reach the parent's test result. A code seen in the parent names the check that failed.
        int rc = WithoutWriteAccess(dir, [&] {
            Settings s;
            auto logs = Logged([&] { s.Open(dir); });
            if (logs.size() != c.openLines) return 1;
            if (!AnyContains(logs, c.said)) return 2;
            if (AnyContains(logs, "kept as")) return 3;
            if (!AnyContains(logs, "restored the previous save")) return 4;
            // What happened at the start and whether saving works are kept as two notices. Both
            // have to stand here: code 10 checks that the failed flushes did not replace the first
            // one.
            if (s.startNotice() != Settings::Notice::Restored) return 5;
            if (s.GetInt("ab") != 1 || s.GetInt("h", 1) != 0) return 6;
            s.SetInt("h", 0);
            // Two failed flushes may log one line at most. With the lock in hand the reason is new
            // and is said once; without it Open already said that nothing will be saved.
            logs = Logged([&] {
                s.Flush();
                s.Flush();
            });
            if (c.lockFileUsable && (logs.size() != 1 || !AnyContains(logs, "Permission denied"))) return 7;
            if (!c.lockFileUsable && !logs.empty()) return 8;  // said once, at Open
            if (s.saveNotice() != Settings::Notice::CannotSave) return 9;
            if (s.startNotice() != Settings::Notice::Restored) return 10;
            return 0;
        });
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(ReadAll(dir + "/settings.dat"), text) << "nothing was moved or written";
        EXPECT_FALSE(fs::exists(dir + "/settings.dat.bad-1"));
    }
}

// The last flush at quit tries again before it gives up: here the folder becomes writable
// a moment after the first try failed.
TEST(SettingsFile, TheQuitFlushTriesAgain) {
    std::string dir = test::TempDir("quit");
    {
        Settings s;
        s.Open(dir);
        s.SetInt("h", 1);
        s.Flush();
    }
    chmod((dir + "/settings.dat").c_str(), 0644);
    // The lock can be taken (the closed folder is what fails, not the lock).
    chmod((dir + "/settings.lock").c_str(), 0666);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // Writable for the owner alone, which shuts out a child that has given up root. A child that
    // is the owner closes the folder itself instead.
    chmod(dir.c_str(), 0755);
    pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        if (geteuid() != 0) chmod(dir.c_str(), 0555);
        Settings s;
        s.Open(dir);
        s.SetInt("h", 0);
        // The first flush has to fail, or a FlushAtQuit with nothing left to write would pass
        // without having tried again. The failed value stays pending for the call below.
        if (s.Flush()) _exit(1);  // the folder is still closed
        if (write(ready[1], "x", 1) != 1) _exit(2);
        _exit(s.FlushAtQuit() ? 0 : 3);
    }
    char c;
    // Blocks until the child reports its failed flush, so the folder can't be opened too early.
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    // Gives FlushAtQuit time to fail on the closed folder before it opens; its later tries have to
    // succeed.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Open to everyone, since the child may be running as a different user from the folder's
    // owner.
    chmod(dir.c_str(), 0777);
    int status = 0;
    waitpid(pid, &status, 0);
    close(ready[0]);
    close(ready[1]);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    Settings r;
    r.Open(dir);
    EXPECT_EQ(r.GetInt("h", 1), 0) << "the last choice was kept";
}

}  // namespace
}  // namespace nl

// Progress left without a readable current file, and folders a copy can't lock.
namespace nl {
namespace {

namespace fs = std::filesystem;

using test::Slurp;
using test::StoredIn;
using test::TwoGenerations;

// However settings.dat came to be missing, the previous generation must come back, be written as
// the current file, and carry on through later sessions.
TEST(SettingsGenerations, AMissingCurrentFileRestoresThePreviousOne) {
    const std::pair<const char*, std::function<void(const std::string&)>> cases[] = {
        {"no settings.dat", [](const std::string& dir) { fs::remove(dir + "/settings.dat"); }},
        {"a link to nothing",
         [](const std::string& dir) {
             fs::remove(dir + "/settings.dat");
             // The name is there but leads nowhere. It has to count as a missing file, and the
             // next write must replace the link instead of making the file it points to.
             fs::create_symlink(dir + "/gone", dir + "/settings.dat");
         }},
        {"a copy killed just after it set a damaged file aside",
         [](const std::string& dir) {
             std::ofstream(dir + "/settings.dat", std::ios::trunc) << "damaged";
             pid_t pid = fork();
             if (pid == 0) {
                 Settings s;
                 s.Open(dir);
                 // The destructor would have written the restored values back as settings.dat.
                 // Leaving without it keeps the folder as it is between the two steps: the damaged
                 // file moved away, the new one not yet written.
                 _exit(0);  // no flush, no destructor: as if killed there
             }
             int status = 0;
             waitpid(pid, &status, 0);
             ASSERT_TRUE(fs::exists(dir + "/settings.dat.bad-1"));
             // symlink_status looks at the directory entry itself, so a link to nothing would
             // count as present here.
             ASSERT_FALSE(fs::exists(fs::symlink_status(dir + "/settings.dat")));
         }},
    };
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        const std::string dir = test::TempDir("missing");
        TwoGenerations(dir);
        damage(dir);
        // Taken after the damage and before the restore, for the check that the next flush leaves
        // this file alone.
        const std::string prev = Slurp(dir + "/settings.dat.prev");
        {
            Settings s;
            auto logs = Logged([&] { s.Open(dir); });
            EXPECT_EQ(s.openResult().rfind("restored: ", 0), 0u) << s.openResult();
            EXPECT_EQ(s.notice(), Settings::Notice::Restored);
            EXPECT_EQ(s.GetInt("ab"), 1);
            EXPECT_EQ(s.GetInt("h", 1), 0);
            EXPECT_FALSE(s.HasKey("bb"));
            ASSERT_EQ(logs.size(), 1u);
            EXPECT_TRUE(AnyContains(logs, "restored the previous save from " + dir + "/settings.dat.prev")) << logs[0];
            ASSERT_TRUE(s.Flush());
            // There was no good current file to move into its place, so the previous generation
            // must stay byte for byte. Were it replaced, a crash at this point could leave no good
            // file.
            EXPECT_EQ(Slurp(dir + "/settings.dat.prev"), prev) << "the restored state is written beside it";
            EXPECT_EQ(StoredIn(dir + "/settings.dat", "ab"), 1);
        }
        // Later sessions move on from the restored state: it, and never a default, becomes
        // the previous generation.
        for (int session = 0; session < 2; ++session) {
            Settings s;
            s.Open(dir);
            EXPECT_EQ(s.openResult(), "loaded");
            s.SetInt("esp", session + 1);
            ASSERT_TRUE(s.Flush());
        }
        EXPECT_EQ(StoredIn(dir + "/settings.dat.prev", "ab"), 1);
        EXPECT_EQ(StoredIn(dir + "/settings.dat.prev", "esp"), 1);
        EXPECT_EQ(StoredIn(dir + "/settings.dat", "esp"), 2);
        EXPECT_FALSE(fs::exists(dir + "/gone")) << "no link is followed to make a file";
    }
}

TEST(SettingsGenerations, BothGenerationsDamagedAreBothKeptAside) {
    // Files set aside are numbered, and an existing number is not used again: the current one
    // becomes bad-1 and the previous one bad-2, both told in one log line.
    const std::string dir = test::TempDir("bothbad");
    TwoGenerations(dir);
    std::ofstream(dir + "/settings.dat", std::ios::trunc) << "current, damaged";
    std::ofstream(dir + "/settings.dat.prev", std::ios::trunc) << "previous, damaged";
    {
        Settings s;
        auto logs = Logged([&] { s.Open(dir); });
        EXPECT_EQ(s.notice(), Settings::Notice::Reset);
        EXPECT_EQ(s.size(), 0u);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_TRUE(AnyContains(logs, "kept as " + dir + "/settings.dat.bad-1")) << logs[0];
        EXPECT_TRUE(AnyContains(logs, "kept as " + dir + "/settings.dat.bad-2")) << logs[0];
        // Flushing moves files between the current and previous names. Three rounds show that this
        // doesn't touch the two copies kept aside.
        for (int i = 0; i < 3; ++i) {
            s.SetInt("h", i);
            ASSERT_TRUE(s.Flush());
        }
    }
    EXPECT_EQ(Slurp(dir + "/settings.dat.bad-1"), "current, damaged");
    EXPECT_EQ(Slurp(dir + "/settings.dat.bad-2"), "previous, damaged");
    // A missing current file beside a damaged previous one: the previous one is kept too.
    fs::remove(dir + "/settings.dat");
    std::ofstream(dir + "/settings.dat.prev", std::ios::trunc) << "previous, damaged again";
    Settings s;
    s.Open(dir);
    EXPECT_EQ(s.notice(), Settings::Notice::Reset);
    // bad-1 and bad-2 are taken, so the next free number is 3. The file was moved, not copied, so
    // .prev is gone from its old name.
    EXPECT_EQ(Slurp(dir + "/settings.dat.bad-3"), "previous, damaged again");
    EXPECT_FALSE(fs::exists(dir + "/settings.dat.prev"));
}

// A hand-edited file with a right checksum: a value the game would never write costs only
// that value (its default applies, the log names it as it stands); the rest is kept.
TEST(SettingsValues, OneValueTheGameNeverWritesCostsOnlyThatValue) {
    // 1e39 is beyond the largest float, about 3.4e38, and the two long ints are one past either
    // end of the int range. A plus sign, a hex float or 1.0 for an int can be read by common
    // parsers but are not forms the store writes. The last case has no value at all.
    const char* cases[] = {
        "f spp 1e39", "i h 2147483648", "i h -2147483649", "i h +1", "f spp 0x1p-2", "f spp +0.5", "i h 1.0", "i h ",
    };
    for (const char* line : cases) {
        SCOPED_TRACE(line);
        // The key starts after the type letter and a blank and runs to the next blank: in "f spp
        // 1e39" that is 3 characters from offset 2.
        const std::string key = std::string(line).substr(2, std::string(line).find(' ', 2) - 2);
        // Good lines stand before and after the odd one, so the test notices a loader that stops
        // at it as well as one that forgets what came earlier.
        const std::string body = std::string("nightlatch-settings 1\ni ab 1\n") + line + "\ni zz 3\n";
        Settings s;
        std::string reason;
        std::vector<std::string> logs = Logged([&] { EXPECT_TRUE(s.Deserialize(Settings::Seal(body), &reason)) << reason; });
        EXPECT_FALSE(s.HasKey(key));
        EXPECT_EQ(s.GetInt("ab"), 1);
        EXPECT_EQ(s.GetInt("zz"), 3);
        ASSERT_EQ(logs.size(), 1u);
        // The value starts after type, blank, key and blank: offset 3 + 3 = 6 in "f spp 1e39". For
        // "i h " the offset is 4, the length of the line, which substr accepts and which gives an
        // empty value.
        EXPECT_TRUE(AnyContains(logs, "\"" + key + "\" holds \"" + std::string(line).substr(3 + key.size()) + "\""))
            << logs[0];
        EXPECT_TRUE(s.dirty()) << "the file is written again without it";
    }
    // Through Open: loaded, not rolled back to the previous generation.
    const std::string dir = test::TempDir("onevalue");
    // A usable previous generation is there on purpose. A loader that rolled back would find it,
    // and bb, stored only in the current file, would be missing.
    TwoGenerations(dir);
    std::ofstream(dir + "/settings.dat", std::ios::trunc)
        << Settings::Seal("nightlatch-settings 1\ni ab 1\ni bb 1\nf spp 1e39\ni h 2147483648\n");
    Settings s;
    s.Open(dir);
    EXPECT_EQ(s.openResult(), "loaded");
    EXPECT_EQ(s.notice(), Settings::Notice::None);
    EXPECT_EQ(s.GetInt("bb"), 1) << "the current generation, not the one before";
    EXPECT_EQ(s.GetFloat("spp", 0.3f), 0.3f);
    // h was out of range, so its default applies; the previous generation's value for h isn't
    // fetched to fill the gap.
    EXPECT_EQ(s.GetInt("h", 1), 1);
}

TEST(SettingsValues, AValueOfTheWrongTypeReadsAsItsDefaultAndIsSaidOnce) {
    Settings s;
    // Three keys stored under a type other than the one the game asks for. The lines themselves
    // are valid, so loading accepts them and the mismatch shows only when they are read.
    ASSERT_TRUE(s.Deserialize(Settings::Seal("nightlatch-settings 1\ni spp 1\nf phs 50\nf tiny 1e-40\n"), nullptr));
    std::vector<std::string> logs = Logged([&] {
        // Nine reads of three keys. The store remembers for each key that it has spoken, so a read
        // made every frame doesn't repeat the line.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_EQ(s.GetFloat("spp", 0.3f), 0.3f);
            EXPECT_EQ(s.GetInt("phs", 100), 100);
            EXPECT_EQ(s.GetInt("tiny", 7), 7);
        }
    });
    ASSERT_EQ(logs.size(), 3u) << "one line a key, not one a read";
    EXPECT_TRUE(AnyContains(logs, "\"spp\" is an int (1) where the game reads a float"));
    EXPECT_TRUE(AnyContains(logs, "\"phs\" is a float (50) where the game reads an int"));
    // Floats this small lie about 1.4e-45 apart, so 1e-40 is held as the nearest one,
    // 9.9999461e-41, and that is what the log shows.
    EXPECT_TRUE(AnyContains(logs, "\"tiny\" is a float (9.9999461e-41)")) << "a subnormal as it stands, not 0.000000";
}

// A copy that can't take the lock, for whatever reason, treats itself as the second copy:
// it reads, says it won't save, and never writes the folder (not even with --fresh).
TEST(SettingsLock, ACopyThatCannotLockTheFolderNeverWritesIt) {
    // `make` puts something in the place of settings.lock. `lockCall` stands in for flock where
    // the failure can't be had from a real file; null leaves the real call in use.
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        bool asNobody;  // the lock file is there but this user may not open it
        Settings::Notice notice;
        Settings::LockCall lockCall = nullptr;  // in flock's place
    };
    // Wherever the lock name is a folder or a link the notice is NoLock, also when the link leads
    // to a lock file that could be locked: a lock in another folder says nothing about this one. A
    // lock file the user may not open gives CannotSave.
    const Case cases[] = {
        {"settings.lock is a folder", [](const std::string& d) { fs::create_directories(d + "/settings.lock/x"); },
         false, Settings::Notice::NoLock},
        {"settings.lock is a link to nothing",
         [](const std::string& d) { fs::create_symlink(d + "/elsewhere", d + "/settings.lock"); }, false,
         Settings::Notice::NoLock},
        {"settings.lock is a link to another folder's lock",
         [](const std::string& d) {
             const std::string other = test::TempDir("otherlock");
             std::ofstream(other + "/settings.lock") << "";
             fs::create_symlink(other + "/settings.lock", d + "/settings.lock");
         },
         false, Settings::Notice::NoLock},
        {"settings.lock can't be opened",
         [](const std::string& d) {
             std::ofstream(d + "/settings.lock") << "";
             chmod((d + "/settings.lock").c_str(), 0444);
             // The folder itself stays writable for the child, so what stops it from writing is
             // the missing lock and not the folder's permissions.
             chmod(d.c_str(), 0777);
         },
         true, Settings::Notice::CannotSave},
        {"a file system without locks", [](const std::string& d) { std::ofstream(d + "/settings.lock") << ""; }, false,
         Settings::Notice::NoLock,
         [](int, int) {
             // Fails the way flock does, with -1 and the reason in errno. The child looks for that
             // reason's text in the log.
             errno = ENOLCK;
             return -1;
         }},
    };
    for (const Case& c : cases) {
        for (bool fresh : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (fresh ? ", with --fresh" : ""));
            const std::string dir = test::TempDir("nolock");
            TwoGenerations(dir);
            // Preparing the two generations left a lock file behind; it has to go so that `make`
            // can put its own entry under that name.
            fs::remove(dir + "/settings.lock");
            c.make(dir);
            // A damaged current file is what a holder would move aside and write anew. Here it
            // must be left in place, and the previous generation is read in memory only.
            std::ofstream(dir + "/settings.dat", std::ios::trunc) << "damaged";
            chmod((dir + "/settings.dat.prev").c_str(), 0644);
            const std::string prev = Slurp(dir + "/settings.dat.prev");
            // The order of a directory listing is not fixed, so the names are sorted; the two
            // lists can then be compared as they are.
            auto entries = [&] {
                std::vector<std::string> names;
                for (auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
                std::sort(names.begin(), names.end());
                return names;
            };
            const auto before = entries();
            // The change of user and the replaced lock call stay in the child and end with it, so
            // later cases start from a clean process.
            pid_t pid = fork();
            if (pid == 0) {
                if (c.asNobody && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
                Settings::SetLockCallForTests(c.lockCall);
                Settings s;
                auto logs = Logged([&] { s.Open(dir, fresh); });
                if (c.lockCall && !AnyContains(logs, std::strerror(ENOLCK))) _exit(8);
                if (!s.readOnly()) _exit(1);
                // The two notices are checked apart: why nothing will be saved, and that the
                // values come from the previous generation.
                if (s.saveNotice() != c.notice) _exit(2);
                if (s.startNotice() != Settings::Notice::Restored) _exit(3);
                if (s.GetInt("ab") != 1) _exit(4);  // the previous generation, read in memory
                if (!AnyContains(logs, "cannot lock the data folder") || !AnyContains(logs, "will not save")) _exit(5);
                if (fresh && !AnyContains(logs, "--fresh forgets nothing")) _exit(6);
                s.SetInt("esp", 1);
                // Setting a value before makes sure there is something to write, so false means
                // refused. Both ways of flushing are tried, as the one at quit tries repeatedly.
                if (s.Flush() || s.FlushAtQuit()) _exit(7);
                _exit(0);
            }
            int status = 0;
            waitpid(pid, &status, 0);
            chmod(dir.c_str(), 0755);
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0);
            EXPECT_EQ(Slurp(dir + "/settings.dat"), "damaged") << "left in place";
            EXPECT_EQ(Slurp(dir + "/settings.dat.prev"), prev);
            // Comparing names finds what the content checks above can't: a new lock, a temporary
            // file or a copy set aside.
            EXPECT_EQ(entries(), before) << "nothing made, moved or removed";
        }
    }
}

// A second copy started with --fresh forgets nothing of the first copy's.
TEST(SettingsLock, FreshInASecondCopyForgetsNothing) {
    const std::string dir = test::TempDir("fresh2");
    TwoGenerations(dir);
    // Held by pointer so that the first copy can be ended in the middle of the test, which frees
    // the folder for the last part.
    auto first = std::make_unique<Settings>();
    first->Open(dir);
    ASSERT_FALSE(first->readOnly());
    const std::string current = Slurp(dir + "/settings.dat"), prev = Slurp(dir + "/settings.dat.prev");
    {
        Settings second;
        // The second argument asks for a fresh start. A copy that doesn't hold the folder logs
        // that it won't do this and loads the stored values as usual.
        auto logs = Logged([&] { second.Open(dir, true); });
        EXPECT_TRUE(second.readOnly());
        EXPECT_EQ(second.notice(), Settings::Notice::InUse);
        EXPECT_TRUE(AnyContains(logs, "--fresh forgets nothing"));
        EXPECT_EQ(second.GetInt("bb"), 1) << "it reads what the first copy stored";
    }
    EXPECT_EQ(Slurp(dir + "/settings.dat"), current);
    EXPECT_EQ(Slurp(dir + "/settings.dat.prev"), prev);
    first->SetInt("esp", 1);
    EXPECT_TRUE(first->Flush()) << "the first copy goes on saving";
    // The copy that holds the folder does forget.
    first.reset();
    // The first copy is gone, so this one holds the folder and its fresh start is carried out in
    // Open itself: both generations are removed before any flush. Leaving .prev would bring the
    // old values back at the next start as a restored save.
    Settings alone;
    alone.Open(dir, true);
    EXPECT_EQ(alone.openResult(), "fresh");
    EXPECT_FALSE(fs::exists(dir + "/settings.dat"));
    EXPECT_FALSE(fs::exists(dir + "/settings.dat.prev"));
}

}  // namespace
}  // namespace nl
