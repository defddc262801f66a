// The frame loop, time and routine lifetimes of the engine core.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

using test::TestEngine;

// Probe behaviours and a probe system note what the engine does to them, either in their own
// fields or as words sent through Trace to the vector this pointer names. A test builds a small
// scene in its Load callback, drives it with frames of known length and then compares the record
// with the expected order, count or time. The behaviours' Start runs inside the first frame, not
// during Load, so routines exist only once a frame has passed. The pointer is shared by the whole
// file: a test sets it before its frames and clears it before its local vector goes out of scope.
std::vector<std::string>* gTrace = nullptr;
// Does nothing while no vector is set, so the probes can stay in a scene whose calls nobody is
// recording.
void Trace(const std::string& s) {
    if (gTrace) gTrace->push_back(s);
}

// Stands for the systems' side of the frame, as Recorder does for the behaviours' side. The
// physics word is written once per fixed step, so counting it counts the steps.
struct StepProbe : SceneSystem {
    explicit StepProbe(Scene&) {}
    void OnInput(Scene&) override { Trace("input"); }
    void OnFixedStep(Scene&, double) override { Trace("physics"); }
    void OnLateUpdate(Scene&) override { Trace("late-system"); }
};

struct Recorder : Behaviour {
    void Start() override {
        Trace("start");
        StartRoutine(Loop(), "Loop");
    }
    void FixedUpdate() override { Trace("fixed"); }
    void Update() override { Trace("update"); }
    void LateUpdate() override { Trace("late"); }
    // Waits before it writes, so the frame that starts it leaves no "routine" in the trace; the
    // first one comes a frame later, between update and late.
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            Trace("routine");
        }
    }
};

TEST(FrameOrder, StepsRunInTheDocumentedOrder) {
    std::vector<std::string> trace;
    gTrace = &trace;
    TestEngine t;
    t.Load("order", [](Scene& s) {
        s.System<StepProbe>();
        s.CreateObject("r")->AddComponent<Recorder>();
    });
    t.engine.Frame(0.02);  // exactly one fixed step
    t.engine.Frame(0.02);
    gTrace = nullptr;
    // Frame 1: input, start (before the first fixed step), fixed, physics, update, late...
    ASSERT_EQ(trace.size(), 14u);
    // Both frames leave seven entries, though not the same ones: "start" appears only in the first
    // and "routine" only in the second, which makes 14 and puts the cut at 7.
    std::vector<std::string> first(trace.begin(), trace.begin() + 7);
    std::vector<std::string> second(trace.begin() + 7, trace.end());
    EXPECT_EQ(first, (std::vector<std::string>{"input", "start", "fixed", "physics", "update", "late", "late-system"}));
    EXPECT_EQ(second, (std::vector<std::string>{"input", "fixed", "physics", "update", "routine", "late", "late-system"}));
}

TEST(FrameOrder, FixedStepsFollowScaledTime) {
    std::vector<std::string> trace;
    gTrace = &trace;
    TestEngine t;
    t.Load("steps", [](Scene& s) { s.System<StepProbe>(); });
    t.Frames(60);  // one second at 1/60: fifty steps of 0.02
    gTrace = nullptr;
    // At 60 frames for 50 steps at least ten frames run no step at all, so this holds only if the
    // time left over is carried from frame to frame.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "physics"), 50);
}

// A huge time scale or a long stall runs a few steps and drops the rest: the frame ends,
// and no debt of steps is paid back once the time scale is normal again.
TEST(FrameOrder, AFrameRunsAtMostAFewFixedSteps) {
    std::vector<std::string> trace;
    gTrace = &trace;
    TestEngine t;
    t.Load("cap", [](Scene& s) { s.System<StepProbe>(); });
    const int cap = t.engine.time.maximumFixedSteps;
    // With a cap of one, the cases below could not tell a capped run of several steps from a frame
    // that simply does one.
    ASSERT_GT(cap, 1);
    // Each case asks for far more steps than the cap. A stall of 5 s at normal scale is 250 steps
    // of 0.02, and 50 times a third of a second is about 833. The scale of 1e300 gives a step
    // count that fits no integer type, so the limit has to be applied before any such conversion.
    struct Case {
        double timeScale, dt;
    } cases[] = {{1e300, 1.0 / 60}, {1e6, 1.0 / 60}, {1, 5.0}, {50, 1.0 / 3}};
    for (auto c : cases) {
        t.engine.time.timeScale = c.timeScale;
        trace.clear();
        t.engine.Frame(c.dt);
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "physics"), cap) << c.timeScale << " " << c.dt;
    }
    t.engine.time.timeScale = 1;
    trace.clear();
    // One ordinary second right after the overloads: a single step kept from them would push the
    // count above 50.
    t.Frames(60);
    gTrace = nullptr;
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "physics"), 50);
}

