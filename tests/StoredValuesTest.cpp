// Stored values the game never writes (damaged by hand, or by an earlier build) are not
// used: every store falls back to the field's default and says so once in the log.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "game/GameScenes.h"
#include "game/combat/AmmoPrefab.h"
#include "game/meta/PageScript.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/CameraPref.h"
#include "game/shell/MouseSensivity.h"
#include "game/shell/StagePref.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

// Gives the first match in the order of scene.Objects(), or null when no object has the component.
// The callers below dereference the result at once, so a scene without that component crashes the
// test instead of failing an expectation.
template <class T>
T* FindIn(Scene& scene) {
    for (GameObject* o : scene.Objects())
        if (T* c = o->GetComponent<T>()) return c;
    return nullptr;
}

// Each row damages a single key in a fresh engine, and the same full list of fields is then
// checked for every row. For {"cam", 9}, cameramanPref must come back as 0, the other fields must
// hold their defaults too, and exactly one log line must name "cam".
TEST(StoredValues, OutOfRangeValuesTakeTheirDefaultsInAChapter) {
    struct Case {
        const char* key;
        float stored;
        // Picks the setter and so the stored type, which may differ from the type the game reads:
        // {"phs", 50, true} has a number within range, yet PlayerHealt must still become 100.
        bool isFloat;
        const char* shown = nullptr;  // how the log gives the value, where it matters
    };
    const Case cases[] = {
        {"spp", 1e30f, true}, {"spp", 0.0f, true}, {"spp", -0.3f, true}, {"spp", 1e-20f, true},
        {"phs", -100, false}, {"phs", 250, false}, {"cam", 9, false},   {"uskc", 3, false},
        {"drd", -1, false},   {"jd", 2, false},   {"abaf0", 5, false}, {"appf0", -1, false},
        // Of the other type than the game reads (a hand edit: "i spp 1", "f phs 50").
        {"spp", 1, false, "an int (1)"}, {"phs", 50, true, "a float (50)"}, {"cam", 1, true, "a float (1)"},
        // A subnormal is given as it stands, not as "0.000000".
        {"spp", 1e-40f, true, "9.9999461e-41"},
    };
    for (const Case& c : cases) {
        // The number is printed with six decimals, so 1e-20 and 1e-40 both show as 0.000000 in the
        // trace.
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        test::TestEngine t;
        RegisterGameScenes(t.engine.scenes);
        // The value has to be stored before LoadNow, so that the components find it when the scene
        // starts.
        if (c.isFloat)
            t.engine.settings.SetFloat(c.key, c.stored);
        else
            t.engine.settings.SetInt(c.key, int(c.stored));
        std::vector<std::string> logs;
        // The sink writes into the local vector by reference, so the old sink must be back before
        // logs goes out of scope. Only messages from the load and the following 0.2 seconds are
        // counted.
        auto old = SetLogSink([&](LogLevel, const std::string& m) { logs.push_back(m); });
        t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf("3SchoolAblock"));
        t.Seconds(0.2);
        SetLogSink(old);
        Scene& s = *t.engine.scene();
        EXPECT_FLOAT_EQ(FindIn<MouseSensivity>(s)->SensivityPref, MouseSensivity::kDefault);
        EXPECT_EQ(FindIn<PlayerPrefHealt>(s)->PlayerHealt, 100);
        EXPECT_EQ(FindIn<CameraPref>(s)->cameramanPref, 0);
        EXPECT_EQ(FindIn<AblockPref>(s)->UpStairKeyCard, 0);
        EXPECT_EQ(FindIn<AblockPref>(s)->JanitorDoorPref, 0);
        EXPECT_EQ(FindIn<BBlockPreff>(s)->DressingRoomDoorPref, 0);
        EXPECT_EQ(FindIn<AmmoPrefab>(s)->ablockAmmo[0], 0);
        EXPECT_EQ(FindIn<PageScript>(s)->Pages(1)[0], 0);
        EXPECT_EQ(s.Find("HealthText")->GetComponent<Text>()->text, "100%") << "what the player sees";
        size_t said = 0;
        std::string line;
        // The key is looked for with its quotes, so a longer word that contains it does not match.
        // The count is of messages, not of occurrences, and line keeps the last match for the
        // check of its wording.
        for (auto& l : logs)
            if (l.find("\"" + std::string(c.key) + "\"") != std::string::npos) ++said, line = l;
        EXPECT_EQ(said, 1u) << "one log line for the value";
        if (c.shown) EXPECT_NE(line.find(c.shown), std::string::npos) << line;
    }
}

