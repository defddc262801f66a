#pragma once
// Lays a label's text out in its rectangle: lines broken at spaces, after hyphens and
// between Chinese characters (never at a no-break space, never before closing
// punctuation), overlong words split, explicit "\n" honoured, then each line aligned.
// Positions are pixels from the rectangle's top-left corner.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GlyphSource.h"
#include "engine/ui/Graphic.h"

namespace nl {

struct PlacedGlyph {
    GlyphRef glyph;
    char32_t codepoint = 0;
    glm::vec2 pen{0.0f};  // pen position on the baseline
};

struct TextLine {
    size_t first = 0, count = 0;  // range in glyphs
    float width = 0;              // without trailing spaces
    float baseline = 0;
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    glm::vec2 size{0.0f};  // widest line, total height
    bool splitWord = false;  // a word too long for a line was split inside
};

struct TextStyle {
    int pixelSize = 16;
    bool bold = false;
    bool wrap = true;
    TextAlign alignment = TextAlign::UpperLeft;
};

// Whether a line may break between two neighbouring characters.
bool CanBreakBetween(char32_t before, char32_t after);

TextBlock LayoutText(std::u32string_view text, const TextStyle& style, glm::vec2 box, GlyphSource& fonts);

// A line that holds only one short word (one or two letters, or one Chinese character),
// given by its drawn characters.
bool IsLoneLine(std::u32string_view glyphs);
// Whether the text's last line, after others, is such a line (the layout avoids it where
// the line before can spare a word).
bool EndsWithLoneLine(const TextBlock& block);

// Whether the laid-out text stays inside the box.
bool FitsBox(const TextBlock& block, glm::vec2 box);

// Lays the text out at the style's size or, if that overflows the box or splits a word, at
// the largest smaller size down to minPixelSize that fits whole (the smallest when none does). The size used
// goes to *usedPixelSize.
TextBlock LayoutTextToFit(std::u32string_view text, const TextStyle& style, glm::vec2 box, int minPixelSize,
                          GlyphSource& fonts, int* usedPixelSize = nullptr);

}  // namespace nl
