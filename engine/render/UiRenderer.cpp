/*
 * Turns a scene's UI images and labels into one stream of coloured triangles and draws them with a
 * single shader, in the order the UI system visits them. Draw and DrawOverlay bracket their work
 * with Begin and End; in between, Quad appends vertices to a shared list that Flush uploads and
 * draws. Labels pass through Layout, which caches their laid-out lines, and Glyphs, which finds
 * each letter through Slot in an atlas texture filled on demand. Shapes and letters share shader
 * and texture, so a batch is cut short only when the atlas fills up. Init must succeed before
 * drawing.
 */
#include "engine/render/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Gl.h"
#include "engine/render/UiIcons.h"
#include "engine/render/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace nl {

namespace {

// Maps pixels with y down to clip space. On a 1280x720 screen, pixel (640, 0) gives ndc (0, -1),
// and the negated y puts it at the top centre.
const char* kUiVertex = R"(
layout(location = 0) in vec4 aPos;     // xy pixels, zw texture coordinates or local offset
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aParams;  // mode, half width, half height, corner radius
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vParams;
void main() {
    vUv = aPos.zw;
    vColor = aColor;
    vParams = aParams;
    vec2 ndc = aPos.xy / uScreen * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

// The mode in vParams.x picks the shape: 0 flat, 1 a glyph's coverage from the atlas, 2 and 3
// rounded, 4 to 7 triangles. It arrives as an interpolated float, hence the tests against half
// values. From mode 2 on, vUv is the offset from the centre in pixels, so d is in pixels too. The
// outline covers d from 0 to -6, a band six pixels wide inside the edge.
const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vParams;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (vParams.x > 0.5 && vParams.x < 1.5) {
        c.a *= texture(uAtlas, vUv).r;
    } else if (vParams.x > 3.5) {
        // A triangle filling its box, its point towards the right (4), down (5), left (6)
        // or up (7), by signed distance to its sloping sides and its base.
        vec2 p = vUv;
        vec2 h = vParams.yz;
        float dir = vParams.x - 4.0;
        if (dir > 0.5 && dir < 1.5) { p = vec2(p.y, -p.x); h = h.yx; }
        else if (dir > 1.5 && dir < 2.5) { p = -p; }
        else if (dir > 2.5) { p = vec2(-p.y, p.x); h = h.yx; }
        vec2 n = normalize(vec2(h.y, 2.0 * h.x));
        float d = max(-h.x - p.x, dot(vec2(p.x - h.x, abs(p.y)), n));
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    } else if (vParams.x > 1.5) {
        // Rounded rectangle (2) or its outline (3) by signed distance, one pixel of
        // anti-aliasing.
        vec2 q = abs(vUv) - vParams.yz + vParams.w;
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vParams.w;
        if (vParams.x > 2.5) d = abs(d + 3.0) - 3.0;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    fragColor = c;
}
)";

constexpr int kAtlasSize = 1024;

// Packs all that makes a bitmap distinct into one number: glyph from bit 32, face in bits 24 to
// 31, bold in bit 23, size below. Glyph 5 of face 1, bold, at 20 px gives 0x501800014.
uint64_t SlotKey(GlyphRef g, bool bold, int px) {
    return (uint64_t(g.glyph) << 32) | (uint64_t(g.face & 0xFF) << 24) | (uint64_t(bold) << 23) | uint64_t(px & 0x7FFFFF);
}

glm::vec4 TintFor(const GameObject& o, const Image& img) {
    // A button tints its target graphic (or the image on its own object).
    glm::vec4 c = img.color;
    const Button* tinting = nullptr;
    // A button on the image's own object counts if it names no target or names this image.
    // Ancestors must name the image explicitly, or a button would tint every picture beneath it.
    if (auto* b = o.GetComponent<Button>(); b && (!b->targetGraphic || b->targetGraphic == &img)) tinting = b;
    for (const GameObject* p = o.parent(); p && !tinting; p = p->parent())
        if (auto* b = p->GetComponent<Button>(); b && b->targetGraphic == &img) tinting = b;
    // Not being interactable outranks being pressed, and selectedLook matters only in that state.
    // The state's colour multiplies the image's own, alpha included.
    if (tinting)
        c *= !tinting->interactable ? (tinting->selectedLook ? tinting->selectedColor : tinting->disabledColor)
             : tinting->pressed     ? tinting->pressedColor
                                    : tinting->normalColor;
    return c;
}

}  // namespace

UiRenderer::UiRenderer(FontLibrary* fonts) : fonts_(fonts) {}