// Both -1 values mean "not yet": a resumedAt below zero says the wait is still running, and a
// lastDelta of 0 can only have come from an Update.
struct Waiter : Behaviour {
    double resumedAt = -1;
    int updates = 0;
    double lastDelta = -1;
    void Start() override { StartRoutine(W(), "W"); }
    void Update() override {
        ++updates;
        lastDelta = time().deltaTime;
    }
    Routine W() {
        co_await Wait(2.5);
        // Takes the scaled clock, the one the wait is measured by, so the value can be compared
        // directly with 2.5.
        resumedAt = time().time;
    }
};

TEST(Time, ScaleZeroFreezesWaitsAndPhysicsButNotUpdate) {
    std::vector<std::string> trace;
    gTrace = &trace;
    TestEngine t;
    Waiter* w = nullptr;
    t.Load("freeze", [&](Scene& s) {
        s.System<StepProbe>();
        w = s.CreateObject("w")->AddComponent<Waiter>();
    });
    t.Seconds(1);
    t.engine.time.timeScale = 0;
    trace.clear();
    // Taken after the scale is set to zero, so the difference counts frozen frames only: 10 s at
    // 60 frames a second is 600.
    int updatesBefore = w->updates;
    t.Seconds(10);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "physics"), 0);
    EXPECT_LT(w->resumedAt, 0) << "a wait ran out while time was stopped";
    EXPECT_EQ(w->updates, updatesBefore + 600);
    EXPECT_EQ(w->lastDelta, 0.0);
    t.engine.time.timeScale = 1;
    // Scaled time is now 1 + 1.4 = 2.4, just short of the wait; the next 0.2 brings it to 2.6 and
    // past the end. The ten frozen seconds add nothing.
    t.Seconds(1.4);
    EXPECT_LT(w->resumedAt, 0);
    t.Seconds(0.2);
    EXPECT_GE(w->resumedAt, 2.5);
    // Allows two frames of lateness: the wait begins in the first frame rather than at time zero,
    // and it can end only on a frame.
    EXPECT_LT(w->resumedAt, 2.5 + 1.0 / 30);
    gTrace = nullptr;
}

// A hundred waits of 0.1 take at least ten seconds, far longer than the tests run it, so a routine
// missing from the scheduler was stopped and did not just finish.
struct Counter : Behaviour {
    int ticks = 0;
    bool finished = false;
    void Start() override { StartRoutine(Count(), "Count"); }
    Routine Count() {
        for (int i = 0; i < 100; ++i) {
            co_await Wait(0.1);
            ++ticks;
        }
        finished = true;
    }
};

