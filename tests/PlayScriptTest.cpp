// The headless driver: scripts are checked before they run, and a run presses buttons as
// a finger would and stops at the first failed check with its line.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/PlayScript.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

// " w1 w2 ... wN"
std::string Words(int n) {
    // Each word brings its own leading space, so the result can be glued straight onto a command:
    // "press" + Words(2) is "press w1 w2". Zero words give an empty string.
    std::string s;
    for (int i = 1; i <= n; ++i) s += " w" + std::to_string(i);
    return s;
}

TEST(PlayScript, MalformedScriptsAreRefusedWithTheirLine) {
    // The numeric rows sit at the edges of what is accepted. The largest float is about 3.4e38, so
    // 1e39 and -3.5e38 are refused although a double holds them, and 1e-400 is too small even for
    // a double. 3600.5, 3601 and 216001 lie just past the limits their messages quote.
    struct Case {
        std::string text;
        const char* message;
    } cases[] = {
        {"start 0menu\nfly away\n", "x.play:2: unknown command \"fly\""},
        {"wait soon\n", "x.play:1: \"wait\" needs a number of seconds"},
        {"# c\n\nexpect text Label \"unclosed\n", "x.play:3: unclosed quote"},
        {"expect colour Label red\n", "x.play:1: unknown check \"expect colour\""},
        {"expect key h one\n", "x.play:1: \"expect key\" needs an integer value"},
        {"press\n", "x.play:1: \"press\" takes 1 argument(s)"},
        // Numbers the runner could not hold, or waits it could not finish.
        {"keyf spp 1e300\n", "x.play:1: \"keyf\" needs a number within float range"},
        {"start 0menu\nlook 1e39 0\n", "x.play:2: \"look\" needs numbers within float range, not \"1e39\""},
        {"walkto 0 0 -3.5e38\n", "x.play:1: \"walkto\" needs numbers within float range"},
        {"hold JoyStick 0 1e300\n", "x.play:1: \"hold\" needs numbers within float range"},
        {"expect keyf spp 1e40\n", "x.play:1: \"expect keyf\" needs a number within float range"},
        {"wait 1e300\n", "x.play:1: \"wait\" waits at most 3600 seconds"},
        {"wait 3600.5\n", "x.play:1: \"wait\" waits at most 3600 seconds"},
        {"wait 1e-400\n", "x.play:1: \"wait\" needs a number of seconds"},
        {"frames 216001\n", "x.play:1: \"frames\" needs a count from 0 to 216000"},
        {"timescale -1\n", "x.play:1: \"timescale\" needs a number, 0 or more"},
        {"waitfor open Door\n", "x.play:1: \"waitfor\" waits for shown, hidden, interactable or scene, not \"open\""},
        {"waitfor shown Note soon\n", "x.play:1: \"waitfor\" needs at most 3600 seconds to wait, not \"soon\""},
        {"waitfor shown Note 3601\n", "x.play:1: \"waitfor\" needs at most 3600 seconds"},
        {"waitfor shown\n", "x.play:1: \"waitfor\" takes 2-3 argument(s)"},
        // Where the player stands and faces.
        {"expect position 1 2\n", "x.play:1: \"expect position\" takes X Y Z and, optionally, a tolerance"},
        {"expect position 1 2 3 0.1 9\n", "x.play:1: \"expect position\" takes X Y Z"},
        {"expect position 1 up 3\n", "x.play:1: \"expect position\" needs numbers within float range, not \"up\""},
        {"expect yaw 1e39\n", "x.play:1: \"expect yaw\" needs numbers within float range"},
        {"expect yaw 90 1\n", "x.play:1: \"expect yaw\" takes degrees"},
        {"expect scene\n", "x.play:1: \"expect scene\" takes a scene's name"},
        {"expect quit now\n", "x.play:1: \"expect quit\" takes nothing more"},
        {"expect\n", "x.play:1: \"expect\" takes 1 or more argument(s)"},
        // A long line is told what its command takes, however many words it has.
        {("wait 1\npress" + Words(120) + "\n"), "x.play:2: \"press\" takes 1 argument(s)"},
        {("key" + Words(100) + "\n"), "x.play:1: \"key\" takes 2 argument(s)"},
        // Nothing to play is no pass.
        {"", "x.play: the play script has no commands"},
        {"# only a note\n\n   \n", "x.play: the play script has no commands"},
    };
    for (auto& c : cases) {
        PlayScript s;
        std::string error;
        EXPECT_FALSE(s.Parse(c.text, "x.play", &error)) << c.text;
        // rfind with position 0 can match at the start alone, so this is a "starts with" test.
        // That lets the table leave off the tail of a long message, but the name, the line and the
        // beginning of the reason must be exact.
        EXPECT_EQ(error.rfind(c.message, 0), 0u) << error;
    }
    // The rest of the line is a scene's name, however long.
    PlayScript many;
    std::string manyError;
    ASSERT_TRUE(many.Parse("start" + Words(150) + "\nexpect scene" + Words(150) + "\nexpect quit\n", "m", &manyError))
        << manyError;
    EXPECT_EQ(many.commands()[0].args.size(), 150u);
    // One more than the words of the name, because the kind of check, "scene", is itself the first
    // argument of expect.
    EXPECT_EQ(many.commands()[1].args.size(), 151u);
    PlayScript ok;
    std::string error;
    // The script holds backslash-escaped quotes inside a quoted argument, then a trailing comment.
    // The argument must come out as one piece with plain quotes, and the comment must add no
    // arguments and no command.
    ASSERT_TRUE(ok.Parse("start 8SchoolUstKat 1\nexpect text A \"two words \\\"q\\\"\"  # note\n", "y", &error)) << error;
    ASSERT_EQ(ok.commands().size(), 2u);
    EXPECT_EQ(ok.commands()[0].args.size(), 2u);
    // Index 2, since "text" and "A" come before it.
    EXPECT_EQ(ok.commands()[1].args[2], "two words \"q\"");
}

