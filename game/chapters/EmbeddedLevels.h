#pragma once
// The chapters' level texts, built into the binary from game/chapters/<folder>/level.txt.
#include <string_view>
#include <vector>

namespace nl {

struct EmbeddedLevel {
    const char* name;  // the chapter's folder, e.g. "home"
    std::string_view text;
};

extern const EmbeddedLevel kEmbeddedLevels[];
extern const int kEmbeddedLevelCount;

// The text of the named level; empty when there is none.
std::string_view FindEmbeddedLevel(std::string_view name);
std::vector<std::string_view> EmbeddedLevelNames();

}  // namespace nl