// The counterpart of the test above, near the limits: uskc 2 is kept where 3 is refused, cam 3
// where 9 is, and a health of 0 where -100 is.
TEST(StoredValues, ValuesTheGameWritesAreKept) {
    test::TestEngine t;
    RegisterGameScenes(t.engine.scenes);
    t.engine.settings.SetFloat("spp", 1.0000001f);  // the top step, a hair over 1
    t.engine.settings.SetInt("phs", 0);
    t.engine.settings.SetInt("cam", 3);
    t.engine.settings.SetInt("uskc", 2);
    t.engine.settings.SetInt("drd", 2);
    t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf("3SchoolAblock"));
    t.Frames(1);
    Scene& s = *t.engine.scene();
    EXPECT_FLOAT_EQ(FindIn<MouseSensivity>(s)->SensivityPref, 1.0000001f);
    EXPECT_EQ(FindIn<PlayerPrefHealt>(s)->PlayerHealt, 0);
    EXPECT_EQ(FindIn<CameraPref>(s)->cameramanPref, 3);
    EXPECT_EQ(FindIn<AblockPref>(s)->UpStairKeyCard, 2);
    EXPECT_EQ(FindIn<BBlockPreff>(s)->DressingRoomDoorPref, 2);
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

// Two generations in the player's language: the previous one holds h 0, the current one ab 1
// as well.
void StoreTwoGenerations(const std::string& dir, bool chinese) {
    Settings s;
    s.Open(dir);
    // The language keys go in before the first flush, so both generations hold them and a restored
    // save still knows the player's language.
    s.SetInt("h", 0);
    s.SetInt("English", chinese ? 0 : 1);
    s.SetInt("cin", chinese ? 1 : 0);
    s.Flush();
    s.SetInt("ab", 1);
    s.Flush();
}

std::string NoticeIn(Engine& e) { return e.scene()->Find("SaveNoticeText")->GetComponent<Text>()->text; }

// What became of the saved progress is shown on screen, in the player's language.
TEST(SaveNotice, TheMenuTellsThePlayerWhatBecameOfHisProgress) {
    struct Case {
        const char* what;
        Settings::Notice notice;
        const char* english;
        const char* chinese;
    };
    const Case cases[] = {
        {"restored", Settings::Notice::Restored, "went back to the save before it", "恢复到上一次的存档"},
        {"lost", Settings::Notice::Reset, "could not be restored", "无法恢复"},
        {"in use", Settings::Notice::InUse, "Another copy of the game", "另一个副本"},
    };
    for (const Case& c : cases) {
        for (bool chinese : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (chinese ? " in Chinese" : " in English"));
            const std::string dir = test::TempDir("notice");
            StoreTwoGenerations(dir, chinese);
            // Damaging the current file alone leaves the previous one to restore, while damaging
            // both leaves nothing and gives Reset. For InUse the files stay intact, as the open
            // holder is what matters.
            if (c.notice != Settings::Notice::InUse) {
                std::ofstream(dir + "/settings.dat", std::ios::trunc) << "damaged";
                if (c.notice == Settings::Notice::Reset) std::ofstream(dir + "/settings.dat.prev", std::ios::trunc) << "x";
            }
            // Declared outside the condition and ahead of the engine, so that it keeps the folder
            // for as long as the engine lives. In the other cases it is never opened.
            Settings holder;  // another copy of the game on the folder
            if (c.notice == Settings::Notice::InUse) holder.Open(dir);
            test::TestEngine t(dir);
            ASSERT_EQ(t.engine.settings.notice(), c.notice);
            RegisterGameScenes(t.engine.scenes);
            t.engine.scenes.LoadNow(0);
            t.Frames(2);
            // A reset loses the stored language along with the progress, so the "lost" case
            // expects the English text in both passes.
            EXPECT_NE(NoticeIn(t.engine).find(chinese && c.notice != Settings::Notice::Reset ? c.chinese : c.english),
                      std::string::npos)
                << NoticeIn(t.engine);
        }
    }
}