TEST(PlayScript, AFolderAPipeOrAMissingFileIsRefused) {
    const std::string dir = test::TempDir("play-dir");
    struct Case {
        std::string path, message;
    };
    // The table holds paths and messages, so it can be built before the pipe and the big file
    // exist. Unlike the parse errors above, these messages are compared in full.
    std::vector<Case> cases = {
        {dir, "the play script " + dir + " is a folder, not a file"},
        {dir + "/missing.play", "cannot read play script " + dir + "/missing.play"},
        {dir + "/pipe.play", "the play script " + dir + "/pipe.play is not a plain file"},
    };
    // Opening a pipe for reading normally blocks until a writer appears, and here there is none. A
    // loader that opened the path before looking at its type could hang the test instead of
    // failing it.
    ASSERT_EQ(mkfifo((dir + "/pipe.play").c_str(), 0600), 0);
    // 200 MB of nothing (a sparse file): refused by its size, before it is read.
    const std::string huge = dir + "/huge.play";
    { std::ofstream(huge) << "wait 1\n"; }
    // Truncating to a larger size extends the file without writing data. 200 << 20 is 209715200,
    // the byte count the message must report; the limit it quotes, 4194304, is 4 << 20.
    ASSERT_EQ(truncate(huge.c_str(), 200l << 20), 0);
    cases.push_back({huge, "the play script " + huge + " holds 209715200 bytes; a play script may hold at most 4194304 bytes"});
    for (auto& c : cases) {
        PlayScript s;
        std::string error;
        EXPECT_FALSE(s.LoadFile(c.path, &error));
        EXPECT_EQ(error, c.message);
    }
}

// The behaviour behind the test room's buttons. What it changes can be seen from a script in three
// ways: the label's text, the stored "door" value, and the note's two states, shown and usable.
struct Door : Behaviour {
    Text* label = nullptr;
    GameObject* cover = nullptr;
    GameObject* note = nullptr;  // shown a second after the door opens, usable half a second later
    // The label and the setting change at once, within the press, while the rest follows from the
    // routine. A second press writes 1 over 1, which the commit trace test relies on to show that
    // an unchanged value is not recorded.
    void OpenVoid() {
        label->text = "open";
        settings().SetInt("door", 1);
        StartRoutine(Later(), "Later");
    }
    void QuitVoid() { engine().platform.Quit(); }
    // Counted from the press, the label changes and the note appears at 1.0 s, and the note
    // becomes usable at 1.5 s. The timed checks below aim at the half second in between, so
    // changing either wait means changing their limits too.
    Routine Later() {
        co_await Wait(1.0);
        label->text = "opened a second ago";
        note->SetActive(true);
        co_await Wait(0.5);
        note->GetComponent<Button>()->interactable = true;
    }
};

