/*
 * Draws a loaded scene from above into an RGBA picture and saves it as a PNG. Draw first sorts the
 * scene's colliders into floors, walls, furniture, doors, low ceilings and zones, adds spots, door
 * swings and room names from the level's record, and only then fixes the scale and paints layer by
 * layer with a small software raster. World x and z become picture x and y through one mapping
 * that turns z upside down, so north is up. Run wraps this in a short-lived headless engine with a
 * temporary settings folder.
 */
#include "app/MapView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <map>
#include <random>
#include <tuple>
#include <unordered_map>

#include <glm/gtc/quaternion.hpp>

#include "app/TestRooms.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/Utf8.h"
#include "game/GameScenes.h"
#include "game/chapters/LevelRecord.h"

namespace nl {

namespace {

struct Rgba {
    uint8_t r, g, b, a = 255;
};

// Colours of the map: light walls on a dark ground, warm doors, yellow zones, cyan spots,
// violet see-through low ceilings.
constexpr Rgba kBackground{20, 22, 26};
constexpr Rgba kFloor{58, 61, 68};
// The fourth number is the opacity out of 255: the low values here and below let the floors and
// grid show through.
constexpr Rgba kNav{70, 130, 230, 80};
constexpr Rgba kNavEdge{110, 160, 240, 70};
constexpr Rgba kNavOutline{120, 175, 255, 230};
constexpr Rgba kFurniture{112, 116, 126};
constexpr Rgba kWall{214, 217, 222};
constexpr Rgba kDoor{226, 140, 50};
constexpr Rgba kOverhead{150, 110, 215, 60};
constexpr Rgba kOverheadEdge{170, 130, 235};
constexpr Rgba kZone{245, 205, 60, 55};
constexpr Rgba kZoneEdge{245, 205, 60};
constexpr Rgba kZoneOff{150, 130, 70};
constexpr Rgba kSpot{90, 220, 230};
constexpr Rgba kStart{110, 235, 110};
constexpr Rgba kText{240, 240, 240};
constexpr Rgba kRoomName{170, 176, 188};
constexpr Rgba kHalo{10, 10, 12, 230};
constexpr Rgba kGrid{255, 255, 255, 16};
constexpr Rgba kGrid5{255, 255, 255, 48};
// Room enough to pass under on hands and knees: what hangs higher is overhead, not a door.
constexpr float kCrawlSpace = 0.5f;

// A software raster: filled polygons (even-odd, pixel centres), lines as quads, glyphs.
class Raster {
public:
    // Colour is stored as four bytes a pixel, top row first, opaque from the start. Blend changes
    // only the three colour bytes, so the picture stays opaque.
    Raster(int w, int h, Rgba bg) : w_(w), h_(h), px_(size_t(w) * h * 4) {
        for (int i = 0; i < w * h; ++i) {
            px_[i * 4] = bg.r, px_[i * 4 + 1] = bg.g, px_[i * 4 + 2] = bg.b, px_[i * 4 + 3] = 255;
        }
    }
    int width() const { return w_; }
    int height() const { return h_; }
    std::vector<uint8_t>& pixels() { return px_; }

    // Mixes a colour into one pixel by its opacity times the cover. An opaque 214 at half cover
    // over 20 gives 20 + 194 * 0.5 = 117. Pixels outside the picture are dropped here, so glyphs
    // near an edge need no clipping of their own.
    void Blend(int x, int y, Rgba c, float cover = 1.0f) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
        float a = c.a / 255.0f * cover;
        uint8_t* p = &px_[(size_t(y) * w_ + x) * 4];
        p[0] = uint8_t(p[0] + (c.r - p[0]) * a);
        p[1] = uint8_t(p[1] + (c.g - p[1]) * a);
        p[2] = uint8_t(p[2] + (c.b - p[2]) * a);
    }

