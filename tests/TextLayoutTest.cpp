// Text: UTF-8 decoding, line breaking and alignment, and the font fallback that picks
// the Chinese face for Chinese.
#include <gtest/gtest.h>

#include <string>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiRenderer.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace nl {
namespace {

// Each row pairs raw bytes with the code points expected back. A malformed sequence gives one
// U+FFFD however many bytes it has: the three bytes ED A0 80 become a single replacement, and
// after E9 92 the following "b" is still decoded as itself.
TEST(Utf8, DecodesTheGameLanguagesAndReplacesBrokenSequences) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // The broken rows split their literals, as in "a\x80" "b", because a \x escape takes every hex
    // digit that follows and would swallow the "b".
    const Case cases[] = {
        {"Kap\xC4\xB1 \xC4\xB0\xC5\x9F\xC4\x9F", U"Kapı İşğ"},                      // Turkish
        {"\xD0\x94\xD0\xB2\xD0\xB5\xD1\x80\xD1\x8C", U"Дверь"},                       // Cyrillic
        {"\xE9\x92\xA5\xE5\x8C\x99", U"钥匙"},                                        // Chinese
        {"Porte\xC2\xA0!", U"Porte\u00A0!"},                                          // French no-break space
        {"\xF0\x9F\x94\x91", U"\U0001F511"},                                          // four bytes
        {"a\x80" "b", U"a\uFFFD" "b"},                                                // stray continuation
        {"a\xE9\x92", U"a\uFFFD"},                                                    // truncated at the end
        {"\xE9\x92" "b", U"\uFFFD" "b"},                                              // truncated in the middle
        {"\xC0\xAF", U"\uFFFD"},                                                      // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD"},                                                  // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD"},                                              // past U+10FFFF
        {"\xFF", U"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in;
}

// Fixed advances: Latin 10 px, Chinese 20 px, lines 12 px (ascender 8, descender 2).
class FixedGlyphs : public GlyphSource {
public:
    // Control characters get a default GlyphRef, so line feeds and carriage returns have no glyph
    // of their own. Everything from U+2E80 up goes to face 1, which covers both 你 (U+4F60) and the
    // fullwidth comma (U+FF0C). The glyph index is simply the code point.
    GlyphRef Lookup(char32_t c, bool) override {
        if (c < 0x20) return {};
        return {c >= 0x2E80 ? 1 : 0, uint32_t(c)};
    }
    // The pixel size is ignored, so the widths in the tables below hold whatever font size the
    // style asks for.
    float Advance(GlyphRef g, bool, int) override { return g.face == 1 ? 20.0f : 10.0f; }
    LineMetrics Line(int) override { return {8, 2, 12}; }
};

// Turns a block back into strings by following each line's first and count into the shared glyph
// array. A line with no glyphs yields an empty string, so blank paragraphs still show up in the
// comparison.
std::vector<std::u32string> Lines(const TextBlock& b) {
    std::vector<std::u32string> out;
    for (const TextLine& l : b.lines) {
        std::u32string s;
        for (size_t i = 0; i < l.count; ++i) s += b.glyphs[l.first + i].codepoint;
        out.push_back(s);
    }
    return out;
}

TEST(TextLayout, BreaksLinesWhereTheLanguageAllows) {
    struct Case {
        std::u32string text;
        float width;
        std::vector<std::u32string> lines;  // drawn glyphs per line (spaces are not drawn)
    };
    const Case cases[] = {
        {U"hello world foo", 115, {U"helloworld", U"foo"}},
        // A last line of a lone short word or one Chinese character takes the word (or
        // character) before it along, where that fits and leaves no lone line behind.
        {U"a b c", 45, {U"ab", U"c"}},  // "b c" would leave "a" alone
        {U"key of block B", 125, {U"keyof", U"blockB"}},
        {U"hunter 4", 65, {U"hunter", U"4"}},  // no break before "4" but the one it has
        {U"你好世界", 65, {U"你好", U"世界"}},
        {U"ab cd efgh ij", 55, {U"abcd", U"efgh", U"ij"}},  // taking "efgh" would empty its line
        {U"a b\u00A0c", 45, {U"a", U"bc"}},               // the no-break space keeps "b c" together
        {U"Bonjour\u00A0!", 75, {U"Bonjou", U"r!"}},      // an overlong glued run splits by character
        {U"abcdefghij", 35, {U"abc", U"def", U"ghi", U"j"}},
        {U"你好世界", 45, {U"你好", U"世界"}},
        {U"你好，世界", 45, {U"你", U"好，", U"世界"}},   // a comma never starts a line
        {U"key-card door", 65, {U"key-", U"card", U"door"}},
        {U"a\n\nb", 100, {U"a", U"", U"b"}},
        {U"a\r\nb", 100, {U"a", U"b"}},
    };
    FixedGlyphs fonts;
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        TextStyle style{16, false, true, TextAlign::UpperLeft};
        TextBlock b = LayoutText(c.text, style, {c.width, 200}, fonts);
        EXPECT_EQ(Lines(b), c.lines) << "case " << k;
        for (const TextLine& l : b.lines) EXPECT_LE(l.width, c.width) << "case " << k;
    }
}

// The box is only 50 px wide, yet the first line keeps its 15 characters at 10 px each, spaces
// between words included. The block's size reports the widest line, so it may exceed the box it
// was given.
TEST(TextLayout, KeepsOneLinePerParagraphWithoutWrapping) {
    FixedGlyphs fonts;
    TextBlock b = LayoutText(U"hello world foo\nbar", {16, false, false, TextAlign::UpperLeft}, {50, 100}, fonts);
    ASSERT_EQ(b.lines.size(), 2u);
    EXPECT_FLOAT_EQ(b.lines[0].width, 150);
    EXPECT_FLOAT_EQ(b.size.x, 150);
}

TEST(TextLayout, AlignsLinesInTheRectangle) {
    struct Case {
        TextAlign align;
        float x, baseline;
    };
    // "ab  " is 20 px wide (trailing spaces don't count) in a 100 x 50 box; one 12 px line
    // whose 10 px of ascender and descender sit centred in it (1 px lead).
    const Case cases[] = {
        {TextAlign::UpperLeft, 0, 9},    {TextAlign::UpperCenter, 40, 9},  {TextAlign::UpperRight, 80, 9},
        {TextAlign::MiddleLeft, 0, 28},  {TextAlign::MiddleCenter, 40, 28}, {TextAlign::LowerRight, 80, 47},
    };
    FixedGlyphs fonts;
    for (const Case& c : cases) {
        TextBlock b = LayoutText(U"ab  ", {16, false, true, c.align}, {100, 50}, fonts);
        // The two trailing spaces leave no placed glyphs. This has to be an ASSERT, since the next
        // checks index both glyphs.
        ASSERT_EQ(b.glyphs.size(), 2u);
        EXPECT_FLOAT_EQ(b.glyphs[0].pen.x, c.x) << int(c.align);
        EXPECT_FLOAT_EQ(b.glyphs[1].pen.x, c.x + 10) << int(c.align);
        EXPECT_FLOAT_EQ(b.glyphs[0].pen.y, c.baseline) << int(c.align);
    }
    // Two lines centred vertically: the block is 24 px tall.
    TextBlock two = LayoutText(U"ab\ncd", {16, false, true, TextAlign::MiddleCenter}, {100, 50}, fonts);
    ASSERT_EQ(two.lines.size(), 2u);
    // The block's top is (50 - 24) / 2 = 13, and each line adds its own 1 px lead and 8 px
    // ascender.
    EXPECT_FLOAT_EQ(two.lines[0].baseline, 13 + 1 + 8);
    EXPECT_FLOAT_EQ(two.lines[1].baseline, 13 + 12 + 1 + 8);
}

TEST(FontLibrary, FallsBackToTheChineseFaceOnlyForWhatTheFirstLacks) {
    auto fonts = FontLibrary::CreateSystem();
    ASSERT_TRUE(fonts->hasFonts());
    // Stops the test before faceName(1) is asked for on a machine without the second font.
    ASSERT_EQ(fonts->faceCount(false), 2) << "needs fonts-dejavu-core and fonts-droid-fallback";
    EXPECT_NE(fonts->faceName(0, false).find("DejaVu"), std::string::npos);
    EXPECT_NE(fonts->faceName(1, false).find("Droid"), std::string::npos);
    // Face numbers must mean the same in regular and bold: 0 is the Latin face and 1 the Chinese
    // one.
    for (bool bold : {false, true}) {
        for (char32_t c : {U'A', U'ı', U'İ', U'ş', U'ğ', U'Ж', U'é', U'\u00A0'}) {
            GlyphRef g = fonts->Lookup(c, bold);
            EXPECT_EQ(g.face, 0) << uint32_t(c);
            // Glyph index 0 is a font's "missing glyph" box, so a nonzero index shows that the
            // chosen face really has the character.
            EXPECT_NE(g.glyph, 0u) << uint32_t(c);
        }
        for (char32_t c : {U'钥', U'匙', U'门', U'，'}) {
            GlyphRef g = fonts->Lookup(c, bold);
            EXPECT_EQ(g.face, 1) << uint32_t(c);
            EXPECT_NE(g.glyph, 0u) << uint32_t(c);
        }
    }
    const GlyphBitmap* key = fonts->Glyph(fonts->Lookup(U'钥', false), false, 24);
    ASSERT_NE(key, nullptr);
    int inked = 0;
    // Counts pixels more than half covered; an empty or very faint bitmap fails the check below.
    for (uint8_t v : key->coverage) inked += v > 128;
    EXPECT_GT(inked, 20);
    // A Chinese character should advance by more than half of the 24 px size.
    EXPECT_GT(key->advance, 12.0f);
}

TEST(FontLibrary, WrapsChineseWithTheRealFacesInsideTheBox) {
    auto fonts = FontLibrary::CreateSystem();
    const std::u32string text = DecodeUtf8("\xe4\xbd\xa0\xe9\x9c\x80\xe8\xa6\x81\xe6\x89\xbe\xe5\x88\xb0\xe5\x9c\xb0\xe4\xb8\x8b"
                                           "\xe5\xae\xa4\xe7\x9a\x84\xe9\x92\xa5\xe5\x8c\x99\xe3\x80\x82");  // 你需要找到地下室的钥匙。
    TextBlock b = LayoutText(text, {24, false, true, TextAlign::UpperLeft}, {100, 400}, *fonts);
    // Twelve characters of roughly 24 px each fit four to a 100 px line, which makes three lines.
    ASSERT_GE(b.lines.size(), 3u);
    for (const TextLine& l : b.lines) EXPECT_LE(l.width, 100.0f);
    for (const PlacedGlyph& g : b.glyphs) EXPECT_EQ(g.glyph.face, 1);
    // The full stop stays with the character before it.
    EXPECT_NE(b.glyphs[b.lines.back().first].codepoint, U'。');
}

TEST(FontLibrary, MissingFontFilesAreLoggedAndTextIsSkipped) {
    std::vector<std::string> log;
    // The sink holds a reference to the local log, so the old sink must be put back before this
    // test returns. That is why the block below uses EXPECT, which carries on, and not ASSERT,
    // which would leave early.
    LogSink old = SetLogSink([&](LogLevel, const std::string& m) { log.push_back(m); });
    {
        FontLibrary fonts({{"/nonexistent/NoSuchFont.ttf"}}, {});
        EXPECT_FALSE(fonts.hasFonts());
        // Face -1 means that no face has the character; layout then places no glyph for it.
        EXPECT_EQ(fonts.Lookup(U'A', false).face, -1);
        TextBlock b = LayoutText(U"Door", {20, false, true, TextAlign::UpperLeft}, {100, 40}, fonts);
        EXPECT_TRUE(b.glyphs.empty());
    }
    SetLogSink(old);
    bool named = false;
    for (const std::string& m : log) named |= m.find("/nonexistent/NoSuchFont.ttf") != std::string::npos;
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace nl

namespace nl {
namespace {

// A label's layout as the UI renderer draws it: the canvas scales the 1920x1080 layout
// and the font size to the screen, and the glyphs sit inside the label's rectangle.
TEST(LabelLayout, ScalesFromTheReferenceCanvasToThePixelsOnScreen) {
    HeadlessPlatform platform;
    Engine engine(platform);
    // Filled in by the scene builder, so it is null until LoadNow has run the builder.
    Text* label = nullptr;
    engine.scenes.Register("ui", [&](Scene& s) {
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>()->Stretch();
        GameObject* o = s.CreateObject("Subtitle", canvas);
        // The anchor is the middle of the bottom edge and y grows downwards, so -100 puts the
        // label's centre above that edge. Half of its 120 height leaves the lower side 40 units
        // up.
        o->AddComponent<RectTransform>()->Place(0.5f, 1.0f, 0, -100, 1200, 120);
        label = o->AddComponent<Text>();
        label->text = "CARL; Did you hear that? Something is moving downstairs.";
        label->fontSize = 48;
        label->alignment = TextAlign::MiddleCenter;
    });
    engine.scenes.LoadNow(0);
    auto fonts = FontLibrary::CreateSystem();
    // The renderer gets a bare pointer; fonts is declared first and therefore outlives it.
    UiRenderer ui(fonts.get());
    struct Case {
        glm::vec2 screen;
        float scale;
    };
    // The scale is the geometric mean of the width and height ratios. For 2400x1080 that is
    // sqrt(1.25 * 1) = 1.118, so the 48 unit font becomes 53.67 and rounds to 54 px.
    for (Case c : {Case{{1920, 1080}, 1.0f}, Case{{960, 540}, 0.5f}, Case{{2400, 1080}, std::sqrt(1.25f)}}) {
        engine.input.screenSize = c.screen;
        UiRenderer::LabelLayout l = ui.Layout(*label, c.screen);
        ASSERT_NE(l.block, nullptr);
        EXPECT_EQ(l.pixelSize, int(std::lround(48 * c.scale)));
        // 1200 x 120 units centred 100 units above the bottom edge.
        EXPECT_NEAR(l.max.x - l.min.x, 1200 * c.scale, 0.5f);
        EXPECT_NEAR(l.max.y, c.screen.y - 40 * c.scale, 0.5f);
        EXPECT_NEAR((l.min.x + l.max.x) * 0.5f, c.screen.x * 0.5f, 0.5f);
        ASSERT_GE(l.block->lines.size(), 1u);
        for (const TextLine& line : l.block->lines) EXPECT_LE(line.width, l.max.x - l.min.x);
        // Centred: the first line's slack is the same on both sides.
        const TextLine& first = l.block->lines[0];
        // Pen positions count from the label's left edge, not the screen's, so the first pen x
        // equals half the slack.
        EXPECT_NEAR(l.block->glyphs[first.first].pen.x, ((l.max.x - l.min.x) - first.width) * 0.5f, 1.0f);
    }
}

}  // namespace
}  // namespace nl
