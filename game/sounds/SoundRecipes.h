#pragma once
// The game's sounds: every clip the chapters ask Clips::Get for by name.
#include <span>

#include "engine/audio/ClipSynth.h"

namespace nl {

class SoundRecipes {
public:
    static std::span<const ClipSynth::Recipe> All();
    // Hands the table to the engine's ClipSynth; done when the game registers its scenes.
    static void Install();
};

}  // namespace nl
