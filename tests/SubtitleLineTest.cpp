// The shared subtitle line: a line in the chosen language that clears itself after its
// hold, its timer going on while the speaker is disabled and ending when the speaker's
// object is switched off.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/shell/DilNumber.h"
#include "game/shell/SubtitleLine.h"
#include "game/text/Msg.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

using test::TestEngine;

// Seven different strings in the order of Lang, so kLine[Lang::English] is the first, and a line
// shown in the wrong language can't pass for the right one.
constexpr Msg kLine{{"The door is locked", "Kapı kilitli", "Дверь заперта", "La puerta está cerrada",
                     "Die Tür ist zu", "La porte est fermée", "门锁着"}};

// Adds nothing to Behaviour: the tests only need something to speak for, whose enabled flag and
// object they can switch.
struct Speaker : Behaviour {};

// The label sits on an object of its own, so switching off the speaker's object leaves the label's
// object alone. Load runs the builder at once, which fills the three pointers before the
// constructor ends.
struct Stage {
    TestEngine t;
    Speaker* speaker = nullptr;
    DilNumber* dns = nullptr;
    Text* line = nullptr;
    Stage() {
        t.Load("subtitle", [&](Scene& s) {
            GameObject* o = s.CreateObject("Speaker");
            speaker = o->AddComponent<Speaker>();
            dns = o->AddComponent<DilNumber>();
            line = s.CreateObject("SubtitleText")->AddComponent<Text>();
        });
        t.Frames(1);
    }
};

TEST(SubtitleLine, ALineShowsInTheChosenLanguageForItsHoldThenClears) {
    struct Case {
        Lang lang;
        double hold;
    };
    // A different hold for each language, so a hold fixed at 5 s would fail the other two cases.
    for (Case c : {Case{Lang::English, 5}, Case{Lang::ruski, 6}, Case{Lang::Cince, 7}}) {
        Stage st;
        st.dns->Select(c.lang);
        SubtitleLine::Say(*st.speaker, st.line, st.dns, kLine, c.hold);
        EXPECT_EQ(st.line->text, kLine[c.lang]);
        // At 60 frames a second a 5 s hold is 300 frames: this stops at 294, and the 0.2 s below
        // goes on to 306.
        st.t.Seconds(c.hold - 0.1);
        EXPECT_EQ(st.line->text, kLine[c.lang]) << "still up just before its " << c.hold << " s";
        st.t.Seconds(0.2);
        EXPECT_EQ(st.line->text, "") << "gone just after its " << c.hold << " s";
    }
}

TEST(SubtitleLine, WithNoLanguageTheTextStaysAndIsStillCleared) {
    Stage st;
    // English is what a new DilNumber has chosen, so clearing it leaves no language.
    st.dns->English = 0;
    st.line->text = ".....";
    SubtitleLine::Say(*st.speaker, st.line, st.dns, kLine, 5);
    EXPECT_EQ(st.line->text, ".....");
    st.t.Seconds(5.1);
    EXPECT_EQ(st.line->text, "");
    // No language component and no line at all: nothing happens, nothing breaks.
    SubtitleLine::Say(*st.speaker, nullptr, nullptr, kLine, 1);
    // Runs past the 1 s hold, so a clear that came due would also meet the null line.
    st.t.Seconds(1.1);
}

TEST(SubtitleLine, TheTimerRunsOnWhileTheSpeakerIsDisabledAndEndsWithItsObject) {
    Stage st;
    SubtitleLine::Say(*st.speaker, st.line, st.dns, kLine, 5);
    st.speaker->enabled = false;
    st.t.Seconds(5.1);
    EXPECT_EQ(st.line->text, "") << "a disabled speaker's line still clears";

    // Enabled again, so that the object being switched off is the only difference from the first
    // half.
    st.speaker->enabled = true;
    SubtitleLine::Say(*st.speaker, st.line, st.dns, kLine, 5);
    st.speaker->gameObject->SetActive(false);
    st.t.Seconds(5.1);
    EXPECT_EQ(st.line->text, kLine[Lang::English]) << "a speaker switched off takes its timer with it";
}

}  // namespace
}  // namespace nl