UiRenderer::~UiRenderer() {
    // The GL entry points are pointers loaded at run time; if that never happened, there is
    // nothing to delete and a call would crash.
    if (!glDeleteBuffers) return;
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (atlas_) glDeleteTextures(1, &atlas_);
}

bool UiRenderer::Init(bool desktopGl, std::string* error) {
    if (!program_.Build("ui", desktopGl, kUiVertex, kUiFragment, error)) return false;
    uScreen_ = program_.Uniform("uScreen");
    uAtlas_ = program_.Uniform("uAtlas");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = sizeof(Vertex);
    // The locations 0, 2 and 3 must match the layout qualifiers in kUiVertex. Attributes 0 and 3
    // each read four floats in a row, so those fields of Vertex must stay adjacent and in order.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, rgba)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, mode)));
    glBindVertexArray(0);

    glGenTextures(1, &atlas_);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    std::vector<uint8_t> zero(size_t(kAtlasSize) * kAtlasSize, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, zero.data());
    // Glyphs are drawn on whole pixels at one texel per pixel, so nearest sampling gives their
    // exact coverage and takes nothing from neighbours in the atlas.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    packer_ = AtlasPacker(kAtlasSize);
    return true;
}

// Queues a rectangle from corner a to corner b in pixels. For glyphs uv0 and uv1 are atlas
// coordinates; for modes 2 and up callers pass -half and half, the offsets the shader measures
// distance from.
void UiRenderer::Quad(glm::vec2 a, glm::vec2 b, glm::vec2 uv0, glm::vec2 uv1, glm::vec4 color, float mode, float radius) {
    uint8_t c[4];
    for (int i = 0; i < 4; ++i) c[i] = uint8_t(std::clamp(color[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    glm::vec2 half = (b - a) * 0.5f;
    // The clamped corners serve the pixel count alone; the rectangle itself is queued whole.
    glm::vec2 lo = glm::clamp(glm::min(a, b), glm::vec2(0.0f), screen_), hi = glm::clamp(glm::max(a, b), glm::vec2(0.0f), screen_);
    stats_.pixels += double(hi.x - lo.x) * double(hi.y - lo.y);
    auto v = [&](float x, float y, float u, float w) {
        Vertex vx{x, y, u, w, {c[0], c[1], c[2], c[3]}, mode, half.x, half.y, radius};
        verts_.push_back(vx);
    };
    v(a.x, a.y, uv0.x, uv0.y);
    v(b.x, a.y, uv1.x, uv0.y);
    v(b.x, b.y, uv1.x, uv1.y);
    v(a.x, a.y, uv0.x, uv0.y);
    v(b.x, b.y, uv1.x, uv1.y);
    v(a.x, b.y, uv0.x, uv1.y);
}

// Draws what is queued and empties the list. It relies on the program, vertex array and atlas that
// Begin bound.
void UiRenderer::Flush() {
    if (verts_.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    size_t bytes = verts_.size() * sizeof(Vertex);
    if (bytes > vboCapacity_) {
        // Grows at least twofold, so a slowly growing UI seldom reallocates: from 1000 bytes, a
        // need of 1200 gives 2000 and a need of 5000 gives 5000.
        vboCapacity_ = std::max(bytes, vboCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vboCapacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), verts_.data());
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(verts_.size()));
    ++stats_.drawCalls;
    verts_.clear();
}

// Finds a glyph's place in the atlas, rasterising and uploading it on first use. The result can be
// null, and the pointer must be used before the next call, which may clear slots_.
const UiRenderer::AtlasSlot* UiRenderer::Slot(GlyphRef g, bool bold, int px) {
    uint64_t key = SlotKey(g, bold, px);
    if (auto it = slots_.find(key); it != slots_.end()) return &it->second;
    const GlyphBitmap* bm = fonts_->Glyph(g, bold, px);
    if (!bm) return nullptr;
    AtlasSlot slot;
    slot.size = {bm->width, bm->height};
    slot.left = bm->left;
    slot.top = bm->top;
    // A blank glyph such as a space takes no atlas room but still gets an entry, so the next
    // lookup ends at the map.
    if (bm->width > 0 && bm->height > 0) {
        auto at = packer_.Insert(bm->width, bm->height);
        // The flush must come before the clearing: queued quads hold coordinates into the old
        // contents, which new glyphs will overwrite.
        if (!at) {
            // Full: draw what uses the old contents, then start the atlas afresh.
            Flush();
            packer_.Clear();
            slots_.clear();
            fonts_->ClearCache();
            // Clearing the font cache can invalidate bm, so the bitmap is fetched again before it
            // is packed.
            bm = fonts_->Glyph(g, bold, px);
            at = packer_.Insert(bm->width, bm->height);
            if (!at) return nullptr;  // larger than the whole atlas
        }
        slot.pos = *at;
        glBindTexture(GL_TEXTURE_2D, atlas_);
        // Bitmap rows are packed byte to byte; with GL's default alignment of 4, a glyph 7 pixels
        // wide would be read as 8 bytes a row and come out slanted.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, at->x, at->y, bm->width, bm->height, GL_RED, GL_UNSIGNED_BYTE, bm->coverage.data());
    }
    return &slots_.emplace(key, slot).first->second;
}

// Gives a label's rectangle in pixels and its laid-out lines, redone only when an input of the
// layout changes. The block stays null without a rectangle, canvas or fonts, so callers must test
// it. It points into layouts_ and is not the caller's to keep.
UiRenderer::LabelLayout UiRenderer::Layout(const Text& text, glm::vec2 screen) {
    LabelLayout out;
    auto* rt = text.gameObject->GetComponent<RectTransform>();
    Canvas* canvas = nullptr;
    // The walk goes on past the first canvas, so the outermost one sets the scale.
    for (GameObject* p = text.gameObject; p; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>()) canvas = c;
    if (!rt || !canvas || !fonts_ || !fonts_->hasFonts()) return out;
    float scale = canvas->ScaleFor(screen);
    Rect r = rt->CanvasRect();
    out.min = r.min * scale;
    out.max = r.max * scale;
    out.pixelSize = std::max(1, int(std::lround(text.fontSize * scale)));
    glm::vec2 box = out.max - out.min;
    const int minPx = text.bestFit ? std::max(1, int(std::lround(text.minFontSize * scale))) : 0;
    CachedLayout& c = layouts_[&text];
    // A lastUsed of 0 marks an entry just created. Anything new that affects the layout must be
    // compared here and stored below, or labels keep stale lines; colour doesn't, so it is left
    // out.
    if (c.lastUsed == 0 || c.text != text.text || c.px != out.pixelSize || c.box != box || c.align != int(text.alignment) ||
        c.wrap != text.wrap || c.bold != text.bold || c.minPx != minPx) {
        c.text = text.text;
        c.px = out.pixelSize;
        c.box = box;
        c.align = int(text.alignment);
        c.wrap = text.wrap;
        c.bold = text.bold;
        c.minPx = minPx;
        TextStyle style{out.pixelSize, text.bold, text.wrap, text.alignment};
        c.usedPx = out.pixelSize;
        if (minPx > 0)
            c.block = LayoutTextToFit(DecodeUtf8(text.text), style, box, minPx, *fonts_, &c.usedPx);
        else
            c.block = LayoutText(DecodeUtf8(text.text), style, box, *fonts_);
    }
    // One past the current frame, so a filled entry never looks new. The sweep at the end of Draw
    // reads it too: a label last drawn in frame 100 has 101, and in frame 240 it goes, since 101 +
    // 120 < 240.
    c.lastUsed = frame_ + 1;
    // Best fit may have chosen a smaller size, and the glyphs must be rasterised at the size the
    // lines were laid out for.
    out.pixelSize = c.usedPx;
    out.block = &c.block;
    return out;
}

void UiRenderer::Glyphs(const TextBlock& block, glm::vec2 origin, int px, bool bold, glm::vec4 color) {
    const float invAtlas = 1.0f / float(kAtlasSize);
    for (const PlacedGlyph& g : block.glyphs) {
        const AtlasSlot* s = Slot(g.glyph, bold, px);
        if (!s || s->size.x == 0) continue;
        // Rounds the pen to a whole pixel, then adds the bitmap's offset; top counts upwards from
        // the baseline, so it is subtracted. A pen at x 14.7 becomes 15, and with left 1 the quad
        // starts at 16.
        glm::vec2 p = glm::floor(origin + g.pen + glm::vec2(0.5f)) + glm::vec2(float(s->left), float(-s->top));
        glm::vec2 uv0 = glm::vec2(s->pos) * invAtlas;
        glm::vec2 uv1 = glm::vec2(s->pos + s->size) * invAtlas;
        Quad(p, p + glm::vec2(s->size), uv0, uv1, color, 1.0f, 0.0f);
        ++stats_.glyphs;
    }
}

void UiRenderer::DrawText(const Text& text, glm::vec2 screen) {
    // A label with no text or a fully transparent colour is skipped whole, its backdrop included.
    if (text.text.empty() || text.color.a <= 0) return;
    LabelLayout l = Layout(text, screen);
    if (!l.block) return;
    ++stats_.texts;
    // The caption of a button that can't be pressed fades with it, so a player sees at a
    // glance that Continue is not available.
    glm::vec4 color = text.color;
    // The nearest button, from the label's own object upwards, decides alone; the search ends
    // there even if it doesn't fade the text.
    for (const GameObject* p = text.gameObject; p; p = p->parent())
        if (auto* b = p->GetComponent<Button>()) {
            if (!b->interactable && !b->selectedLook) color.a *= 0.4f;
            break;
        }
    if (text.backdrop.a > 0.0f && !l.block->lines.empty()) {
        // Around the lines as laid out, with a margin of half a line.
        const TextBlock& b = *l.block;
        // The extents start inverted, so if no line has glyphs x1 stays below x0 and no backdrop
        // is drawn.
        float x0 = 1e9f, x1 = -1e9f;
        for (const TextLine& line : b.lines) {
            if (line.count == 0) continue;
            float start = b.glyphs[line.first].pen.x;
            x0 = std::min(x0, start);
            x1 = std::max(x1, start + line.width);
        }
        if (x1 > x0) {
            const float px = float(l.pixelSize), pad = px * 0.5f;
            // At 20 px the plate reaches 10 px past the text on both sides, 24 px above the first
            // baseline (19 + 5) and 11 px below the last (6 + 5).
            glm::vec2 a(l.min.x + x0 - pad, l.min.y + b.lines.front().baseline - px * 0.95f - pad * 0.5f);
            glm::vec2 z(l.min.x + x1 + pad, l.min.y + b.lines.back().baseline + px * 0.3f + pad * 0.5f);
            glm::vec2 h = (z - a) * 0.5f;
            Quad(a, z, -h, h, text.backdrop, 2.0f, std::min(px * 0.3f, std::min(h.x, h.y)));
            ++stats_.quads;
        }
    }
    Glyphs(*l.block, l.min, l.pixelSize, text.bold, color);
}

void UiRenderer::Begin(int width, int height) {
    screen_ = glm::vec2(float(width), float(height));
    program_.Use();
    glUniform2f(uScreen_, screen_.x, screen_.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glUniform1i(uAtlas_, 0);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's opacity is kept: a half transparent quad over
    // an opaque pixel gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Overlap follows drawing order, not depth, and both windings are drawn. End leaves these two
    // tests off.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vao_);
}

void UiRenderer::End() {
    // Must come first, while the vertex array and blending are still set.
    Flush();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// Draws lines of text at the top left over a dark panel, in a pass of its own. It doesn't reset
// stats_, so its work adds to the counts already there.
void UiRenderer::DrawOverlay(const std::vector<std::string>& lines, int width, int height) {
    if (lines.empty() || !fonts_ || !fonts_->hasFonts()) return;
    Begin(width, height);
    // 15 px at a height of 720, in proportion elsewhere but at least 10: a height of 1080 gives
    // 22.5, rounded to 23.
    const int px = std::max(10, int(std::lround(float(height) / 720.0f * 15.0f)));
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    // Wrapping is off and the box is far larger than any screen, so lines break only at the
    // newlines added above.
    TextBlock block = LayoutText(DecodeUtf8(all), {px, false, false, TextAlign::UpperLeft}, {1e6f, 1e6f}, *fonts_);
    const glm::vec2 origin(float(px) * 0.6f);
    Quad(origin * 0.5f, origin + block.size + origin * 0.5f, {0, 0}, {0, 0}, {0, 0, 0, 0.6f}, 0.0f, 0.0f);
    Glyphs(block, origin, px, false, {0.85f, 1.0f, 0.8f, 1.0f});
    End();
}

void UiRenderer::Draw(Scene& scene, int width, int height) {
    stats_ = UiStats{};
    ++frame_;
    Begin(width, height);

    UISystem& ui = scene.System<UISystem>();
    float scale = 1.0f;
    // Visiting order is painting order. The scale carries over from one object to the next, so it
    // relies on a canvas being visited before its contents.
    ui.VisitDrawOrder([&](GameObject& o) {
        // A canvas (the root of a tree, or one nested in it) sets the scale for what follows.
        if (o.GetComponent<Canvas>()) scale = ui.ScaleOf(o);
        auto* rt = o.GetComponent<RectTransform>();
        for (auto& comp : o.components()) {
            if (auto* img = dynamic_cast<Image*>(comp.get())) {
                if (!img->enabled || !rt) continue;
                glm::vec4 color = TintFor(o, *img);
                if (color.a <= 0.0f) continue;
                Rect r = rt->CanvasRect();
                glm::vec2 a = r.min * scale, b = r.max * scale;
                glm::vec2 half = (b - a) * 0.5f;
                float minHalf = std::min(std::abs(half.x), std::abs(half.y));
                // Half the shorter side as radius makes a square a disc and an oblong a capsule.
                // At scale 1, a 100x40 image gets radius 20 as "round" and 12 as "rounded".
                if (img->sprite == "round")
                    Quad(a, b, -half, half, color, 2.0f, minHalf);
                else if (img->sprite == "rounded")
                    Quad(a, b, -half, half, color, 2.0f, std::min(minHalf, 12.0f * scale));
                else if (img->sprite == "ring")
                    Quad(a, b, -half, half, color, 3.0f, minHalf);
                else if (img->sprite == "lock") {
                    // A padlock: a shackle ring over the top, a rounded body below.
                    glm::vec2 size = b - a;
                    // In a 100x100 image the shackle spans x 22 to 78 and y 8 to 68, the body x 14
                    // to 86 and y 42 to 94. The body comes second to cover the ring's lower part.
                    glm::vec2 c(a.x + size.x * 0.5f, a.y + size.y * 0.38f);
                    glm::vec2 sh(size.x * 0.28f, size.y * 0.3f);
                    Quad(c - sh, c + sh, -sh, sh, color, 3.0f, std::min(sh.x, sh.y));
                    glm::vec2 b0(a.x + size.x * 0.14f, a.y + size.y * 0.42f), b1(b.x - size.x * 0.14f, b.y - size.y * 0.06f);
                    glm::vec2 bh = (b1 - b0) * 0.5f;
                    Quad(b0, b1, -bh, bh, color, 2.0f, std::min(bh.x, bh.y) * 0.3f);
                }
                else if (img->sprite == "pause") {
                    // The pause sign: two light bars on a rounded plate.
                    Quad(a, b, -half, half, color, 2.0f, std::min(minHalf, 12.0f * scale));
                    glm::vec2 size = b - a;
                    // The bars keep their own colour whatever the tint; only their alpha follows
                    // the image, a little stronger than the plate.
                    glm::vec4 bar(0.86f, 0.84f, 0.8f, std::min(1.0f, color.a + 0.2f));
                    // Each bar is a tenth of the width: 0.34 to 0.44 and 0.56 to 0.66, symmetric
                    // about the middle.
                    for (float x : {0.34f, 0.56f}) {
                        glm::vec2 p0(a.x + size.x * x, a.y + size.y * 0.28f), p1(a.x + size.x * (x + 0.1f), b.y - size.y * 0.28f);
                        Quad(p0, p1, {0, 0}, {0, 0}, bar, 0.0f, 0.0f);
                    }
                }
                else if (auto shapes = UiIconShapes(img->sprite); !shapes.empty()) {
                    // A picture of a few shapes, scaled into the image's rectangle.
                    for (const IconShape& sh : shapes) {
                        glm::vec2 p0 = a + (b - a) * sh.min, p1 = a + (b - a) * sh.max;
                        glm::vec2 h = (p1 - p0) * 0.5f;
                        float r = std::min(std::abs(h.x), std::abs(h.y));
                        glm::vec4 c = sh.color * color;
                        switch (sh.kind) {
                            case IconShape::Rect: Quad(p0, p1, {0, 0}, {0, 0}, c, 0.0f, 0.0f); break;
                            case IconShape::Rounded: Quad(p0, p1, -h, h, c, 2.0f, r * sh.corner); break;
                            case IconShape::Disc: Quad(p0, p1, -h, h, c, 2.0f, r); break;
                            case IconShape::Ring: Quad(p0, p1, -h, h, c, 3.0f, r); break;
                            // For a triangle, corner holds the direction of its point, so 1 (down)
                            // becomes mode 5 in the shader.
                            case IconShape::Triangle: Quad(p0, p1, -h, h, c, 4.0f + sh.corner, 0.0f); break;
                        }
                    }
                } else
                    Quad(a, b, {0, 0}, {0, 0}, color, 0.0f, 0.0f);
                // Counts one per image, however many rectangles its picture took.
                ++stats_.quads;
            } else if (auto* txt = dynamic_cast<Text*>(comp.get())) {
                if (txt->enabled) DrawText(*txt, screen_);
            }
        }
    });
    End();
    // Forget layouts of labels not drawn for a while.
    if (frame_ % 120 == 0)
        for (auto it = layouts_.begin(); it != layouts_.end();)
            it = it->second.lastUsed + 120 < frame_ ? layouts_.erase(it) : std::next(it);
}

}  // namespace nl