TEST(SaveNotice, AChapterShowsWhenProgressStopsBeingSavedAndWhenItIsAgain) {
    const std::string dir = test::TempDir("notice-chapter");
    // There is no previous generation beside the damaged file, hence Reset and not Restored.
    std::ofstream(dir + "/settings.dat") << "damaged";
    test::TestEngine t(dir);
    ASSERT_EQ(t.engine.settings.notice(), Settings::Notice::Reset);
    RegisterGameScenes(t.engine.scenes);
    t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf("1Home"));
    t.Frames(2);
    EXPECT_EQ(NoticeIn(t.engine), "") << "what the start found is the menu's to say";
    // The folder goes away under the game (a removed card, say): the next flush fails.
    std::filesystem::remove_all(dir);
    // A plain file in the folder's place makes every path below it fail, even for root, whom
    // permission bits would not stop.
    std::ofstream(dir) << "not a folder";
    t.engine.settings.SetInt("h", 0);
    // The test never calls Flush, so the engine's own flush has to fall within this half second.
    t.Seconds(0.5);
    EXPECT_EQ(NoticeIn(t.engine), "Progress can't be saved: the game's data folder can't be written.");
    // The plain file must go first, since a directory can't be created at a path that a file
    // occupies.
    std::filesystem::remove(dir);
    std::filesystem::create_directories(dir);
    t.engine.settings.SetInt("h", 1);
    t.Seconds(0.5);
    EXPECT_EQ(NoticeIn(t.engine), "");
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

// What the start found and whether progress is saved are both told, one line each, in the
// player's language: a restore into a folder that can't be written or locked says both.
TEST(SaveNotice, TheMenuSaysBothWhatTheStartFoundAndWhetherProgressIsSaved) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        // Runs after both generations are written and their store is closed, and before the engine
        // opens the folder.
        std::function<void(const std::string&)> setup;
        bool asNobody;  // run as a user who may not write the folder
        std::vector<const char*> english, chinese;
    };
    const Case cases[] = {
        {"settings.dat missing beside the save before it",
         [](const std::string& d) { fs::remove(d + "/settings.dat"); }, false,
         {"went back to the save before it"}, {"恢复到上一次的存档"}},
        {"restored in a folder that can't be written",
         [](const std::string& d) {
             std::ofstream(d + "/settings.dat", std::ios::trunc) << "damaged";
             // The previous save must stay readable for the other user, or there would be nothing
             // to restore.
             fs::permissions(d + "/settings.dat.prev", fs::perms(0644));
             fs::remove(d + "/settings.lock");
         },
         true, {"went back to the save before it", "Progress can't be saved"}, {"恢复到上一次的存档", "无法保存进度"}},
        {"restored in a folder that can't be locked",
         [](const std::string& d) {
             fs::remove(d + "/settings.dat");
             fs::remove(d + "/settings.lock");
             // A directory at the lock file's path can't be opened for writing as a file, whoever
             // runs the test.
             fs::create_directories(d + "/settings.lock");
         },
         false, {"went back to the save before it", "can't be locked against a second copy"},
         {"恢复到上一次的存档", "无法锁定"}},
    };
    for (const Case& c : cases) {
        for (bool chinese : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (chinese ? " in Chinese" : " in English"));
            const std::string dir = test::TempDir("notice-both");
            StoreTwoGenerations(dir, chinese);
            c.setup(dir);
            const auto& parts = chinese ? c.chinese : c.english;
            // Each combination runs in its own child, because a process that gives up root can't
            // take it back for the next case. Expectations failing in the child would not reach
            // the parent, so the result travels as the exit status.
            pid_t pid = fork();
            if (pid == 0) {
                // The group changes first, since after setuid the process may no longer change it.
                // Status 90 tells a failed switch from a wrong notice, which gives 1.
                if (c.asNobody && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
                test::TestEngine t(dir);
                RegisterGameScenes(t.engine.scenes);
                t.engine.scenes.LoadNow(0);
                t.Frames(2);
                const std::string text = NoticeIn(t.engine);
                // Two expected parts need exactly one line break. An empty notice also counts as
                // one line, so the search for each part below is needed to catch it.
                bool ok = size_t(std::count(text.begin(), text.end(), '\n')) + 1 == parts.size();
                for (const char* p : parts) ok = ok && text.find(p) != std::string::npos;
                if (!ok) std::fprintf(stderr, "the notice reads \"%s\"\n", text.c_str());
                // Leaves at once, without destructors or exit handlers, so the child neither goes
                // on with the remaining tests nor writes out output buffers copied from the
                // parent.
                _exit(ok ? 0 : 1);
            }
            int status = 0;
            waitpid(pid, &status, 0);
            // A child killed by a signal has no exit status to compare, so a crash ends the test
            // here.
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0);
        }
    }
}

}  // namespace
}  // namespace nl
