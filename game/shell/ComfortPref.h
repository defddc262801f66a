#pragma once
// The comfort and accessibility options, each under a key of its own, each defaulting to
// the game as it plays without them:
//   "subtitlesize"   0 small, 1 medium (the usual size), 2 large
//   "subtitleback"   opacity of the plate behind the subtitles, percent (60)
//   "invertlook"     1: dragging (mouse, right stick) up looks down
//   "touchsize"      0 small, 1 medium (the usual size), 2 large touch controls
//   "touchalpha"     opacity of the touch controls, percent (100)
//   "lefthanded"     1: the stick on the right, the action and weapon buttons on the left
//   "reduceflash"    1: glitches, electrical flashes, lamp bursts, muzzle flashes and the
//                    damage tint drawn softer and slower
//   "fastcutscenes"  1: holding the action button plays a cut scene seen before fast
//   "objectiveline"  1: the hint's objective on a line under the health
// and, per cut scene, "seen_<name>" once it has played to its end.
//
// A stored value out of range (or damaged) takes the default, with one log line when the
// panel's store loads it. The options are preferences, not progress: New Game keeps them.
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "game/progress/StoreField.h"

namespace nl {

class Settings;

struct ComfortValues {
    int subtitleSize = 1;
    int subtitleBacking = 60;
    int invertLook = 0;
    int touchSize = 1;
    int touchOpacity = 100;
    int leftHanded = 0;
    int reduceFlashing = 0;
    int fastCutScenes = 0;
    int objectiveLine = 0;

    // The stored options, each out-of-range value read as its default (quietly: the
    // panel's store says so once when it loads).
    static ComfortValues Read(const Settings& settings);

    bool operator==(const ComfortValues&) const = default;
};

class ComfortPref : public Behaviour {
public:
    ComfortValues values;

    static constexpr int kBackingStep = 20;
    static constexpr int kOpacityStep = 20;
    static constexpr int kOpacityBottom = 20;  // never fully invisible controls

    // The field table: key, member, default, what New Game does (nothing) and the range.
    static const StoreField<ComfortValues> kFields[9];

    void Start() override;

    // Sets an option (held to its range) and stores it at once.
    void Set(int ComfortValues::*member, int value);
    void Step(int ComfortValues::*member, int by) { Set(member, values.*member + by); }

    // A cut scene played to its end ("seen_<name>"), and marking it so.
    static std::string SeenKey(std::string_view cutScene) { return "seen_" + std::string(cutScene); }
    static bool Seen(const Settings& settings, std::string_view cutScene);
    static void MarkSeen(Settings& settings, std::string_view cutScene);
};

}  // namespace nl
