#pragma once
// Small data folders for the tests of saved progress.
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Settings.h"

namespace nl::test {

inline std::string Slurp(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Two generations in `dir`: the previous holds h 0 and ab 1, the current one bb 1 as well.
inline void TwoGenerations(const std::string& dir) {
    Settings s;
    s.Open(dir);
    s.SetInt("h", 0);
    s.SetInt("ab", 1);
    s.Flush();
    s.SetInt("bb", 1);
    s.Flush();
}

// What a generation on disk holds under `key`, read as the store reads it (-2: unreadable).
inline int StoredIn(const std::string& file, const char* key) {
    Settings s;
    return s.Deserialize(Slurp(file), nullptr) ? s.GetInt(key, -1) : -2;
}

}  // namespace nl::test