// The room most tests here start in. Door sits on the canvas object and not on the note, which
// starts inactive, so the routine that reveals the note does not run on a hidden object.
void BuildRoom(Scene& s) {
    GameObject* c = s.CreateObject("Canvas");
    c->AddComponent<Canvas>();
    auto* d = c->AddComponent<Door>();
    GameObject* b = s.CreateObject("OpenButton", c);
    b->AddComponent<RectTransform>()->Place(0.5f, 0.5f, 0, 0, 300, 120);
    b->AddComponent<Image>();
    b->AddComponent<Button>()->Bind(d, &Door::OpenVoid, "OpenVoid");
    GameObject* l = s.CreateObject("Label", c);
    l->AddComponent<RectTransform>()->Place(0.5f, 0.2f, 0, 0, 600, 80);
    d->label = l->AddComponent<Text>();
    d->label->text = "closed";
    GameObject* cover = s.CreateObject("Cover", c);
    cover->AddComponent<RectTransform>()->Stretch();
    cover->AddComponent<Image>();
    cover->SetActive(false);
    GameObject* locked = s.CreateObject("LockedButton", c);
    locked->AddComponent<RectTransform>()->Place(0.1f, 0.1f, 0, 0, 100, 100);
    locked->AddComponent<Image>();
    // Shown but not usable, so that pressing it fails for that reason and not because it is hidden
    // or missing.
    locked->AddComponent<Button>()->interactable = false;
    d->note = s.CreateObject("Note", c);
    d->note->AddComponent<RectTransform>()->Place(0.3f, 0.8f, 0, 0, 100, 100);
    d->note->AddComponent<Image>();
    // The note starts both unusable and hidden. Later lifts the two one after the other, which
    // lets a script tell "shown" from "interactable".
    d->note->AddComponent<Button>()->interactable = false;
    d->note->SetActive(false);
    GameObject* quit = s.CreateObject("QuitButton", c);
    quit->AddComponent<RectTransform>()->Place(0.9f, 0.1f, 0, 0, 100, 100);
    quit->AddComponent<Image>();
    quit->AddComponent<Button>()->Bind(d, &Door::QuitVoid, "QuitVoid");
}

// Gives 0 when the play passes and 1 when a check fails, with the reason in failure. The name
// "room.play" is what the expected messages start with.
int RunText(const std::string& text, std::string* failure) {
    return test::RunPlayText(text, "room.play", [](SceneManager& m) { m.Register("test-room", BuildRoom); }, failure);
}

TEST(PlayScript, PressesWaitsAndChecksWhatAPlayerSees) {
    std::string failure;
    // The script presets door to 0, so the 1 it reads after the press must come from the game.
    // Reading 1 again after the restart shows that stored settings outlive the scene.
    EXPECT_EQ(RunText("key door 0\nstart test-room\nexpect text Label closed\npress OpenButton\n"
                      "expect text Label open\nexpect key door 1\nwait 1\nexpect text Label \"opened a second ago\"\n"
                      "restart\nexpect key door 1\n",
                      &failure),
              0)
        << failure;
}

// A waitfor ends on the frame its condition holds: not before (the label a second on), not
// long after (the note is not usable yet).
TEST(PlayScript, WaitForRunsUntilTheConditionHolds) {
    std::string failure;
    // A limit of 0 asks for something that must hold already. The wait for the note may last 2 s
    // but has to end soon after 1.0 s: were it to run its full time, the note would be usable by
    // then and the not-interactable check would fail.
    EXPECT_EQ(RunText("start test-room\nwaitfor scene test-room 0\nwaitfor hidden Note 0\npress OpenButton\n"
                      "waitfor shown Note 2\nexpect text Label \"opened a second ago\"\nexpect not-interactable Note\n"
                      "waitfor interactable Note\nexpect interactable Note\n",
                      &failure),
              0)
        << failure;
}

