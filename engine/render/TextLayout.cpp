#include "engine/render/TextLayout.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace nl {

namespace {

bool IsBreakingSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B && c != 0x2007); }
bool IsGlue(char32_t c) { return c == 0x00A0 || c == 0x202F || c == 0x2007 || c == 0x2060 || c == 0xFEFF; }

// U+200B is a breaking space as well, so it offers a break without taking width; the joiners and
// U+2060 here only take no width.
bool IsZeroWidth(char32_t c) { return c == 0x200B || c == 0x200C || c == 0x200D || c == 0x2060 || c == 0xFEFF; }

// The ranges take in CJK punctuation and fullwidth forms, so CanBreakBetween has to test closing
// and opening marks before it asks this.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Characters that must not start a line.
bool IsClosing(char32_t c) {
    static constexpr std::u32string_view k = U",.!?:;)]}\u00BB\u2019\u201D\u2026\u3001\u3002\uFF0C\uFF0E\uFF01\uFF1F\uFF1A\uFF1B\uFF09\uFF3D\uFF5D\u300D\u300F\u3011\u3009\u300B\u3015\u30FC%";
    return k.find(c) != std::u32string_view::npos;
}
// Characters that must not end a line.
bool IsOpening(char32_t c) {
    static constexpr std::u32string_view k = U"([{\u00AB\u2018\u201C\uFF08\uFF3B\uFF5B\u300C\u300E\u3010\u3008\u300A\u3014";
    return k.find(c) != std::u32string_view::npos;
}

}  // namespace

// The first matching rule decides, so the order matters. In "a b" the pair (a, space) is refused
// and (space, b) allowed, which leaves the space on the upper line. No-break characters come
// before the space rule and so win over a neighbouring space.
bool CanBreakBetween(char32_t a, char32_t b) {
    if (IsBreakingSpace(b)) return false;  // spaces stay at the end of the line they follow
    if (IsGlue(a) || IsGlue(b)) return false;
    if (IsBreakingSpace(a)) return true;
    if (IsClosing(b) || IsOpening(a)) return false;
    if (a == U'-' || a == 0x2010 || a == 0x2013 || a == 0x2014) return !IsClosing(b);
    return IsCjk(a) || IsCjk(b);
}

TextBlock LayoutText(std::u32string_view text, const TextStyle& style, glm::vec2 box, GlyphSource& fonts) {
    TextBlock out;
    const int px = std::max(1, style.pixelSize);
    const LineMetrics lm = fonts.Line(px);

    struct Item {
        char32_t c;
        GlyphRef g;
        float advance;
    };
    std::vector<std::vector<Item>> lines;  // glyphs of each line, trailing spaces kept
    std::vector<Item> para;

    auto visible = [](const std::vector<Item>& v) {
        std::u32string out;
        for (const Item& it : v)
            if (!IsBreakingSpace(it.c) && !IsZeroWidth(it.c)) out.push_back(it.c);
        return out;
    };
    auto visibleWidth = [](const std::vector<Item>& v) {
        size_t n = v.size();
        while (n > 0 && IsBreakingSpace(v[n - 1].c)) --n;
        float w = 0;
        for (size_t k = 0; k < n; ++k) w += v[k].advance;
        return w;
    };
    // A paragraph's last line of one short word alone ("B", "4", one Chinese character)
    // reads as cut off: it takes the end of the line before it, from the latest break
    // opportunity on that leaves neither line alone and still fits.
    auto keepLastLineCompany = [&](std::vector<Item>& prev, std::vector<Item>& last) {
        if (!IsLoneLine(visible(last))) return;
        for (size_t b = prev.size(); b-- > 1;) {
            if (!CanBreakBetween(prev[b - 1].c, prev[b].c)) continue;
            std::vector<Item> moved(prev.begin() + ptrdiff_t(b), prev.end());
            moved.insert(moved.end(), last.begin(), last.end());
            if (visibleWidth(moved) > box.x + 0.01f) return;  // moving more only widens it
            const std::u32string kept = visible(std::vector<Item>(prev.begin(), prev.begin() + ptrdiff_t(b)));
            if (kept.empty() || IsLoneLine(kept)) return;
            if (IsLoneLine(visible(moved))) continue;
            prev.resize(b);
            last = std::move(moved);
            return;
        }
    };

    auto breakParagraph = [&]() {
        // Greedy filling: a line takes characters until the next one would cross the
        // box; it then ends at the last break opportunity, or before that character
        // when the line holds a single unbreakable run.
        const size_t firstLine = lines.size();
        size_t start = 0;
        while (true) {
            if (start >= para.size()) {
                if (start == 0) lines.emplace_back();  // an empty paragraph is an empty line
                break;
            }
            float width = 0;
            size_t lastBreak = 0;  // index at which the next line would begin; 0 = none
            size_t i = start;
            for (; i < para.size(); ++i) {
                if (i > start && CanBreakBetween(para[i - 1].c, para[i].c)) lastBreak = i;
                bool space = IsBreakingSpace(para[i].c);
                if (style.wrap && !space && i > start && width + para[i].advance > box.x + 0.01f) break;
                width += para[i].advance;
            }
            size_t end = i;
            if (i < para.size() && lastBreak > start) {
                end = lastBreak;
            } else if (i < para.size()) {
                // No break opportunity: split the run by character, but not next to a
                // no-break space or before closing punctuation ("r !" stays together).
                out.splitWord = true;
                while (end > start + 1 && (IsGlue(para[end - 1].c) || IsGlue(para[end].c) || IsClosing(para[end].c)))
                    --end;
            }
            lines.emplace_back(para.begin() + ptrdiff_t(start), para.begin() + ptrdiff_t(end));
            start = end;
            if (start >= para.size()) break;
        }
        if (style.wrap && lines.size() - firstLine >= 2) keepLastLineCompany(lines[lines.size() - 2], lines.back());
        para.clear();
    };

    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') continue;
        if (c == U'\n' || c == U'\r' || c == 0x2028) {
            breakParagraph();
            continue;
        }
        if (IsZeroWidth(c)) {
            para.push_back({c, GlyphRef{}, 0.0f});
            continue;
        }
        GlyphRef g = fonts.Lookup(c, style.bold);
        if (c == U'\t') g = fonts.Lookup(U' ', style.bold);
        if (g.face < 0 && c != U'\t') continue;  // control characters take no room
        float adv = fonts.Advance(g, style.bold, px) * (c == U'\t' ? 4.0f : 1.0f);
        para.push_back({c, g, adv});
    }
    breakParagraph();

    const float total = float(lines.size()) * lm.lineHeight;
    float top = 0;
    switch (style.alignment) {
        case TextAlign::MiddleLeft: case TextAlign::MiddleCenter: case TextAlign::MiddleRight:
            top = (box.y - total) * 0.5f;
            break;
        case TextAlign::LowerLeft: case TextAlign::LowerCenter: case TextAlign::LowerRight:
            top = box.y - total;
            break;
        default: break;
    }
    const float lead = (lm.lineHeight - (lm.ascender + lm.descender)) * 0.5f;
    for (size_t l = 0; l < lines.size(); ++l) {
        const auto& items = lines[l];
        size_t visible = items.size();
        while (visible > 0 && IsBreakingSpace(items[visible - 1].c)) --visible;
        float width = 0;
        for (size_t k = 0; k < visible; ++k) width += items[k].advance;
        float x = 0;
        switch (style.alignment) {
            case TextAlign::UpperCenter: case TextAlign::MiddleCenter: case TextAlign::LowerCenter:
                x = (box.x - width) * 0.5f;
                break;
            case TextAlign::UpperRight: case TextAlign::MiddleRight: case TextAlign::LowerRight:
                x = box.x - width;
                break;
            default: break;
        }
        TextLine line;
        line.first = out.glyphs.size();
        line.width = width;
        line.baseline = top + float(l) * lm.lineHeight + lead + lm.ascender;
        for (size_t k = 0; k < visible; ++k) {
            if (!IsBreakingSpace(items[k].c) && !IsGlue(items[k].c) && items[k].g.face >= 0)
                out.glyphs.push_back({items[k].g, items[k].c, glm::vec2(x, line.baseline)});
            x += items[k].advance;
        }
        line.count = out.glyphs.size() - line.first;
        out.lines.push_back(line);
        out.size.x = std::max(out.size.x, width);
    }
    out.size.y = total;
    return out;
}

