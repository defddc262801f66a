// The keypads of the yard, Block A and the basement, aimed at key by key from a grid of
// standing spots before each: from every spot where any key answers, every key can be
// aimed at through the crosshair and answers as itself, its own button alone showing.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/CharacterMover.h"
#include "game/chapters/exitor/Exitor.h"
#include "game/chapters/exitor/ExitorKeypadAim.h"
#include "game/player/CharacterControl.h"
#include "game/puzzles/BasementPassword.h"
#include "game/puzzles/PadlockPassword.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

struct Key {
    std::string aimAt;    // the key as the player sees it
    std::string button;   // the one button it shows
    int flag;             // which of the keypad's per-key flags it sets (-1: none)
};

struct Keypad {
    const char* scene;
    std::vector<std::pair<const char*, int>> stored;  // settings before the scene starts
    const char* middle;   // the keypad's middle
    glm::vec3 out;        // local direction from the keypad towards where the player stands
    std::vector<Key> keys;
    std::vector<std::string> buttons;                              // every button the keypad shows
    std::function<void(test::GameHarness&)> ready;                 // brings the keypad into use
    std::function<std::vector<bool>(test::GameHarness&)> flags;    // the per-key flags now
};

// A wall keypad whose code is `code`: its code keys show their own buttons, the others the
// wrong-key button and a flag each (in the order 1..9, then 0), red and green their own.
Keypad WallKeypad(const char* scene, std::array<int, 3> code) {
    Keypad k{scene, {}, "PasswordKeypad", {0, 0, -1}, {}, {}, nullptr, nullptr};
    auto inCode = [&](int d) { return std::find(code.begin(), code.end(), d) != code.end(); };
    for (int d : code) k.buttons.push_back("Keypad" + std::to_string(d) + "Hand");
    for (const char* b : {"KeypadWrongHand", "KeypadRedHand", "KeypadGreenHand"}) k.buttons.push_back(b);
    int wrong = 0;
    for (int d : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
        const std::string cap = "PasswordKeypad/Keypad/Key" + std::to_string(d) + "/Cap";
        if (inCode(d)) k.keys.push_back({cap, "Keypad" + std::to_string(d) + "Hand", -1});
        else k.keys.push_back({cap, "KeypadWrongHand", wrong++});
    }
    k.keys.push_back({"PasswordKeypad/Keypad/KeyRed/Cap", "KeypadRedHand", -1});
    k.keys.push_back({"PasswordKeypad/Keypad/KeyGreen/Cap", "KeypadGreenHand", -1});
    return k;
}

Keypad Yard() {
    Keypad k = WallKeypad("2SchoolExitor", {4, 8, 6});
    k.flags = [](test::GameHarness& g) {
        auto* aim = g.Get<ExitorKeypadAim>("KeypadAim");
        Exitor* e = aim ? aim->es : nullptr;
        if (!e) return std::vector<bool>{};
        return std::vector<bool>{e->w1, e->w2, e->w3, e->w5, e->w7, e->w9, e->w0};
    };
    return k;
}

Keypad BlockA() {
    Keypad k = WallKeypad("3SchoolAblock", {3, 5, 7});
    // As Carl leaves it once he has told the code.
    k.ready = [](test::GameHarness& g) {
        PadlockPassword* p = g.Get<PadlockPassword>("KeypadAim");
        ASSERT_NE(p, nullptr);
        p->Keypad->SetActive(true);
        p->Keypadnull->SetActive(false);
    };
    k.flags = [](test::GameHarness& g) {
        PadlockPassword* p = g.Get<PadlockPassword>("KeypadAim");
        if (!p) return std::vector<bool>{};
        return std::vector<bool>{p->w1, p->w2, p->w4, p->w6, p->w8, p->w9, p->w0};
    };
    return k;
}

Keypad Basement() {
    Keypad k{"5Basement", {}, "Computer/KeysMiddle", {0, 0, 1},
             {{"Computer/Key1", "PasswordButtonHand", 0}, {"Computer/Key2", "PasswordButtonHand", 1},
              {"Computer/Key3", "PasswordButtonHand", 2}, {"Computer/Key0", "PasswordButtonHand", 3},
              {"Computer/KeyRed", "PasswordButtonHand", 4}, {"Computer/KeyGreen", "PasswordButtonHand", 5}},
             {"PasswordButtonHand", "cabinKeyHand"}, nullptr, nullptr};
    k.flags = [](test::GameHarness& g) {
        auto* p = g.Get<BasementPassword>("BasementKeypadAim");
        if (!p) return std::vector<bool>{};
        return std::vector<bool>{p->BirBool, p->IkiBool, p->UCBool, p->SifirBool, p->RedBool, p->GreenBool};
    };
    return k;
}