TEST(Routines, LifetimeFollowsTheObjectNotTheBehaviour) {
    TestEngine t;
    Counter *disabled = nullptr, *deactivated = nullptr, *child = nullptr;
    GameObject *hidden = nullptr, *parent = nullptr;
    t.Load("life", [&](Scene& s) {
        disabled = s.CreateObject("a")->AddComponent<Counter>();
        hidden = s.CreateObject("b");
        deactivated = hidden->AddComponent<Counter>();
        parent = s.CreateObject("p");
        child = s.CreateObject("c", parent)->AddComponent<Counter>();
    });
    // Two frames let Start launch the routines, yet at about 0.033 s they are too short for a
    // first tick. The zeros expected below therefore mean that nothing ran after the objects were
    // switched off.
    t.Frames(2);
    disabled->enabled = false;
    hidden->SetActive(false);
    parent->SetActive(false);
    t.Seconds(1);
    // Ten waits fit in a second; nine are asked for because each can end only on a frame and may
    // run slightly over.
    EXPECT_GE(disabled->ticks, 9) << "a disabled behaviour's routine keeps running";
    EXPECT_EQ(deactivated->ticks, 0) << "a deactivated object's routine stops";
    EXPECT_EQ(child->ticks, 0) << "deactivating a parent stops the children's routines";
    hidden->SetActive(true);
    t.Seconds(1);
    EXPECT_EQ(deactivated->ticks, 0) << "a stopped routine does not come back with the object";
    // The one left belongs to the disabled behaviour. The routines of the hidden object and of the
    // parent's child are gone from the scheduler, not merely paused.
    EXPECT_EQ(t.engine.scene()->scheduler().Count(), 1u);
}

TEST(Routines, SceneChangeKillsThemAndDestroyStopsThem) {
    TestEngine t;
    Counter* c = nullptr;
    GameObject* doomed = nullptr;
    t.Load("one", [&](Scene& s) {
        s.CreateObject("x")->AddComponent<Counter>();
        doomed = s.CreateObject("d");
        c = doomed->AddComponent<Counter>();
    });
    t.Frames(2);
    // Checked first so that the later drop to one shows the destroyed object's routine leaving,
    // and the drop to zero shows the scene change taking the other.
    EXPECT_EQ(t.engine.scene()->scheduler().Count(), 2u);
    t.engine.scene()->Destroy(doomed);
    t.Frames(1);
    EXPECT_EQ(t.engine.scene()->scheduler().Count(), 1u);
    t.engine.scenes.Register("two", [](Scene&) {});
    t.engine.scenes.LoadScene("two");
    t.Frames(1);
    ASSERT_EQ(t.engine.scene()->name(), "two");
    EXPECT_EQ(t.engine.scene()->scheduler().Count(), 0u);
}

// The routine is stopped while its own body is still executing, so the scheduler must not free it
// under the running code. It runs on to its next co_await and is never resumed from there, which
// leaves `after` false.
struct SelfHider : Behaviour {
    bool after = false;
    void Start() override { StartRoutine(R(), "R"); }
    Routine R() {
        co_await Wait(0.1);
        gameObject->SetActive(false);  // stops this very routine
        co_await NextFrame();
        after = true;
    }
};

// Throws after a wait, so the exception comes out of the scheduler's tick and not out of the
// StartRoutine call in Start.
struct Thrower : Behaviour {
    void Start() override { StartRoutine(R(), "R"); }
    Routine R() {
        co_await NextFrame();
        throw std::runtime_error("boom");
    }
};

TEST(Routines, StoppingItselfAndThrowingAreSafe) {
    TestEngine t;
    SelfHider* h = nullptr;
    std::vector<std::string> logs;
    // The sink holds a reference to the local vector, so the old one is put back before the
    // checks, where a failed ASSERT would leave the test early.
    auto old = SetLogSink([&](LogLevel, const std::string& m) { logs.push_back(m); });
    t.Load("safe", [&](Scene& s) {
        h = s.CreateObject("h")->AddComponent<SelfHider>();
        s.CreateObject("t")->AddComponent<Thrower>();
    });
    t.Seconds(1);
    SetLogSink(old);
    EXPECT_FALSE(h->after);
    EXPECT_EQ(t.engine.scene()->scheduler().Count(), 0u);
    // One message for one throw: the failed routine is dropped after it is logged, and stopping
    // SelfHider's routine logs nothing.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_NE(logs[0].find("boom"), std::string::npos);
}