bool IsLoneLine(std::u32string_view glyphs) {
    if (glyphs.size() == 1) return true;
    return glyphs.size() == 2 && !IsCjk(glyphs[0]) && !IsCjk(glyphs[1]);
}

bool EndsWithLoneLine(const TextBlock& block) {
    if (block.lines.size() < 2) return false;
    const TextLine& last = block.lines.back();
    std::u32string drawn;
    for (size_t k = last.first; k < last.first + last.count; ++k) drawn.push_back(block.glyphs[k].codepoint);
    return IsLoneLine(drawn);
}

// Half a pixel of tolerance keeps rounding in the summed advances from counting as overflow.
bool FitsBox(const TextBlock& block, glm::vec2 box) {
    return block.size.x <= box.x + 0.5f && block.size.y <= box.y + 0.5f;
}

namespace {
bool FitsWhole(const TextBlock& block, glm::vec2 box) { return FitsBox(block, box) && !block.splitWord; }
}  // namespace

TextBlock LayoutTextToFit(std::u32string_view text, const TextStyle& style, glm::vec2 box, int minPixelSize,
                          GlyphSource& fonts, int* usedPixelSize) {
    TextStyle s = style;
    TextBlock block = LayoutText(text, s, box, fonts);
    const int floor = std::max(1, std::min(minPixelSize, style.pixelSize));
    // The largest size that fits whole; smaller ones are tried while a word still stands
    // alone on the last line, and the first that fits is kept when none avoids that.
    std::optional<std::pair<TextBlock, int>> firstFit;
    auto good = [&](const TextBlock& b) { return FitsWhole(b, box) && !(style.wrap && EndsWithLoneLine(b)); };
    while (!good(block) && s.pixelSize > floor) {
        if (!firstFit && FitsWhole(block, box)) firstFit.emplace(block, s.pixelSize);
        // Steps of about 5 %: few layouts, and no visible jump between neighbours.
        s.pixelSize = std::max(floor, std::min(s.pixelSize - 1, int(float(s.pixelSize) * 0.95f)));
        block = LayoutText(text, s, box, fonts);
    }
    if (!good(block) && firstFit) {
        block = std::move(firstFit->first);
        s.pixelSize = firstFit->second;
    }
    if (usedPixelSize) *usedPixelSize = s.pixelSize;
    return block;
}

}  // namespace nl
