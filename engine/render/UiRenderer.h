#pragma once
// Draws the scene's canvases over the 3D view in the UI system's draw order: images as
// tinted rectangles (sprite "round" as a circle or pill, "rounded" with soft corners,
// "ring" as an outline, "lock" as a padlock), buttons tinted by their state, and texts through the font
// library's glyph atlas. Canvases are scaled from their reference resolution.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/AtlasPacker.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/TextLayout.h"

namespace nl {

class FontLibrary;
class GameObject;
class Scene;
class Text;

struct UiStats {
    int quads = 0;
    int glyphs = 0;
    int texts = 0;
    int drawCalls = 0;
    double pixels = 0;  // the quads' area on screen: what the pass costs a software rasteriser
};

class UiRenderer {
public:
    explicit UiRenderer(FontLibrary* fonts);
    ~UiRenderer();
    bool Init(bool desktopGl, std::string* error);
    void Draw(Scene& scene, int width, int height);
    const UiStats& stats() const { return stats_; }

    // A label laid out as it is drawn on a screen of the given size: pixel rectangle and
    // glyphs relative to its corner.
    struct LabelLayout {
        glm::vec2 min{0.0f}, max{0.0f};
        int pixelSize = 0;
        const TextBlock* block = nullptr;
    };
    LabelLayout Layout(const Text& text, glm::vec2 screen);

    // A debug panel of plain lines in the top-left corner, over everything.
    void DrawOverlay(const std::vector<std::string>& lines, int width, int height);

private:
    struct Vertex {
        float x, y, u, v;
        uint8_t rgba[4];
        float mode, hx, hy, radius;
    };
    void Quad(glm::vec2 min, glm::vec2 max, glm::vec2 uv0, glm::vec2 uv1, glm::vec4 color, float mode, float radius);
    void Flush();
    void DrawText(const Text& text, glm::vec2 screen);
    void Glyphs(const TextBlock& block, glm::vec2 origin, int pixelSize, bool bold, glm::vec4 color);
    void Begin(int width, int height);
    void End();
    struct AtlasSlot {
        glm::ivec2 pos{0};
        glm::ivec2 size{0};
        int left = 0, top = 0;
    };
    const AtlasSlot* Slot(GlyphRef g, bool bold, int px);

    FontLibrary* fonts_;
    ShaderProgram program_;
    int uScreen_ = -1, uAtlas_ = -1;
    unsigned vao_ = 0, vbo_ = 0, atlas_ = 0;
    size_t vboCapacity_ = 0;
    AtlasPacker packer_{1024};
    std::unordered_map<uint64_t, AtlasSlot> slots_;
    std::vector<Vertex> verts_;
    glm::vec2 screen_{0.0f};
    UiStats stats_;
    long frame_ = 0;

    struct CachedLayout {
        std::string text;
        int px = 0;
        glm::vec2 box{0.0f};
        int align = 0;
        bool wrap = false, bold = false;
        int minPx = 0;  // shrinking to fit down to this size; 0: laid out at px
        int usedPx = 0;
        TextBlock block;
        long lastUsed = 0;
    };
    std::unordered_map<const Text*, CachedLayout> layouts_;
};

}  // namespace nl
