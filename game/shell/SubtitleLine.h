#pragma once
// The HUD's subtitle line as the story speaks through it: a line shown in the chosen
// language (with no language chosen the text stays as it is) that clears `hold` seconds
// later. The clearing runs on the speaking behaviour, so it goes on while the speaker is
// disabled and ends with it. Every line has its own timer: an earlier line's timer clears
// whatever the line shows by then, as the chapters' remarks have always done.
#include "engine/core/Routine.h"

namespace nl {

class Behaviour;
class DilNumber;
class Text;
struct Msg;

namespace SubtitleLine {

// Shows `msg` on `line` in the chosen language and clears the line `hold` seconds later.
void Say(Behaviour& speaker, Text* line, const DilNumber* dns, const Msg& msg, double hold);

// Clears `line` `hold` seconds from now: for a line the speaker put there itself.
void ClearAfter(Behaviour& speaker, Text* line, double hold);

}  // namespace SubtitleLine
}  // namespace nl
