// The play-script parser: any text is refused with its line or read.
#include <cstdint>
#include <string>

#include "app/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nl::PlayScript script;
    std::string error;
    script.Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz", &error);
    return 0;
}
