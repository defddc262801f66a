/*
 * Adds up frame time and writes start plus total to the label as a clock reading.
 */
#include "game/prefabs/TapeCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Graphic.h"

namespace nl {

std::string TapeCounter::Format(double seconds) {
    const long s = long(std::floor(std::max(0.0, seconds)));
    char buf[32];
    // 787 seconds gives 0, 13 and 7; hours wrap to 00 at 100.
    std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld  SP", (s / 3600) % 100, (s / 60) % 60, s % 60);
    return buf;
}

void TapeCounter::Update() {
    elapsed_ += time().deltaTime;
    if (label) label->text = Format(startSeconds + elapsed_);
}

}  // namespace nl
