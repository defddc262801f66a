#pragma once
// What text layout needs to know about fonts: which face draws a code point, how far a
// glyph advances and how tall a line is, at a pixel size.
#include <cstdint>

namespace nl {

struct GlyphRef {
    int face = -1;        // index into the font chain; -1: nothing can draw it
    uint32_t glyph = 0;   // glyph index in that face (0 is the face's missing-glyph box)
    bool operator==(const GlyphRef&) const = default;
};

struct LineMetrics {
    float ascender = 0;   // pixels above the baseline
    float descender = 0;  // pixels below the baseline (positive)
    float lineHeight = 0; // baseline to baseline
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    virtual GlyphRef Lookup(char32_t codepoint, bool bold) = 0;
    virtual float Advance(GlyphRef glyph, bool bold, int pixelSize) = 0;
    virtual LineMetrics Line(int pixelSize) = 0;
};

}  // namespace nl
