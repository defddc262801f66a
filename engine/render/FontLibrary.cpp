/*
 * Turns code points into cached greyscale glyph bitmaps with FreeType. The constructor opens two
 * ordered chains of faces, Lookup picks the first face in a chain that has the character, and Load
 * renders that glyph at a pixel size and keeps the result. A GlyphRef holds an index into one
 * chain, so it must be passed on with the same bold flag it was looked up with. The pixel size is
 * state on the shared face, so Load and Line both set it first.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#ifndef NL_NO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H

#include "engine/core/Log.h"

namespace nl {

struct FontLibrary::Face {
    FT_Face face = nullptr;
    std::string path;
    bool syntheticBold = false;
    int sizeSet = -1;  // pixel size last set on the face
    ~Face() {
        if (face) FT_Done_Face(face);
    }
    // A failed call leaves sizeSet as it was, so the same size is tried again next time.
    bool SetSize(int px) {
        if (sizeSet == px) return true;
        if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(px)) != 0) return false;
        sizeSet = px;
        return true;
    }
};

namespace {
int ClampSize(int px) { return std::clamp(px, 1, 512); }
// Glyph 5 of face 1, bold, at 16 px packs to 0x0000000501800010. ClampSize keeps px at 512 or
// less, well below the bold bit at 23; the face has eight bits, so keys stay distinct for chains
// of up to 256 faces.
uint64_t GlyphKey(GlyphRef g, bool bold, int px) {
    return (uint64_t(g.glyph) << 32) | (uint64_t(g.face & 0xFF) << 24) | (uint64_t(bold) << 23) | uint64_t(px);
}
}  // namespace

// If FreeType fails to start, both chains stay empty: Load then returns null and Line falls back
// to estimates. An empty bold chain is not logged, because Chain uses the regular one instead.
FontLibrary::FontLibrary(std::vector<FontFile> regular, std::vector<FontFile> bold) {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        LogError("fonts: FreeType could not start; text is not drawn");
        return;
    }
    library_ = lib;
    regular_ = Open(regular);
    bold_ = Open(bold);
    if (regular_.empty()) LogError("fonts: no usable font file; text is not drawn");
}

FontLibrary::~FontLibrary() {
    // Faces must go before the library that owns them; left to member destruction, FT_Done_Face
    // would run after FT_Done_FreeType.
    regular_.clear();
    bold_.clear();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

std::vector<std::unique_ptr<FontLibrary::Face>> FontLibrary::Open(const std::vector<FontFile>& files) {
    std::vector<std::unique_ptr<Face>> out;
    for (const FontFile& f : files) {
        if (f.path.empty()) continue;
        std::error_code ec;
        // With the error_code overload, an unreadable path counts as missing instead of throwing.
        if (!std::filesystem::is_regular_file(f.path, ec)) {
            LogWarning("fonts: missing font file " + f.path + "; text it covers is not drawn");
            continue;
        }
        auto face = std::make_unique<Face>();
        if (FT_New_Face(static_cast<FT_Library>(library_), f.path.c_str(), 0, &face->face) != 0 || !face->face) {
            face->face = nullptr;
            LogWarning("fonts: can't read font file " + f.path + "; text it covers is not drawn");
            continue;
        }
        FT_Select_Charmap(face->face, FT_ENCODING_UNICODE);
        face->path = f.path;
        face->syntheticBold = f.syntheticBold;
        out.push_back(std::move(face));
    }
    return out;
}

std::string FontLibrary::FindFont(const std::string& family, const std::vector<std::string>& known) {
    std::error_code ec;
    for (const std::string& p : known)
        if (std::filesystem::is_regular_file(p, ec)) return p;
    std::string found;
#ifdef NL_NO_FONTCONFIG
    // No font service to ask (the browser): the fonts are packed at their known paths.
    (void)family;
    return found;
#else
    if (!FcInit()) return found;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str()));
    if (!pat) return found;
    // Both substitutions fill in the pattern and have to precede FcFontMatch.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &result)) {
        FcChar8* file = nullptr;
        FcChar8* fam = nullptr;
        // fontconfig always answers with something; take it only if it is that family.
        std::string wanted = family.substr(0, family.find(':'));
        // For "DejaVu Sans:bold" the name compared is "DejaVu Sans", ignoring case. The strings
        // belong to match, so the path is copied before FcPatternDestroy.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch &&
            strcasecmp(reinterpret_cast<const char*>(fam), wanted.c_str()) == 0)
            found = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return found;
#endif
}

std::unique_ptr<FontLibrary> FontLibrary::CreateSystem() {
    std::string sans = FindFont("DejaVu Sans", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    std::string sansBold = FindFont("DejaVu Sans:bold", {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"});
    std::string cjk = FindFont("Droid Sans Fallback", {"/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf",
                                                       "/system/fonts/DroidSansFallback.ttf"});
    if (sans.empty()) LogWarning("fonts: DejaVu Sans not found (Debian package fonts-dejavu-core)");
    if (cjk.empty()) LogWarning("fonts: Droid Sans Fallback not found (Debian package fonts-droid-fallback); Chinese text is not drawn");
    std::vector<FontFile> regular{{sans, false}, {cjk, false}};
    // Without a bold sans file, the regular one is opened again with emboldening. Empty paths are
    // skipped by Open.
    std::vector<FontFile> bold{{sansBold.empty() ? sans : sansBold, sansBold.empty()}, {cjk, true}};
    return std::make_unique<FontLibrary>(regular, bold);
}

std::string FontLibrary::faceName(int face, bool bold) const {
    auto& chain = bold && !bold_.empty() ? bold_ : regular_;
    if (face < 0 || face >= int(chain.size())) return "";
    return std::string(chain[size_t(face)]->face->family_name ? chain[size_t(face)]->face->family_name : "?");
}

// Control characters get a default GlyphRef. The bold flag sits at bit 32, above any code point:
// bold 'A' has the key 0x100000041.
GlyphRef FontLibrary::Lookup(char32_t cp, bool bold) {
    auto& chain = Chain(bold);
    if (chain.empty() || cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return {};
    uint64_t key = uint64_t(cp) | (uint64_t(bold) << 32);
    if (auto it = lookups_.find(key); it != lookups_.end()) return it->second;
    GlyphRef r{0, 0};  // nobody has it: the first face's missing-glyph box
    for (size_t i = 0; i < chain.size(); ++i) {
        if (FT_UInt g = FT_Get_Char_Index(chain[i]->face, FT_ULong(cp))) {
            r = GlyphRef{int(i), g};
            break;
        }
    }
    lookups_.emplace(key, r);
    return r;
}

// The pointer stays valid while other glyphs are added, since unordered_map does not move its
// elements, but not past ClearCache. Failures are cached too, as an empty bitmap, and not retried.
const GlyphBitmap* FontLibrary::Load(GlyphRef g, bool bold, int px) {
    auto& chain = Chain(bold);
    if (g.face < 0 || g.face >= int(chain.size())) return nullptr;
    px = ClampSize(px);
    uint64_t key = GlyphKey(g, bold, px);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    Face& f = *chain[size_t(g.face)];
    GlyphBitmap out;
    if (f.SetSize(px) && FT_Load_Glyph(f.face, g.glyph, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT) == 0) {
        FT_GlyphSlot slot = f.face->glyph;
        // Emboldening also widens the advance, so it comes before the advance is read.
        if (f.syntheticBold) FT_GlyphSlot_Embolden(slot);
        // FreeType gives 26.6 fixed point: 608 means 9.5 pixels.
        out.advance = float(slot->advance.x) / 64.0f;
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) == 0 && slot->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            const FT_Bitmap& bm = slot->bitmap;
            out.width = int(bm.width);
            out.height = int(bm.rows);
            out.left = slot->bitmap_left;
            out.top = slot->bitmap_top;
            out.coverage.resize(size_t(out.width) * size_t(out.height));
            // Rows are copied singly because FreeType's pitch can exceed the width, while coverage
            // has no padding.
            for (int y = 0; y < out.height; ++y)
                std::memcpy(out.coverage.data() + size_t(y) * size_t(out.width), bm.buffer + ptrdiff_t(y) * bm.pitch,
                            size_t(out.width));
        }
    }
    return &glyphs_.emplace(key, std::move(out)).first->second;
}

float FontLibrary::Advance(GlyphRef g, bool bold, int px) {
    const GlyphBitmap* b = Load(g, bold, px);
    return b ? b->advance : 0.0f;
}

const GlyphBitmap* FontLibrary::Glyph(GlyphRef g, bool bold, int px) { return Load(g, bold, px); }

// The first regular face sets the metrics for all text, bold and fallback included. Without it, 20
// px gives 16, 4 and 23.
LineMetrics FontLibrary::Line(int px) {
    px = ClampSize(px);
    LineMetrics m;
    if (regular_.empty() || !regular_[0]->SetSize(px)) {
        m.ascender = float(px) * 0.8f;
        m.descender = float(px) * 0.2f;
        m.lineHeight = float(px) * 1.15f;
        return m;
    }
    const FT_Size_Metrics& sm = regular_[0]->face->size->metrics;
    m.ascender = float(sm.ascender) / 64.0f;
    // FreeType's descender is negative below the baseline; the sign is flipped to give a positive
    // depth.
    m.descender = -float(sm.descender) / 64.0f;
    m.lineHeight = float(sm.height) / 64.0f;
    return m;
}

}  // namespace nl