    // For each pixel row, collects where the polygon's edges cross the middle of the row, sorts
    // these crossings and fills between them in pairs. The polygon may be concave and wound either
    // way.
    void Fill(const std::vector<glm::vec2>& pts, Rgba c) {
        if (pts.size() < 3) return;
        float top = pts[0].y, bottom = pts[0].y;
        for (auto p : pts) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        std::vector<float> xs;
        for (int y = std::max(0, int(std::floor(top))); y <= std::min(h_ - 1, int(std::ceil(bottom))); ++y) {
            const float cy = y + 0.5f;
            xs.clear();
            for (size_t i = 0; i < pts.size(); ++i) {
                glm::vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
                // An end exactly on the row's middle counts as above it, so a corner shared by two
                // edges is not counted twice where the outline passes through. Level edges fail
                // the test, which also keeps the division from dividing by zero.
                if ((a.y <= cy) != (b.y <= cy)) xs.push_back(a.x + (cy - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::sort(xs.begin(), xs.end());
            // A pixel is filled when its centre lies from the left crossing up to, but not on, the
            // right one. Crossings at 2.0 and 4.0 fill pixels 2 and 3, so polygons that share an
            // edge do not blend the same pixel twice.
            for (size_t i = 0; i + 1 < xs.size(); i += 2)
                for (int x = std::max(0, int(std::ceil(xs[i] - 0.5f))); x < std::min(w_, int(std::ceil(xs[i + 1] - 0.5f))); ++x)
                    Blend(x, y, c);
        }
    }
    void Outline(const std::vector<glm::vec2>& pts, float width, Rgba c) {
        for (size_t i = 0; i < pts.size(); ++i) Line(pts[i], pts[(i + 1) % pts.size()], width, c);
    }
    void Line(glm::vec2 a, glm::vec2 b, float width, Rgba c) {
        glm::vec2 d = b - a;
        float len = glm::length(d);
        // Too short a line has no usable direction, and dividing by its length would spoil the
        // corners.
        if (len < 1e-3f) return;
        glm::vec2 n = glm::vec2(-d.y, d.x) / len * (width * 0.5f);
        glm::vec2 e = d / len * (width * 0.5f);  // square ends, so corners close
        Fill({a - e + n, b + e + n, b + e - n, a - e - n}, c);
    }
    // A circle drawn as a polygon of 24 corners, close enough at the few pixels of radius used
    // here.
    void Disc(glm::vec2 at, float r, Rgba c) {
        std::vector<glm::vec2> pts;
        for (int i = 0; i < 24; ++i) {
            float t = float(i) / 24.0f * 6.2831853f;
            pts.push_back(at + r * glm::vec2(std::cos(t), std::sin(t)));
        }
        Fill(pts, c);
    }

    // Text with its baseline starting at `at`; a dark halo keeps it readable on any ground.
    float Text(FontLibrary* fonts, const std::string& s, glm::vec2 at, int size, Rgba c, bool bold = false,
               bool halo = true) {
        // Without fonts text takes no room and draws nothing; the rest of the map is still
        // painted.
        if (!fonts) return 0;
        if (halo)
            for (glm::vec2 o : {glm::vec2(-1, 0), glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(0, 1), glm::vec2(-1, -1),
                                glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(1, -1)})
                Glyphs(fonts, s, at + o, size, kHalo, bold);
        return Glyphs(fonts, s, at, size, c, bold);
    }
    static float TextWidth(FontLibrary* fonts, const std::string& s, int size, bool bold = false) {
        if (!fonts) return 0;
        float w = 0;
        for (char32_t cp : DecodeUtf8(s)) w += fonts->Advance(fonts->Lookup(cp, bold), bold, size);
        return w;
    }

private:
    // Draws the glyphs from left to right and returns how far the pen moved, which the legend uses
    // to place its next entry.
    float Glyphs(FontLibrary* fonts, const std::string& s, glm::vec2 at, int size, Rgba c, bool bold) {
        float pen = at.x;
        for (char32_t cp : DecodeUtf8(s)) {
            GlyphRef g = fonts->Lookup(cp, bold);
            if (const GlyphBitmap* bm = fonts->Glyph(g, bold, size)) {
                // The pen stands on the baseline: the bitmap starts `left` pixels beside it and
                // `top` pixels above it. Only the drawing position is rounded; the pen keeps its
                // fraction, so rounding does not add up along a long text.
                int x0 = int(std::lround(pen)) + bm->left, y0 = int(std::lround(at.y)) - bm->top;
                for (int y = 0; y < bm->height; ++y)
                    for (int x = 0; x < bm->width; ++x)
                        if (uint8_t k = bm->coverage[size_t(y) * bm->width + x]) Blend(x0 + x, y0 + y, c, k / 255.0f);
            }
            pen += fonts->Advance(g, bold, size);
        }
        return pen - at.x;
    }

    int w_, h_;
    std::vector<uint8_t> px_;
};

// Looks at the object itself and then up through its parents, so colliders on children of the
// moving character are found too.
bool UnderPlayer(GameObject* o) {
    for (Transform* t = &o->transform; t; t = t->parent())
        if (t->gameObject->GetComponent<CharacterMover>()) return true;
    return false;
}

// The footprint of a collider seen from above (a box's four corners, a round shape's circle).
std::vector<glm::vec2> Footprint(const Shape& s) {
    std::vector<glm::vec2> pts;
    if (s.kind == ShapeKind::Box) {
        // The box's own x and z half-axes, turned with it, give the corners, so a box rotated
        // about the vertical keeps its slanted outline instead of growing to its bounds.
        glm::vec3 ax = s.axes[0] * s.half.x, az = s.axes[2] * s.half.z;
        for (glm::vec3 p : {s.center - ax - az, s.center + ax - az, s.center + ax + az, s.center - ax + az})
            pts.push_back({p.x, p.z});
    } else {
        // Other shapes become a 16-cornered circle around the middle of their bounds, as wide as
        // the longer of the two ground sides.
        Aabb b = s.Bounds();
        glm::vec2 c((b.min.x + b.max.x) / 2, (b.min.z + b.max.z) / 2);
        float r = std::max(b.max.x - b.min.x, b.max.z - b.min.z) / 2;
        for (int i = 0; i < 16; ++i) {
            float t = float(i) / 16.0f * 6.2831853f;
            pts.push_back(c + r * glm::vec2(std::cos(t), std::sin(t)));
        }
    }
    return pts;
}

// A collider reduced to its outline on the ground and the height of its upper side, which decides
// which floor lies beneath another piece.
struct Piece {
    std::vector<glm::vec2> footprint;  // metres, x and z
    float top = 0;
};

// Counts the edges crossed by a ray from the point towards larger x; an odd number means inside.
// The strict comparison on both ends skips level edges, so the division never has a zero below it.
bool Inside(const std::vector<glm::vec2>& poly, glm::vec2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
        if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
            p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    return in;
}

// The nav mesh's triangles seen from above, found by the square metre they touch, with the
// height of the walkable surface at a point.
class NavHeights {
public:
    // Lists each triangle under the one-metre squares its bounds touch, so a query tests only the
    // few triangles near its point. The triangles are kept by reference: the vector given must
    // outlive this object and stay unchanged.
    explicit NavHeights(const std::vector<glm::vec3>& tris) : tris_(tris) {
        for (size_t t = 0; t + 2 < tris_.size(); t += 3) {
            glm::vec2 lo(1e9f), hi(-1e9f);
            for (size_t k = 0; k < 3; ++k) lo = glm::min(lo, Flat(tris_[t + k])), hi = glm::max(hi, Flat(tris_[t + k]));
            for (int x = Cell(lo.x); x <= Cell(hi.x); ++x)
                for (int z = Cell(lo.y); z <= Cell(hi.y); ++z) cells_[Key(x, z)].push_back(t);
        }
    }
    // True when the walkable surface over (x, z) lies within `climb` of `height`.
    bool WalkableNear(glm::vec2 p, float height, float climb) const {
        auto it = cells_.find(Key(Cell(p.x), Cell(p.y)));
        if (it == cells_.end()) return false;
        for (size_t t : it->second) {
            glm::vec2 a = Flat(tris_[t]), b = Flat(tris_[t + 1]), c = Flat(tris_[t + 2]);
            const float d = (b.y - c.y) * (a.x - c.x) + (c.x - b.x) * (a.y - c.y);
            // d is twice the triangle's area seen from above. A triangle that is nearly upright or
            // a sliver has no useful surface there and is passed over.
            if (std::fabs(d) < 1e-8f) continue;
            // u, v and 1 - u - v are the weights of the three corners at the point; below zero
            // means outside. The small tolerance keeps points on a shared edge from falling
            // between two triangles.
            const float u = ((b.y - c.y) * (p.x - c.x) + (c.x - b.x) * (p.y - c.y)) / d;
            const float v = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / d;
            if (u < -1e-4f || v < -1e-4f || u + v > 1.0001f) continue;
            // The same weights give the surface's height. Surfaces can lie above one another, as
            // with a platform over a floor, so the search goes on until one is near enough.
            const float y = u * tris_[t].y + v * tris_[t + 1].y + (1 - u - v) * tris_[t + 2].y;
            if (std::fabs(y - height) <= climb) return true;
        }
        return false;
    }

private:
    static glm::vec2 Flat(glm::vec3 p) { return {p.x, p.z}; }
    static int Cell(float v) { return int(std::floor(v)); }
    // x fills the upper 32 bits and z the lower. Without the unsigned cast a negative z would
    // spread its sign bits over x and mix up squares.
    static long long Key(int x, int z) { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(z); }
    const std::vector<glm::vec3>& tris_;
    std::unordered_map<long long, std::vector<size_t>> cells_;
};

// A box the player walks on: the nav mesh runs over a fifth or more of its top, within a
// step of it. Points a quarter of a metre apart (at most 24 a side) are tried.
bool WalkedOn(const NavHeights& nav, const std::vector<glm::vec2>& footprint, float top, float climb) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec2 p : footprint) lo = glm::min(lo, p), hi = glm::max(hi, p);
    const glm::vec2 size = hi - lo;
    // A box of 1 by 2 m gets 4 by 8 points. If all 32 lie inside its outline, 7 must be walkable,
    // since 7 * 5 = 35 reaches 32 and 6 * 5 = 30 does not.
    const int nx = std::clamp(int(size.x / 0.25f), 1, 24), nz = std::clamp(int(size.y / 0.25f), 1, 24);
    int inside = 0, walked = 0;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < nz; ++j) {
            glm::vec2 p = lo + size * glm::vec2((i + 0.5f) / nx, (j + 0.5f) / nz);
            // The grid covers the outline's bounds; for a turned box or a circle the points in the
            // empty corners must not count against it.
            if (!Inside(footprint, p)) continue;
            ++inside;
            walked += nav.WalkableNear(p, top, climb);
        }
    return inside > 0 && walked * 5 >= inside;
}

// The edges of the nav mesh that only one triangle has: the outline of the walkable ground.
std::vector<std::pair<glm::vec2, glm::vec2>> NavOutline(const std::vector<glm::vec3>& tris) {
    // Corners are compared in whole centimetres, so tiny differences between neighbouring
    // triangles do not make a shared edge look like two. Height is part of the key, which keeps
    // edges of different storeys apart.
    auto key = [](glm::vec3 p) { return glm::ivec3(glm::round(p * 100.0f)); };
    // glm's integer vectors have no ordering of their own, and std::map needs one.
    struct Less {
        bool operator()(const std::pair<glm::ivec3, glm::ivec3>& a, const std::pair<glm::ivec3, glm::ivec3>& b) const {
            auto t = [](const glm::ivec3& v) { return std::tuple(v.x, v.y, v.z); };
            return std::tuple(t(a.first), t(a.second)) < std::tuple(t(b.first), t(b.second));
        }
    };
    std::map<std::pair<glm::ivec3, glm::ivec3>, std::pair<int, std::pair<glm::vec2, glm::vec2>>, Less> edges;
    for (size_t t = 0; t + 2 < tris.size(); t += 3)
        for (size_t k = 0; k < 3; ++k) {
            glm::vec3 a = tris[t + k], b = tris[t + (k + 1) % 3];
            glm::ivec3 ka = key(a), kb = key(b);
            // Neighbouring triangles may run along their common edge in opposite directions;
            // putting the smaller end first gives both the same key.
            auto id = std::tuple(ka.x, ka.y, ka.z) < std::tuple(kb.x, kb.y, kb.z) ? std::pair(ka, kb) : std::pair(kb, ka);
            auto& e = edges[id];
            ++e.first;
            e.second = {{a.x, a.z}, {b.x, b.z}};
        }
    std::vector<std::pair<glm::vec2, glm::vec2>> out;
    for (auto& [id, e] : edges)
        if (e.first == 1) out.push_back(e.second);
    return out;
}

// A tagged trigger volume. One that is switched off stays in the list and is drawn as a dim
// outline with a note in its label.
struct Zone {
    std::vector<glm::vec2> footprint;
    std::string tag;
    bool on = true;
};

struct Spot {
    glm::vec2 at{0.0f}, facing{0.0f, 1.0f};
    std::string name;
};

}  // namespace