// A huge time scale runs a few physics steps a frame: the wait ends, the play passes.
TEST(PlayScript, AHugeTimeScaleStillLetsAWaitEnd) {
    std::string failure;
    // The scale goes back to 1 before the label is checked. The check passes only if the door's
    // routine got past its one-second wait, so the play has to advance under the huge scale and
    // not merely return.
    EXPECT_EQ(RunText("start test-room\npress OpenButton\ntimescale 1e300\nwait 1\ntimescale 1\nwait 0.1\n"
                      "expect text Label \"opened a second ago\"\n",
                      &failure),
              0)
        << failure;
}

TEST(PlayScript, ExpectQuitSeesTheGameAskToQuit) {
    std::string failure;
    EXPECT_EQ(RunText("start test-room\npress QuitButton\nexpect quit\n", &failure), 0) << failure;
    // The same check after a button that does not quit must fail, which shows that expect quit
    // does not simply pass.
    EXPECT_EQ(RunText("start test-room\npress OpenButton\nexpect quit\n", &failure), 1);
    EXPECT_EQ(failure, "room.play:3: expect quit: the game did not quit");
}

// A scene whose building failed is not reported as loaded.
TEST(PlayScript, ASceneThatFailedToBuildIsNotTheLoadedOne) {
    std::string failure;
    const int rc = test::RunPlayText("start broken-room\nexpect scene broken-room\n", "room.play",
                                     [](SceneManager& m) {
                                         m.Register("broken-room", [](Scene& s) {
                                             BuildRoom(s);
                                             throw std::bad_alloc();
                                         });
                                     },
                                     &failure);
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(failure,
              "room.play:2: expect scene broken-room: no scene is loaded: building it failed: std::bad_alloc");
}

// The commit trace: what the game changes in its stored settings, at which frame and in which
// scene; the script's own presets and writes that change nothing are not in it, the clock
// runs on across a restart, and a play checked against a trace fails where they part.
TEST(PlayScript, TheCommitTraceRecordsTheGamesChangesAndIsChecked) {
    // Two changes are expected from three presses. The first takes door from the preset 0 to 1,
    // the second writes 1 over 1, and after the restart the preset puts it back to 0 so that the
    // third press changes it again.
    const std::string text =
        "key door 0\nstart test-room\nwait 0.5\npress OpenButton\npress OpenButton\n"
        "restart\nkey door 0\nstart test-room\nwait 1\npress OpenButton\n";
    PlayScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(text, "room.play", &error)) << error;
    // Plays the parsed script once with a new runner and hands back its exit code and its trace.
    // The calls below give either a file to record to or a file to compare with, and leave the
    // other empty.
    auto run = [&](const std::string& traceFile, const std::string& expect, std::string* failure) {
        Options o;
        o.headless = true;
        o.dataDir = test::TempDir("trace");
        o.fresh = true;
        o.traceFile = traceFile;
        o.traceExpect = expect;
        PlayRunner r(o);
        r.extraScenes = [](SceneManager& m) { m.Register("test-room", BuildRoom); };
        const int rc = r.Run(script);
        *failure = r.failure();
        return std::make_pair(rc, r.trace());
    };
    // Kept in a directory of its own, apart from the data directory the runs use, because the
    // later runs read it back.
    const std::string file = test::TempDir("trace-file") + "/room.trace";
    std::string failure;
    auto [rc, trace] = run(file, "", &failure);
    ASSERT_EQ(rc, 0) << failure;
    ASSERT_EQ(trace.size(), 2u) << "one change per press that changed the value";
    double when[2];
    for (int i = 0; i < 2; ++i) {
        // A trace line is the time, the scene, the key and the typed value, with tabs between.
        // Everything from the first tab on is compared exactly, and the time before it is read as
        // a number.
        const size_t tab = trace[i].find('\t');
        ASSERT_NE(tab, std::string::npos) << trace[i];
        EXPECT_EQ(trace[i].substr(tab), "\ttest-room\tdoor\tint 1");
        when[i] = std::stod(trace[i].substr(0, tab));
    }
    // The script waits 0.5 s before its first press, so the change can't be stamped earlier.
    EXPECT_GE(when[0], 0.5);
    // The second play waits 1 s before its press. Had the clock started again from 0, that press
    // would come at about 1.0, short of the 1.5 or more required here.
    EXPECT_GE(when[1], when[0] + 1.0) << "the game time runs on across the restart";

    std::ifstream in(file);
    std::string header, line;
    std::getline(in, header);
    EXPECT_EQ(header.rfind("# commit trace of room.play", 0), 0u) << header;
    std::vector<std::string> written;
    while (std::getline(in, line)) written.push_back(line);
    // After the header line, the file must hold the same lines as the trace kept in memory, in the
    // same order.
    EXPECT_EQ(written, trace);

    // Playing the same script against its own record must pass, so a run has to be repeatable.
    EXPECT_EQ(run("", file, &failure).first, 0) << failure;
    {
        std::ofstream changed(file, std::ios::trunc);
        // Swaps the last character of the second change, turning "int 1" into "int 0". The header
        // and the first change stay as they were, so the difference must be reported at change 2.
        changed << header << "\n" << trace[0] << "\n" << trace[1].substr(0, trace[1].size() - 1) << "0\n";
    }
    EXPECT_EQ(run("", file, &failure).first, 1);
    EXPECT_NE(failure.find("differs from " + file + " at change 2 of 2"), std::string::npos) << failure;
    // The line quoted comes from a new run but is compared with the first run's text, time
    // included, so both runs must make the change at the same moment.
    EXPECT_NE(failure.find("the play made \"" + trace[1] + "\""), std::string::npos) << failure;
    { std::ofstream(file, std::ios::trunc) << header << "\n" << trace[0] << "\n"; }
    // The file now ends after the first change, so the play's second one has nothing to match.
    EXPECT_EQ(run("", file, &failure).first, 1) << "a change beyond the recorded ones fails too";
    EXPECT_NE(failure.find("expected the end of the trace"), std::string::npos) << failure;
    // An expected trace that can't be read fails the play; it is not treated as an empty one.
    EXPECT_EQ(run("", file + ".missing", &failure).first, 1);
    EXPECT_NE(failure.find("can't read the expected commit trace"), std::string::npos) << failure;
}

