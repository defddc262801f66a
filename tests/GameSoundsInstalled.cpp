// Every test runs with the game's sound recipes installed, as the game has them once it
// registers its scenes: harnesses that build prefabs alone get the same clips.
#include "game/sounds/SoundRecipes.h"

namespace {
const bool kInstalled = (nl::SoundRecipes::Install(), true);
}  // namespace