// Works in metres until the mapping P is set up, then in pixels. The picture is written only at
// the very end, so a false return leaves it untouched.
bool MapView::Draw(Scene& scene, Picture* out, std::string* error) {
    // What there is, in metres. A floor is a room's floor of the level, a thin slab at the
    // ground, or a box whose top the nav mesh runs over (raised ground, steps).
    NavSystem& navSystem = scene.System<NavSystem>();
    const std::vector<glm::vec3> nav = navSystem.Triangles();
    // Refers to the vector above, so both must stay in place while colliders are sorted.
    const NavHeights navHeights(nav);
    const float climb = navSystem.settings.agentMaxClimb;
    std::vector<Piece> floors, furniture, walls, doors, overhead;
    std::vector<Zone> zones;
    struct Solid {
        Piece piece;
        float bottom, height;
        bool door;
    };
    std::vector<Solid> others;
    for (GameObject* o : scene.Objects()) {
        auto* c = o->GetComponent<PhysicsCollider>();
        // The player's own colliders are not part of the level, and would otherwise show up as a
        // piece standing at the start.
        if (!c || UnderPlayer(o)) continue;
        Shape shape = c->ComputeShape();
        Aabb b = shape.Bounds();
        // Triggers are handled before the test for inactive objects, because zones that are off
        // belong on the map too. Untagged ones are left out.
        if (c->isTrigger) {
            if (!o->tag.empty() && o->tag != "Untagged") zones.push_back({Footprint(shape), o->tag, o->activeInHierarchy() && c->enabled});
            continue;
        }
        if (!o->activeInHierarchy() || !c->enabled) continue;
        const float height = b.max.y - b.min.y;
        Piece p{Footprint(shape), b.max.y};
        // Moving pieces are never floors, however flat. The height limit of 1.5 m matters for the
        // nav mesh test: without it a tall block with walkable ground on top would be drawn as
        // floor instead of wall.
        if (!c->kinematic && ((b.max.y <= 0.25f && height < 0.3f) || o->name == "Floor" ||
                              (height < 1.5f && WalkedOn(navHeights, p.footprint, b.max.y, climb))))
            floors.push_back(std::move(p));
        else
            others.push_back({std::move(p), b.min.y, height, c->kinematic});
    }
    // A second pass, because the floor beneath a piece may come later in the object list than the
    // piece itself.
    for (Solid& o : others) {
        // Ceilings and lintels would hide the rooms: what hangs 1.9 m or more over the
        // floor beneath it (the ground at 0 without one) is left out. Lower ceilings that
        // stay out of the nav mesh (a duct's top, crawled under) hang over the floor, not
        // stand on it as a door leaf does: drawn see-through, over the floor they cover.
        glm::vec2 mid(0.0f);
        for (glm::vec2 q : o.piece.footprint) mid += q / float(o.piece.footprint.size());
        float ground = 0;
        bool found = false;
        // Takes the highest floor under the piece's middle that is not above its bottom; 5 cm of
        // slack allows for pieces sunk slightly into the floor. A beam with its bottom at 2.0 m is
        // dropped over ground at 0, but stays over a platform at 0.2, where the clearance is 1.8.
        for (const Piece& f : floors)
            if (f.top <= o.bottom + 0.05f && (!found || f.top > ground) && Inside(f.footprint, mid)) ground = f.top, found = true;
        const float clearance = o.bottom - ground;
        if (clearance >= 1.9f) continue;
        // Only moving pieces can become low ceilings. A fixed piece hanging below the 1.9 m limit
        // is drawn as wall or furniture by its own height.
        if (o.door && clearance >= kCrawlSpace) overhead.push_back(std::move(o.piece));
        else if (o.door) doors.push_back(std::move(o.piece));
        else if (o.height >= 1.5f) walls.push_back(std::move(o.piece));
        else furniture.push_back(std::move(o.piece));
    }
    // A scene without a level record still gets its map from the colliders; only room names, door
    // swings and the record's spots are absent.
    const LevelRecord* record = scene.FindSystem<LevelRecord>();
    std::vector<Spot> spots;
    std::vector<std::pair<glm::vec2, std::vector<glm::vec2>>> swings;  // hinge, arc
    std::vector<std::pair<glm::vec2, std::string>> rooms;              // north-west corner of the floor, name
    if (record) {
        const LevelData& d = record->data;
        for (size_t i = 0; i < d.items.size(); ++i) {
            const LevelItem& it = d.items[i];
            glm::mat4 m = d.WorldMatrix(int(i));
            // The matrix's fourth column is the position and its third the local z axis, which is
            // the way a spot faces.
            glm::vec3 at(m[3]), fwd(m[2]);
            if (it.kind == LevelItemKind::Spot) {
                glm::vec2 f(fwd.x, fwd.z);
                // A spot facing straight up or down has no direction on the ground and cannot be
                // normalized; it is shown facing north.
                spots.push_back({{at.x, at.z}, glm::length(f) > 1e-4f ? glm::normalize(f) : glm::vec2(0, 1), it.name});
            }
            if (it.kind == LevelItemKind::Shape && it.name == "Floor" && it.parent >= 0) {
                // A room's floor: its name in the north-west corner.
                glm::vec3 half = it.size * 0.5f;
                // North is towards larger z, so the north-west corner is at minus half the width
                // and plus half the depth. The room's name is that of the floor's parent, hence
                // the test for a parent above.
                rooms.push_back({{at.x - half.x, at.z + half.z}, d.items[it.parent].name});
            }
            if (it.kind == LevelItemKind::Group && it.swing != 0) {
                // The swing of a door: the far edge of its leaves turning about the hinge.
                float reach = 0;
                glm::vec3 edge(0.0f);
                for (size_t j = i + 1; j < d.items.size(); ++j) {
                    if (d.items[j].parent != int(i) || d.items[j].kind != LevelItemKind::Shape) continue;
                    glm::vec3 local = d.items[j].position;
                    // Both ends of the leaf along its width are tried, and the one farther from
                    // the hinge wins. A leaf 0.9 m wide centred at x 0.45 has ends at 0 and 0.9,
                    // so the arc has a radius of 0.9 m.
                    for (float sx : {-0.5f, 0.5f}) {
                        glm::vec3 corner = local + glm::vec3(d.items[j].size.x * sx, 0, 0);
                        if (glm::length(glm::vec2(corner.x, corner.z)) > reach)
                            reach = glm::length(glm::vec2(corner.x, corner.z)), edge = corner;
                    }
                }
                // No leaf was found, or it hardly leaves the hinge: there is no arc worth drawing.
                if (reach < 0.1f) continue;
                std::vector<glm::vec2> arc;
                for (int k = 0; k <= 16; ++k) {
                    // The edge turns in the group's own space before the matrix places it in the
                    // world, so the arc follows a rotated door. A swing of 90 degrees passes 45 at
                    // step 8; step 0 is the leaf as placed.
                    glm::quat q = glm::angleAxis(glm::radians(it.swing * float(k) / 16.0f), glm::vec3(0, 1, 0));
                    glm::vec3 p = glm::vec3(m * glm::vec4(q * edge, 1.0f));
                    arc.push_back({p.x, p.z});
                }
                swings.push_back({{at.x, at.z}, arc});
            }
        }
    }
    // A spot from the level record wins. Otherwise the first active character mover found stands
    // in, with its present position and facing.
    bool hasStart = false;
    for (const Spot& s : spots) hasStart |= s.name == "PlayerStart";
    for (GameObject* o : scene.Objects())
        if (!hasStart && o->GetComponent<CharacterMover>() && o->activeInHierarchy()) {
            glm::vec3 p = o->transform.position(), f = o->transform.forward();
            // The tiny offset keeps a facing straight up or down from being normalized as a zero
            // vector.
            spots.push_back({{p.x, p.z}, glm::normalize(glm::vec2(f.x, f.z) + glm::vec2(1e-6f)), "PlayerStart"});
            hasStart = true;
        }

    // The ground the picture covers.
    glm::vec2 lo(1e9f), hi(-1e9f);
    auto grow = [&](const std::vector<glm::vec2>& pts) {
        for (glm::vec2 p : pts) lo = glm::min(lo, p), hi = glm::max(hi, p);
    };
    for (auto* set : {&floors, &walls, &furniture, &doors, &overhead})
        for (const Piece& p : *set) grow(p.footprint);
    for (const Zone& z : zones) grow(z.footprint);
    // The bounds start inside out and still are if nothing widened them. Spots alone do not count
    // as something to draw.
    if (lo.x > hi.x) {
        *error = "scene \"" + scene.name() + "\" has no walls, floors or zones to draw";
        return false;
    }
    // Half a metre of border, then out to whole metres, so that the grid lines fall on whole
    // coordinates and their labels are exact.
    lo = glm::floor(lo - 0.5f), hi = glm::ceil(hi + 0.5f);
    const glm::vec2 span = hi - lo;
    // A span of 20 m gets 70 pixels a metre. The limits hold at both ends: 5 m would ask for 280
    // and gets 140, while 100 m would ask for 14 and gets 24, making a picture wider than 1400
    // pixels.
    const float ppm = std::clamp(1400.0f / std::max(span.x, span.y), 24.0f, 140.0f);  // pixels a metre
    const int margin = 56, titleH = 44, legendH = 84;
    const int w = int(span.x * ppm) + 2 * margin, h = int(span.y * ppm) + titleH + legendH + margin;
    // Rows count downwards while z grows northwards, hence hi.y - m.y. With lo.x at -2 and 70
    // pixels a metre, x = 0 lands at 56 + 140 = 196.
    auto P = [&](glm::vec2 m) { return glm::vec2(margin + (m.x - lo.x) * ppm, titleH + (hi.y - m.y) * ppm); };
    auto Ps = [&](const std::vector<glm::vec2>& pts) {
        std::vector<glm::vec2> o;
        for (glm::vec2 p : pts) o.push_back(P(p));
        return o;
    };

    std::unique_ptr<FontLibrary> fonts = FontLibrary::CreateSystem();
    // f is null when no usable font is found; the text methods accept that.
    FontLibrary* f = fonts && fonts->hasFonts() ? fonts.get() : nullptr;
    Raster r(w, h, kBackground);

    std::sort(floors.begin(), floors.end(), [](const Piece& a, const Piece& b) { return a.top < b.top; });
    for (const Piece& p : floors) r.Fill(Ps(p.footprint), kFloor);
    // The grid, every metre, stronger every five.
    for (float x = lo.x; x <= hi.x + 1e-3f; x += 1.0f) {
        bool five = std::fmod(std::fabs(x), 5.0f) < 1e-3f;
        r.Line(P({x, lo.y}), P({x, hi.y}), five ? 1.5f : 1.0f, five ? kGrid5 : kGrid);
        r.Text(f, std::to_string(int(std::lround(x))), P({x, lo.y}) + glm::vec2(-4, 16), 11, kText);
    }
    for (float z = lo.y; z <= hi.y + 1e-3f; z += 1.0f) {
        bool five = std::fmod(std::fabs(z), 5.0f) < 1e-3f;
        r.Line(P({lo.x, z}), P({hi.x, z}), five ? 1.5f : 1.0f, five ? kGrid5 : kGrid);
        std::string label = std::to_string(int(std::lround(z)));
        r.Text(f, label, P({lo.x, z}) + glm::vec2(-8 - Raster::TextWidth(f, label, 11), 4), 11, kText);
    }
    for (size_t i = 0; i + 2 < nav.size(); i += 3) {
        std::vector<glm::vec2> tri = {P({nav[i].x, nav[i].z}), P({nav[i + 1].x, nav[i + 1].z}), P({nav[i + 2].x, nav[i + 2].z})};
        r.Fill(tri, kNav);
        r.Outline(tri, 1.0f, kNavEdge);
    }
    // The walkable ground's outline, plain over the floors.
    for (const auto& [a, b] : NavOutline(nav)) r.Line(P(a), P(b), 2.0f, kNavOutline);
    // From here on, later layers cover earlier ones: low ceilings tint the floor and nav mesh,
    // then solid furniture and walls go over them.
    for (const Piece& p : overhead) {
        std::vector<glm::vec2> pts = Ps(p.footprint);
        r.Fill(pts, kOverhead);
        r.Outline(pts, 1.5f, kOverheadEdge);
    }
    for (const Piece& p : furniture) r.Fill(Ps(p.footprint), kFurniture);
    for (const Piece& p : walls) r.Fill(Ps(p.footprint), kWall);
    for (const auto& [hinge, arc] : swings) {
        // Every second piece of the arc is left out, which makes it dashed. The thin line after it
        // shows the leaf's edge at the end of its swing.
        for (size_t i = 0; i + 1 < arc.size(); i += 2) r.Line(P(arc[i]), P(arc[i + 1]), 1.5f, kDoor);
        r.Line(P(hinge), P(arc.back()), 1.0f, Rgba{kDoor.r, kDoor.g, kDoor.b, 120});
        r.Disc(P(hinge), 3.0f, kDoor);
    }
    for (const Piece& p : doors) r.Fill(Ps(p.footprint), kDoor);
    for (const Zone& z : zones) {
        std::vector<glm::vec2> pts = Ps(z.footprint);
        if (z.on) r.Fill(pts, kZone);
        r.Outline(pts, z.on ? 2.0f : 1.0f, z.on ? kZoneEdge : kZoneOff);
    }
    auto arrow = [&](const Spot& s, Rgba c, float len, float dot) {
        // The facing's z is negated for the same reason as in P: north is up in the picture.
        glm::vec2 a = P(s.at), dir(s.facing.x, -s.facing.y);
        glm::vec2 tip = a + dir * len, side(-dir.y, dir.x);
        r.Line(a, tip, 2.5f, c);
        r.Fill({tip + dir * 7.0f, tip + side * 6.0f, tip - side * 6.0f}, c);
        r.Disc(a, dot, c);
    };
    for (const Spot& s : spots) arrow(s, s.name == "PlayerStart" ? kStart : kSpot, s.name == "PlayerStart" ? 26.0f : 18.0f,
                                      s.name == "PlayerStart" ? 7.0f : 4.5f);
    // Labels last, over everything: the rooms' names, the zones' tags in their middles, the
    // spots' names beside them.
    for (const auto& [corner, name] : rooms) r.Text(f, name, P(corner) + glm::vec2(14, 26), 16, kRoomName, true);
    for (const Zone& z : zones) {
        glm::vec2 mid(0.0f);
        for (glm::vec2 p : z.footprint) mid += p / float(z.footprint.size());
        std::string label = z.on ? z.tag : z.tag + " (off)";
        float tw = Raster::TextWidth(f, label, 15, true);
        r.Text(f, label, P(mid) + glm::vec2(-tw / 2, 5), 15, z.on ? kZoneEdge : kZoneOff, true);
    }
    for (const Spot& s : spots) {
        bool start = s.name == "PlayerStart";
        glm::vec2 side = s.facing.x > 0.5f ? glm::vec2(-10 - Raster::TextWidth(f, s.name, 12), 16) : glm::vec2(10, 16);
        r.Text(f, start ? "PlayerStart (the player's start)" : s.name, P(s.at) + side, start ? 13 : 12, start ? kStart : kSpot,
               start);
    }

    // Title, legend and scale.
    r.Text(f, "\"" + scene.name() + "\" seen from above: north up, east right, grid lines every metre", {float(margin), 28.0f},
           18, kText, true);
    float y = float(h - legendH + 26), x = float(margin);
    struct Key {
        const char* name;
        Rgba colour;
    } keys[] = {{"floor", kFloor},
                {"wall", kWall},
                {"furniture", kFurniture},
                {"door (and its swing)", kDoor},
                {"low ceiling", kOverheadEdge},
                {"nav mesh", Rgba{70, 130, 230}},
                {"zone: tag", kZoneEdge},
                {"named spot: facing", kSpot},
                {"player's start", kStart}};
    for (const Key& k : keys) {
        r.Fill({{x, y - 12}, {x + 16, y - 12}, {x + 16, y + 2}, {x, y + 2}}, k.colour);
        x += 22;
        x += r.Text(f, k.name, {x, y}, 13, kText) + 22;
        // Starts a new row once less than 200 pixels remain, so that the next entry has room.
        if (x > w - 200) x = float(margin), y += 24;
    }
    // A scale bar of whole metres under the legend.
    const int metres = std::max(1, int(std::min(span.x, 5.0f)));
    glm::vec2 s0(float(margin), float(h - 22));
    r.Line(s0, s0 + glm::vec2(metres * ppm, 0), 3.0f, kText);
    for (int i = 0; i <= metres; ++i) r.Line(s0 + glm::vec2(i * ppm, -6), s0 + glm::vec2(i * ppm, 6), 2.0f, kText);
    r.Text(f, std::to_string(metres) + " m", s0 + glm::vec2(metres * ppm + 10, 5), 13, kText);

    out->width = w;
    out->height = h;
    out->pixelsPerMetre = ppm;
    // These two and the scale repeat the mapping P for callers, so PixelOf must change along with
    // it.
    out->northWest = {lo.x, hi.y};
    out->topLeft = {float(margin), float(titleH)};
    // Takes the raster's buffer without copying; nothing may be drawn after this.
    out->rgba = std::move(r.pixels());
    return true;
}