struct KeypadAiming : ::testing::TestWithParam<Keypad (*)()> {};

// Puts the player's feet on the walkable ground at `feet`; false where there is none.
bool StandAt(test::GameHarness& g, glm::vec3 feet) {
    auto* cc = g.driver().Player();
    if (!cc) return false;
    auto* mover = cc->gameObject->GetComponent<CharacterMover>();
    glm::vec3 spot;
    if (!mover || !g.scene().System<NavSystem>().SamplePosition(feet, spot, 1.5f)) return false;
    if (glm::length(glm::vec2(spot.x - feet.x, spot.z - feet.z)) > 0.1f || std::fabs(spot.y - feet.y) > 0.6f) return false;
    cc->gameObject->transform.localPosition = spot + glm::vec3(0.0f, mover->height * 0.5f - mover->center.y, 0.0f);
    g.Frames(2);
    return true;
}

TEST_P(KeypadAiming, EveryKeyAnswersAsItselfFromEverySpotThatReachesIt) {
    const Keypad pad = GetParam()();
    test::GameHarness g;
    for (auto [key, value] : pad.stored) g.settings().SetInt(key, value);
    g.Start(pad.scene);
    g.Run(8.5);
    if (g.Shown("ClicktoContineButton")) ASSERT_TRUE(g.Press("ClicktoContineButton"));
    g.Run(1);
    if (pad.ready) pad.ready(g);
    g.Frames(2);
    GameObject* middle = g.Find(pad.middle);
    ASSERT_NE(middle, nullptr) << pad.middle;
    const glm::vec3 centre = middle->transform.position();
    glm::vec3 out = middle->transform.rotation() * pad.out;
    out = glm::normalize(glm::vec3(out.x, 0, out.z));
    const glm::vec3 side(out.z, 0, -out.x);
    // The floor before the keypad: where the nav mesh is near the foot of its wall.
    glm::vec3 floor;
    ASSERT_TRUE(g.scene().System<NavSystem>().SamplePosition(centre + out * 0.8f, floor, 2.5f));

    std::vector<std::string> faults;
    int answering = 0, stood = 0;
    bool frontAnswers = false;
    for (float ahead = 0.3f; ahead <= 1.61f; ahead += 0.2f) {
        for (float across = -0.9f; across <= 0.91f; across += 0.3f) {
            glm::vec3 feet = centre + out * ahead + side * across;
            feet.y = floor.y;
            if (!StandAt(g, feet)) continue;
            ++stood;
            const std::string where = "standing " + std::to_string(ahead) + " m out, " + std::to_string(across) + " m aside";
            std::vector<std::string> spotFaults;
            int answered = 0;
            for (size_t i = 0; i < pad.keys.size(); ++i) {
                const Key& key = pad.keys[i];
                std::string why = g.driver().Aim(key.aimAt);
                std::string fault;
                if (!why.empty()) {
                    fault = key.aimAt + ": " + why;
                } else {
                    for (const std::string& b : pad.buttons)
                        if (g.Shown(b) != (b == key.button))
                            fault += (fault.empty() ? key.aimAt + ": " : ", ") + b + (g.Shown(b) ? " shows" : " is hidden");
                    if (fault.empty() && pad.flags) {
                        std::vector<bool> f = pad.flags(g);
                        for (size_t j = 0; j < f.size(); ++j)
                            if (f[j] != (int(j) == key.flag)) fault = key.aimAt + ": answers with flag " + std::to_string(j);
                    }
                }
                if (fault.empty()) ++answered;
                else spotFaults.push_back(fault);
            }
            if (answered == 0) continue;  // out of the keypad's reach
            ++answering;
            if (std::fabs(across) < 0.01f && ahead > 0.45f && ahead < 0.75f) frontAnswers = true;
            for (const std::string& f : spotFaults) faults.push_back(where + ": " + f);
        }
    }
    EXPECT_TRUE(frontAnswers) << "standing right before " << pad.scene << "'s keypad, its keys answer";
    EXPECT_GE(answering, 4) << "of " << stood << " spots stood on; the keypad at " << centre.x << " " << centre.y << " "
                            << centre.z << ", the floor at " << floor.y;
    std::string all;
    for (size_t i = 0; i < faults.size() && i < 12; ++i) all += "\n  " + faults[i];
    EXPECT_TRUE(faults.empty()) << faults.size() << " keys fail at " << pad.scene << "'s keypad:" << all;
}

INSTANTIATE_TEST_SUITE_P(Keypads, KeypadAiming, ::testing::Values(&Yard, &BlockA, &Basement));

}  // namespace
}  // namespace nl
