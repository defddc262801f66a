/*
 * Say sets the text through DilNumber, then both entry points start the same routine on the
 * speaker, which waits and empties the line.
 */
#include "game/shell/SubtitleLine.h"

#include "engine/core/Behaviour.h"
#include "engine/ui/Graphic.h"
#include "game/shell/DilNumber.h"

namespace nl::SubtitleLine {
namespace {

Routine ClearIE(Text* line, double hold) {
    co_await Wait(hold);
    if (line) line->text.clear();
}

}  // namespace

void Say(Behaviour& speaker, Text* line, const DilNumber* dns, const Msg& msg, double hold) {
    // Without dns the old text stays, yet it is still cleared.
    if (dns) dns->Apply(line, msg);
    ClearAfter(speaker, line, hold);
}

void ClearAfter(Behaviour& speaker, Text* line, double hold) { speaker.StartRoutine(ClearIE(line, hold), "SubtitleClearIE"); }

}  // namespace nl::SubtitleLine