int MapView::Run(const Options& o) {
    HeadlessPlatform platform;
    // The map needs no stored settings of the player's: a fresh folder of its own.
    auto dir = std::filesystem::temp_directory_path() / ("nightlatch-map-" + std::to_string(std::random_device{}()));
    // Failure is the starting assumption; only a written PNG changes it to 0.
    int code = 2;
    {
        Engine engine(platform);
        engine.settings.OpenFresh(dir.string());
        RegisterGameScenes(engine.scenes);
        if (o.testRooms) RegisterTestRooms(engine.scenes);
        int index = engine.scenes.BuildIndexOf(o.mapScene);
        if (index < 0) {
            std::fprintf(stderr, "nightlatch: --map: no scene named \"%s\"\n", o.mapScene.c_str());
        } else {
            engine.scenes.LoadNow(index);
            engine.Frame(1.0 / 60.0);  // behaviours start: the player stands where the chapter puts him
            Picture pic;
            std::string error;
            // The PNG is written only if drawing succeeded, and whichever step fails leaves its
            // message in error.
            if (!Draw(*engine.scene(), &pic, &error) || !WritePng(o.mapFile, pic.width, pic.height, pic.rgba, &error)) {
                std::fprintf(stderr, "nightlatch: --map: %s\n", error.c_str());
            } else {
                std::printf("nightlatch: wrote %s (%dx%d) of \"%s\"\n", o.mapFile.c_str(), pic.width, pic.height,
                            o.mapScene.c_str());
                code = 0;
            }
        }
        // Reached after an unknown scene or a failed drawing as well. The block then destroys the
        // engine before its settings folder is removed.
        engine.Shutdown();
    }
    // With an error code given, a folder that cannot be removed raises no exception and does not
    // change the exit code.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return code;
}

}  // namespace nl
