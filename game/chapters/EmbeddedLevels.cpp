/*
 * Linear searches over the built-in level table; an unknown name gives an empty view, and names
 * come back in table order.
 */
#include "game/chapters/EmbeddedLevels.h"

namespace nl {

std::string_view FindEmbeddedLevel(std::string_view name) {
    for (int i = 0; i < kEmbeddedLevelCount; ++i)
        if (name == kEmbeddedLevels[i].name) return kEmbeddedLevels[i].text;
    return {};
}

std::vector<std::string_view> EmbeddedLevelNames() {
    std::vector<std::string_view> names;
    for (int i = 0; i < kEmbeddedLevelCount; ++i) names.push_back(kEmbeddedLevels[i].name);
    return names;
}

}  // namespace nl