// Routines that are over in their first step, as a story routine that finds its work
// already done: started from Start, from Update and from inside another routine (within
// the scheduler's tick), each is gone at once and its id says so.
struct QuickStarter : Behaviour {
    // Filled in the order things run: Start adds two, Update in the same frame adds the third, and
    // Outer adds the fourth when it resumes a frame later. The test reads them by that position.
    std::vector<unsigned> ids;
    int ran = 0;
    bool fromUpdate = false;
    void Start() override {
        ids.push_back(StartRoutine(Done(), "DoneFromStart"));
        ids.push_back(StartRoutine(Outer(), "Outer"));
    }
    void Update() override {
        // Without this guard each frame would start another Done, and both the count of three and
        // the positions in ids would be off.
        if (fromUpdate) return;
        fromUpdate = true;
        ids.push_back(StartRoutine(Done(), "DoneFromUpdate"));
    }
    Routine Done() {
        ++ran;
        co_return;
    }
    Routine Outer() {
        co_await NextFrame();
        ids.push_back(StartRoutine(Done(), "DoneFromRoutine"));
    }
};

TEST(Routines, OneThatEndsInItsFirstStepIsGoneAtOnce) {
    TestEngine t;
    QuickStarter* q = nullptr;
    t.Load("quick", [&](Scene& s) { q = s.CreateObject("q")->AddComponent<QuickStarter>(); });
    t.Frames(3);
    EXPECT_EQ(q->ran, 3);
    ASSERT_EQ(q->ids.size(), 4u);
    // StartRoutine runs the body up to its first wait before it returns, so a routine that ends
    // there has no id to hand back and gives 0.
    EXPECT_EQ(q->ids[0], 0u) << "ended in Start";
    EXPECT_NE(q->ids[1], 0u) << "the routine that waits keeps its id";
    EXPECT_EQ(q->ids[2], 0u) << "ended in Update";
    EXPECT_EQ(q->ids[3], 0u) << "ended inside another routine";
    EXPECT_EQ(t.engine.scene()->scheduler().Count(), 0u);
}

// The count is static because the object of a failed build cannot be reached afterwards; tests set
// it to zero before they use it.
struct Woken : Behaviour {
    static int awoken;
    void Awake() override { ++awoken; }
};
int Woken::awoken = 0;

// A builder that throws leaves no scene behind, half-made and running; one that asks to be
// built again (its input turned out unusable) is built afresh, and only that build wakes.
TEST(Scenes, AFailedBuildLeavesNoSceneAndARebuildStartsAfresh) {
    TestEngine t;
    std::vector<std::string> logs;
    auto old = SetLogSink([&](LogLevel, const std::string& m) { logs.push_back(m); });
    t.engine.scenes.Register("broken", [](Scene& s) {
        s.CreateObject("half")->AddComponent<Woken>();
        // Thrown after an object with a behaviour exists, so there is something half-made to be
        // thrown away.
        throw std::bad_alloc();
    });
    Woken::awoken = 0;
    t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf("broken"));
    t.Frames(2);
    EXPECT_EQ(t.engine.scene(), nullptr);
    EXPECT_EQ(t.engine.scenes.buildFailure(), "std::bad_alloc");
    EXPECT_EQ(Woken::awoken, 0) << "nothing of the half-made scene runs";
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0], "building scene \"broken\" failed: std::bad_alloc");

    std::vector<int> attempts;
    t.engine.scenes.Register("again", [&](Scene& s) {
        // The attempt number is 0 on the first build and 1 on the rebuild. Since it is stored
        // before the size is tested, a size of 1 means the first build, which then asks for
        // another.
        attempts.push_back(t.engine.scenes.buildAttempt());
        s.CreateObject(attempts.size() == 1 ? "first" : "second")->AddComponent<Woken>();
        if (attempts.size() == 1) throw RebuildScene("the first input was faulty");
    });
    t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf("again"));
    SetLogSink(old);
    ASSERT_NE(t.engine.scene(), nullptr);
    EXPECT_EQ(t.engine.scenes.buildFailure(), "");
    EXPECT_EQ(attempts, (std::vector<int>{0, 1}));
    EXPECT_EQ(t.engine.scene()->Find("first"), nullptr);
    EXPECT_NE(t.engine.scene()->Find("second"), nullptr);
    // No frame has run since LoadNow, so the build, the rebuild and the waking all happen inside
    // that call.
    EXPECT_EQ(Woken::awoken, 1);
    EXPECT_EQ(t.engine.scenes.buildAttempt(), 0);
}

