// The level parser: any text is refused with a message or read.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/chapters/LevelData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nl::LevelData level;
    std::string error;
    nl::ParseLevel(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz", &level, &error);
    return 0;
}
