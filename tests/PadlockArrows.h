#pragma once
// Presses a padlock close-up's arrow buttons as a finger would, one a frame: "U" up, "D"
// down, "L" left, "R" right (the chest's wheels and the upper floor's dials alike).
#include <string>

#include <gtest/gtest.h>

#include "tests/GameHarness.h"

namespace nl::test {

// `prefix` goes before the buttons' names where a scene names its chest's apart ("Chest").
inline testing::AssertionResult PressArrows(GameHarness& g, const std::string& arrows, const std::string& prefix = "") {
    for (char a : arrows) {
        const char* b = a == 'U' ? "PadlockUpButton" : a == 'D' ? "PadlockDownButton" : a == 'L' ? "PadlockLeftButton" : "PadlockRightButton";
        auto r = g.Press(prefix + b);
        if (!r) return r << " (" << a << " of " << arrows << ")";
        g.Frames(1);
    }
    return testing::AssertionSuccess();
}

}  // namespace nl::test
