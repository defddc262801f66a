#pragma once
// Fonts through FreeType, with fallback over faces: each code point is drawn by the first
// face of the chain that has a glyph for it. The system chain is DejaVu Sans (Latin,
// Turkish, Cyrillic, Greek) and then Droid Sans Fallback (Chinese); bold uses DejaVu Sans
// Bold and an emboldened Droid Sans Fallback. A face whose file is missing is logged and
// left out; with no face at all every lookup fails and text is skipped.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/GlyphSource.h"

namespace nl {

struct FontFile {
    std::string path;
    bool syntheticBold = false;  // embolden outlines (a face with no bold of its own)
};

struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  // offset of the bitmap from the pen on the baseline (top: up)
    float advance = 0;
    std::vector<uint8_t> coverage;  // width * height, 0..255
};

class FontLibrary : public GlyphSource {
public:
    // Fallback chains for regular and bold text, in order of preference.
    FontLibrary(std::vector<FontFile> regular, std::vector<FontFile> bold);
    ~FontLibrary() override;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // DejaVu Sans then Droid Sans Fallback, found in the usual Debian places or through
    // fontconfig.
    static std::unique_ptr<FontLibrary> CreateSystem();
    // Where a family's file is: the first existing path of `known`, else fontconfig's
    // match when its family name is the one asked for; "" when neither has it.
    static std::string FindFont(const std::string& family, const std::vector<std::string>& known);

    bool hasFonts() const { return !regular_.empty(); }
    int faceCount(bool bold) const { return int((bold && !bold_.empty() ? bold_ : regular_).size()); }
    std::string faceName(int face, bool bold) const;

    GlyphRef Lookup(char32_t codepoint, bool bold) override;
    float Advance(GlyphRef glyph, bool bold, int pixelSize) override;
    LineMetrics Line(int pixelSize) override;
    // The rendered glyph (cached until ClearCache).
    const GlyphBitmap* Glyph(GlyphRef glyph, bool bold, int pixelSize);
    void ClearCache() { glyphs_.clear(); }
    size_t cachedGlyphs() const { return glyphs_.size(); }

private:
    struct Face;
    std::vector<std::unique_ptr<Face>> Open(const std::vector<FontFile>& files);
    std::vector<std::unique_ptr<Face>>& Chain(bool bold) { return bold && !bold_.empty() ? bold_ : regular_; }
    const GlyphBitmap* Load(GlyphRef glyph, bool bold, int pixelSize);

    void* library_ = nullptr;  // FT_Library
    std::vector<std::unique_ptr<Face>> regular_, bold_;
    std::unordered_map<uint64_t, GlyphRef> lookups_;
    std::unordered_map<uint64_t, GlyphBitmap> glyphs_;
};

}  // namespace nl
