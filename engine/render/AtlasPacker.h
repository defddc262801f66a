#pragma once
// Places rectangles (glyph bitmaps) in a square texture on shelves: rows as tall as the
// tallest rectangle they took. Nothing is freed one by one; when a rectangle no longer
// fits the owner clears the whole atlas and starts again.
#include <optional>

#include <glm/glm.hpp>

namespace nl {

class AtlasPacker {
public:
    explicit AtlasPacker(int size, int padding = 1) : size_(size), padding_(padding) {}
    // Top-left corner of a free w x h area, or nothing when the atlas is full.
    std::optional<glm::ivec2> Insert(int w, int h);
    void Clear();
    int size() const { return size_; }

private:
    int size_, padding_;
    int shelfY_ = 0, shelfHeight_ = 0, cursorX_ = 0;
};

}  // namespace nl