TEST(PlayScript, AFailedCheckOrAnImpossiblePressNamesTheLine) {
    // The waitfor limits are set against the door's timing. 0.5 s is over before the note appears
    // at 1.0 s, and 1.2 s falls after it appears but before it is usable at 1.5 s. The messages
    // print the limit with two decimals, whatever the script wrote.
    struct Case {
        const char* script;
        const char* failure;
    } cases[] = {
        {"start test-room\nexpect text Label open\n", "room.play:2: expect text Label open: the label shows \"closed\""},
        {"start test-room\npress LockedButton\n", "room.play:2: press LockedButton: \"LockedButton\" is not interactable"},
        {"start test-room\npress Nothing\n", "room.play:2: press Nothing: no object named \"Nothing\""},
        {"start test-room\nexpect key door 1\n", "room.play:2: expect key door 1: no key \"door\" is stored"},
        {"start nowhere\n", "room.play:1: start nowhere: no scene named \"nowhere\""},
        {"start test-room\npress OpenButton\nwaitfor shown Note 0.5\n",
         "room.play:3: waitfor shown Note 0.5: \"Note\" is not shown after 0.50 s"},
        {"start test-room\npress OpenButton\nwaitfor interactable Note 1.2\n",
         "room.play:3: waitfor interactable Note 1.2: \"Note\" is not interactable after 1.20 s"},
        {"start test-room\nwaitfor scene elsewhere 0.1\n",
         "room.play:2: waitfor scene elsewhere 0.1: after 0.10 s the loaded scene is \"test-room\""},
    };
    for (auto& c : cases) {
        std::string failure;
        EXPECT_EQ(RunText(c.script, &failure), 1) << c.script;
        // Compares the beginning of the message, so a failure may add detail after the expected
        // text.
        EXPECT_EQ(failure.rfind(c.failure, 0), 0u) << failure;
    }
}

}  // namespace
}  // namespace nl