TEST(Scenes, AsyncLoadCompletesOnALaterFrameAndUnknownNamesAreIgnored) {
    TestEngine t;
    t.engine.scenes.Register("a", [](Scene&) {});
    t.engine.scenes.Register("b", [](Scene& s) { s.CreateObject("in-b"); });
    // Scenes are numbered in the order they are registered: "a" is 0 and "b" is 1.
    t.engine.scenes.LoadNow(0);
    auto op = t.engine.scenes.LoadSceneAsync("b");
    // The request takes two frames: after the first the old scene still runs and isDone is false,
    // after the second both change together. A plain LoadScene needs only one.
    t.Frames(1);
    EXPECT_EQ(t.engine.scene()->name(), "a");
    EXPECT_FALSE(op->isDone);
    t.Frames(1);
    EXPECT_EQ(t.engine.scene()->name(), "b");
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(t.engine.scene()->buildIndex(), 1);
    // Swallows whatever the two bad requests log, so the test's output stays quiet.
    auto old = SetLogSink([](LogLevel, const std::string&) {});
    t.engine.scenes.LoadScene("nowhere");
    t.engine.scenes.LoadScene(42);
    SetLogSink(old);
    t.Frames(2);
    EXPECT_EQ(t.engine.scene()->name(), "b");
    t.engine.scenes.LoadScene(0);
    t.Frames(1);
    EXPECT_EQ(t.engine.scene()->name(), "a");
}

struct Clicks : Behaviour {
    int a = 0, b = 0;
    void A() { ++a; }
    void B() { ++b; }
};

TEST(Ui, TheTopmostElementTakesTheTapAndHiddenButtonsDoNothing) {
    TestEngine t;
    Clicks* k = nullptr;
    Button *under = nullptr, *over = nullptr;
    GameObject* panel = nullptr;
    t.Load("ui", [&](Scene& s) {
        GameObject* c = s.CreateObject("canvas");
        c->AddComponent<Canvas>();
        k = c->AddComponent<Clicks>();
        // Places a 400 by 200 button x units to the right of its parent's centre.
        auto make = [&](const char* n, GameObject* parent, float x) {
            GameObject* g = s.CreateObject(n, parent);
            g->AddComponent<RectTransform>()->Place(0.5f, 0.5f, x, 0, 400, 200);
            g->AddComponent<Image>();
            return g->AddComponent<Button>();
        };
        under = make("under", c, 0);
        under->Bind(k, &Clicks::A);
        panel = s.CreateObject("panel", c);
        panel->AddComponent<RectTransform>()->Stretch();
        // Offset by 100, this button covers -100 to 300 across the centre while the first covers
        // -200 to 200, so a tap at 0 hits both and the order of drawing decides.
        over = make("over", panel, 100);
        over->Bind(k, &Clicks::B);
    });
    auto& ui = t.engine.scene()->System<UISystem>();
    glm::vec2 centre = ui.ScreenCenterOf(*under->gameObject);
    EXPECT_NEAR(centre.x, 640, 0.5);
    EXPECT_NEAR(centre.y, 360, 0.5);
    // Press and release go into separate frames under the same pointer id, 3, which ties them
    // together as one tap. Separate points allow a release away from the press.
    auto tap = [&](glm::vec2 p, glm::vec2 release) {
        t.engine.input.pointerEvents.push_back({3, PointerPhase::Down, p});
        t.Frames(1);
        t.engine.input.pointerEvents.push_back({3, PointerPhase::Up, release});
        t.Frames(1);
    };
    tap(centre, centre);
    EXPECT_EQ(k->b, 1) << "the later element is on top";
    EXPECT_EQ(k->a, 0);
    panel->SetActive(false);
    tap(centre, centre);
    EXPECT_EQ(k->a, 1);
    // The button reaches 200 to either side of its centre, so a release 500 to the right is well
    // outside it.
    tap(centre, centre + glm::vec2(500, 0));
    EXPECT_EQ(k->a, 1) << "released outside the button: no click";
    under->interactable = false;
    tap(centre, centre);
    EXPECT_EQ(k->a, 1);
}

}  // namespace
}  // namespace nl
