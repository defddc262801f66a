/*
 * Fills the current shelf from left to right and opens the next below it when a row is full.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>

namespace nl {

std::optional<glm::ivec2> AtlasPacker::Insert(int w, int h) {
    // With size 64 and padding 1, a 31 wide glyph takes 32, so two fill a shelf exactly.
    const int pw = w + padding_, ph = h + padding_;
    if (pw > size_ || ph > size_) return std::nullopt;
    if (cursorX_ + pw > size_) {
        shelfY_ += shelfHeight_;
        shelfHeight_ = 0;
        cursorX_ = 0;
    }
    if (shelfY_ + ph > size_) return std::nullopt;
    glm::ivec2 at(cursorX_, shelfY_);
    cursorX_ += pw;
    shelfHeight_ = std::max(shelfHeight_, ph);
    return at;
}

void AtlasPacker::Clear() { shelfY_ = shelfHeight_ = cursorX_ = 0; }

}  // namespace nl
