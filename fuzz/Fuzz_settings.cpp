// The stored-settings loader: any bytes are refused or loaded, and what loads writes back
// to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (nl::SetLogSink([](nl::LogLevel, const std::string&) {}), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    nl::Settings s;
    std::string reason;
    if (!s.Deserialize(text, &reason)) return 0;
    const std::string again = s.Serialize();
    nl::Settings r;
    if (!r.Deserialize(again, &reason) || r.Serialize() != again) std::abort();  // what it writes it must read
    return 0;
}
