/*
 * Turns the text of a level into a flat list of items, and answers lookups by path and world
 * placement over that list. ParseLevel runs a Parser over the text: Line splits one line into an
 * Args, and the keyword table picks the method that checks it and appends items. Parents are
 * stored as indexes into the list, and a parent stands before its children. Walls and gaps are
 * only collected while lines are read; once the text ends, walls are cut into box pieces and the
 * reach of the whole level is checked. Any mistake throws LevelFault, which ParseLevel turns into
 * an error text and an empty level.
 */
#include "game/chapters/LevelData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <span>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace nl {

namespace {

// Ends the parse from any depth of nested calls. The line travels beside the message, so Use can
// lengthen the text and rethrow without losing the line number that ParseLevel prints.
struct LevelFault : std::runtime_error {
    int line;
    LevelFault(int l, const std::string& m) : std::runtime_error(m), line(l) {}
};

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

// One line split into its keyword, positional values and key=value fields.
struct Args {
    // The line of the level's text, counted from 1; lines that come from a template keep the
    // number they have in its body.
    int line = 0;
    std::string keyword;
    std::string subject;  // "box KattleStove1": the start of every message about this line
    // These and the views in Named point into the text handed to Line, so an Args must not outlive
    // that text. What has to stay is copied into a std::string.
    std::vector<std::string_view> pos;
    struct Named {
        std::string_view key, value;
        // Set by Take and read by CheckAllUsed; a field nobody took is reported as unknown.
        bool used = false;
    };
    std::vector<Named> named;

    // Being noreturn, it lets the readers below end in a call to it without returning a value.
    [[noreturn]] void Fail(const std::string& what) const { throw LevelFault(line, subject + ": " + what); }

    // Finds a field and marks it as used in one step, so reading a field is also what declares it
    // as known. Null means the line does not give it. Line has already refused duplicates, so the
    // first match is the only one.
    const Named* Take(std::string_view key) {
        for (auto& n : named)
            if (n.key == key) {
                n.used = true;
                return &n;
            }
        return nullptr;
    }
    // Must run after all the fields of the line have been read. The list only feeds the message: a
    // field named there but not read beforehand is still refused as unknown, so a new field needs
    // both its read and its place in the list.
    void CheckAllUsed(std::initializer_list<const char*> known) const {
        for (auto& n : named) {
            if (n.used) continue;
            std::string list;
            for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
            Fail("unknown field " + Quoted(n.key) + (list.empty() ? " (this line takes none)" : " (known: " + list + ")"));
        }
    }
};

// Takes the whole word or fails: "1.5m" stops from_chars before the end and is refused, as is an
// empty word. The isfinite test is needed because from_chars accepts "inf" and "nan".
float ToNumber(const Args& a, std::string_view field, std::string_view v) {
    float f = 0;
    const char* b = v.data();
    const char* e = v.data() + v.size();
    // from_chars does not accept a leading plus sign, so it is stepped over to let "+0.5" read as
    // 0.5.
    if (!v.empty() && *b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, f);
    if (ec != std::errc() || p != e || !std::isfinite(f))
        a.Fail("field " + Quoted(field) + " wants a number, got " + Quoted(v));
    // No value of a level (metres, degrees, seconds) comes near this; beyond it sizes and
    // places overflow the physics grid and the nav mesh.
    if (std::fabs(f) > kMaxLevelNumber)
        a.Fail("field " + Quoted(field) + " wants a number from -" + std::to_string(int(kMaxLevelNumber)) + " to " +
               std::to_string(int(kMaxLevelNumber)) + ", got " + Quoted(v));
    return f;
}

// The words are compared exactly, so "Yes" fails.
bool ToBool(const Args& a, std::string_view field, std::string_view v) {
    if (v == "yes" || v == "on" || v == "true" || v == "1") return true;
    if (v == "no" || v == "off" || v == "false" || v == "0") return false;
    a.Fail("field " + Quoted(field) + " wants yes or no, got " + Quoted(v));
}

// Reads #rrggbb or the short #rgb into channels from 0 to 1. "#ff8000" gives 255, 128 and 0 over
// 255, about (1, 0.5, 0); "#f80" gives 15, 8 and 0 over 15, about (1, 0.53, 0).
glm::vec3 ToColor(const Args& a, std::string_view field, std::string_view v) {
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // The length is tested first, so that v[0] and the fixed indexes below stay inside the word.
    bool ok = v.size() == 7 || v.size() == 4;
    ok = ok && v[0] == '#';
    for (size_t i = 1; ok && i < v.size(); ++i) ok = hex(v[i]) >= 0;
    if (!ok) a.Fail("field " + Quoted(field) + " wants a colour #rrggbb, got " + Quoted(v));
    if (v.size() == 4) return glm::vec3(hex(v[1]), hex(v[2]), hex(v[3])) / 15.0f;
    return glm::vec3(hex(v[1]) * 16 + hex(v[2]), hex(v[3]) * 16 + hex(v[4]), hex(v[5]) * 16 + hex(v[6])) / 255.0f;
}

// This and the three readers after it return the default when the field is absent, and a present
// but malformed value fails instead of falling back. Each goes through Take, so the field counts
// as used.
float Num(Args& a, const char* key, float def) {
    auto* n = a.Take(key);
    return n ? ToNumber(a, key, n->value) : def;
}
bool Flag(Args& a, const char* key, bool def) {
    auto* n = a.Take(key);
    return n ? ToBool(a, key, n->value) : def;
}
glm::vec3 Color(Args& a, const char* key, glm::vec3 def) {
    auto* n = a.Take(key);
    return n ? ToColor(a, key, n->value) : def;
}
// An empty result without a default means the field was absent, because Line refuses a field with
// nothing after the '='.
std::string Word(Args& a, const char* key, std::string def = {}) {
    auto* n = a.Take(key);
    return n ? std::string(n->value) : def;
}

const char* const kTextures[] = {"noise", "stripes", "tiles", "planks"};

// Empty stands for no texture. A name outside kTextures fails here, so a new texture has to be
// added to that list before a level can name it.
std::string Texture(Args& a, const char* key) {
    std::string t = Word(a, key);
    if (t.empty()) return t;
    for (const char* k : kTextures)
        if (t == k) return t;
    std::string list;
    for (const char* k : kTextures) list += (list.empty() ? "" : ", ") + std::string(k);
    a.Fail("field " + Quoted(key) + ": no texture " + Quoted(t) + " (known: " + list + ")");
}

// An axis-aligned wall before its door gaps are cut out.
struct WallRun {
    // Decides which axis each number below belongs to: with alongX the band is in z and the extent
    // in x, otherwise the reverse.
    bool alongX = true;            // runs along x (a north or south wall) or along z
    float fixedMin = 0, fixedMax = 0;  // its thickness band on the other axis
    float from = 0, to = 0;        // its extent along its own axis
    // The height of the wall's foot and the wall's own height above it, not the height of its top
    // edge.
    float y = 0, h = 2.7f;
    glm::vec3 color{0.5f};
    std::string texture;
    // Index in the item list of the room or wall group that will hold the pieces.
    int parent = -1;
    // The base from which CutAndEmit makes the names of the pieces, such as "WallN", "WallN.top"
    // and "WallN.2".
    std::string name;
    int line = 0;
};

// An opening given by a point on the level's plan, with no wall named: CutAndEmit finds the walls
// by position. Width runs along the wall, and h is measured upward from the sill, which is itself
// measured from the wall's foot.
struct Gap {
    float x = 0, z = 0, w = 0.9f, h = 2.1f, sill = 0;
    int line = 0;
    // Set by each wall that the gap cuts. Run refuses a gap that no wall claimed, which catches a
    // mistyped point.
    bool used = false;
};

// Lets one gap open two walls standing back to back. With bands 2.88 to 3 and 3 to 3.12, a gap at
// z = 3.05 misses the first band by 0.05 and still cuts both.
constexpr float kGapReach = 0.06f;  // how far outside a wall's thickness a gap point may lie

// The name an item's line starts with, for messages about the item as a whole.
const char* KindWord(const LevelItem& it) {
    switch (it.kind) {
        case LevelItemKind::Group: return "group";
        case LevelItemKind::Zone: return "zone";
        case LevelItemKind::Spot: return "spot";
        case LevelItemKind::Lamp: return "lamp";
        case LevelItemKind::Camera: return "camera";
        case LevelItemKind::Sound: return "sound";
        case LevelItemKind::Shape: break;
    }
    switch (it.shape) {
        case LevelShape::Cylinder: return "cyl";
        case LevelShape::Sphere: return "sphere";
        case LevelShape::Cone: return "cone";
        case LevelShape::Box: break;
    }
    return "box";
}

// Holds the state of one parse: the open groups, the names taken, the walls and gaps waiting to be
// cut, and the templates. A fault leaves this state half changed, which is harmless because
// ParseLevel makes a new Parser for each text.
class Parser {
public:
    Parser(std::string source, LevelData* out) : source_(std::move(source)), out_(out) {}

    // Feeds the text line by line, then does what needs the whole text. The loop also runs when
    // `at` equals the size, so an empty text or one ending in a newline yields a last empty line,
    // which Line ignores.
    void Run(std::string_view text) {
        int n = 0;
        size_t at = 0;
        while (at <= text.size()) {
            size_t nl = text.find('\n', at);
            std::string_view line = text.substr(at, nl == std::string_view::npos ? std::string_view::npos : nl - at);
            ++n;
            Line(n, line);
            if (nl == std::string_view::npos) break;
            at = nl + 1;
        }
        // An unclosed template is looked for before unclosed groups. While one is being recorded,
        // the following lines go into its body instead of being carried out, so it is the first
        // cause to report.
        if (recording_) throw LevelFault(recording_->line, "template " + recording_->name + " is not closed with 'end'");
        if (!groups_.empty()) {
            const LevelItem& g = out_->items[groups_.back()];
            throw LevelFault(g.line, "group " + g.name + " is not closed with 'end'");
        }
        // Cutting waits until here so that a gap may stand before or after its wall in the text.
        // The pieces therefore come at the end of the item list, still behind their parents.
        for (const WallRun& r : runs_) CutAndEmit(r);
        for (const Gap& g : gaps_)
            if (!g.used) throw LevelFault(g.line, "gap: the point (" + Fmt(g.x) + ", " + Fmt(g.z) + ") is in no wall");
        // Runs last so that the wall pieces added just above are measured too.
        CheckReach();
    }

    // Every piece, placed with its groups, lies within kMaxLevelNumber of the origin, and
    // the whole level within kMaxLevelSpan on each axis: the physics grid and the nav mesh
    // span what the level spans. The piece that stretches the level too far is named.
    void CheckReach() const {
        // Filled in list order: a parent's matrix must be ready before its child reads it, which
        // holds because a parent's index is lower than its children's.
        std::vector<glm::mat4> world(out_->items.size());
        glm::vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
        for (size_t i = 0; i < out_->items.size(); ++i) {
            const LevelItem& it = out_->items[i];
            glm::vec3 r = glm::radians(it.rotation);
            // Roll is applied first, then pitch, then yaw. WorldMatrix builds the same product;
            // the two must agree, or the check would measure other places than the ones
            // WorldMatrix reports.
            glm::quat q = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                          glm::angleAxis(r.z, glm::vec3(0, 0, 1));
            glm::mat4 local = glm::translate(glm::mat4(1.0f), it.position) * glm::mat4_cast(q);
            world[i] = it.parent >= 0 ? world[size_t(it.parent)] * local : local;
            const bool sized = it.kind == LevelItemKind::Shape || it.kind == LevelItemKind::Zone;
            // An item's position is the middle of its underside, so the box runs half a size to
            // each side but the full height upward. Items without a size count as a single point,
            // groups included, even empty ones.
            const glm::vec3 half = sized ? glm::vec3(it.size.x / 2, it.size.y, it.size.z / 2) : glm::vec3(0.0f);
            for (int corner = 0; corner < 8; ++corner) {
                glm::vec3 c((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : 0.0f, (corner & 4) ? half.z : -half.z);
                glm::vec3 p = glm::vec3(world[i] * glm::vec4(c, 1.0f));
                const std::string what = std::string(KindWord(it)) + " " + it.name + ": ";
                float far = std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
                if (far > kMaxLevelNumber)
                    throw LevelFault(it.line, what + "reaches " + Fmt(far) + " m from the level's origin; a level lies within " +
                                                  std::to_string(int(kMaxLevelNumber)) + " m of it");
                // The bounds grow corner by corner and are tested at once, so the item blamed is
                // the first in list order that brings the span over the limit, not necessarily the
                // one that lies farthest out.
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
                glm::vec3 span = hi - lo;
                float wide = std::max({span.x, span.y, span.z});
                if (wide > kMaxLevelSpan)
                    throw LevelFault(it.line, what + "stretches the level to " + Fmt(wide) + " m across; a level spans at most " +
                                                  std::to_string(int(kMaxLevelSpan)) + " m on each axis");
            }
        }
    }

private:
    static std::string Fmt(float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%g", v);
        return b;
    }

    // A template's lines, kept as written until a `use` places them.
    struct Template {
        // The name that a use line gives; StartTemplate keeps it unique.
        std::string name;
        int line = 0;
        std::vector<std::pair<std::string, std::string>> params;  // name, default
        std::vector<std::pair<int, std::string>> body;            // line number, text
    };

    // Reads one line, either from the level's text or, through Use, from a template's body with
    // its values filled in. In the second case it calls itself by way of Use, so it must not keep
    // anything about the current line in members.
    void Line(int n, std::string_view line) {
        // Templates that use templates multiply their lines: a few kilobytes could ask for
        // millions of items. The lines read, templates placed, are counted and capped.
        if (++linesRead_ > kMaxLevelLines)
            throw LevelFault(n, "the level grows beyond " + std::to_string(kMaxLevelLines) +
                                    " lines as its templates are placed (templates used inside templates too many times)");
        // Comes before the line is split, so a template's body is kept unread. A mistake inside it
        // shows up only when the template is used.
        if (recording_) return Record(n, line);
        std::vector<std::string_view> words;
        size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
            if (i >= line.size()) break;
            size_t s = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
            std::string_view w = line.substr(s, i - s);
            // "# " (or a lone "#") starts a comment; "#8a7a6a" is a colour.
            if (w[0] == '#' && (w.size() == 1 || words.empty())) break;
            words.push_back(w);
        }
        // Blank lines and comments end here, but they have already counted towards the line limit.
        if (words.empty()) return;
        Args a;
        a.line = n;
        a.keyword = std::string(words[0]);
        a.subject = a.keyword;
        // Messages name the item as the line does: "box KattleStove1: ...".
        if (words.size() > 1 && words[1].find('=') == std::string_view::npos && a.keyword != "fog" &&
            a.keyword != "ambient" && a.keyword != "gap")
            a.subject += " " + std::string(words[1]);
        bool namedSeen = false;
        for (size_t k = 1; k < words.size(); ++k) {
            std::string_view w = words[k];
            size_t eq = w.find('=');
            if (eq == std::string_view::npos) {
                // Positional values come first and fields after them, which keeps a stray word
                // from being taken as a position.
                if (namedSeen) a.Fail("value " + Quoted(w) + " after the key=value fields");
                a.pos.push_back(w);
            } else {
                namedSeen = true;
                // Refuses both "=5" and "yaw=". Only the first '=' splits the word, so a value may
                // itself hold one.
                if (eq == 0 || eq + 1 == w.size()) a.Fail("field " + Quoted(w) + " wants key=value");
                std::string_view key = w.substr(0, eq);
                for (auto& x : a.named)
                    if (x.key == key) a.Fail("field " + Quoted(key) + " is given twice");
                a.named.push_back({key, w.substr(eq + 1)});
            }
        }
        // The first entry whose keyword matches gets the line, and its method must check
        // everything on it, since nothing is verified afterwards.
        for (const auto& [keyword, item] : Items())
            if (a.keyword == keyword) return (this->*item)(a);
        std::string known;
        for (const auto& [keyword, item] : Items()) known += (known.empty() ? "" : ", ") + std::string(keyword);
        a.Fail("unknown item (known: " + known + ")");
    }

    using Item = std::pair<const char*, void (Parser::*)(Args&)>;
    // Every item a line may start with, and what reads it.
    static std::span<const Item> Items() {
        static constexpr Item kItems[] = {
            {"fog", &Parser::Fog}, {"ambient", &Parser::Ambient}, {"room", &Parser::Room},
            {"wall", &Parser::FreeWall}, {"gap", &Parser::GapLine}, {"group", &Parser::Group},
            {"end", &Parser::End}, {"box", &Parser::Shape}, {"cyl", &Parser::Shape},
            {"cone", &Parser::Shape}, {"sphere", &Parser::Shape}, {"ball", &Parser::Shape}, {"pill", &Parser::Shape}, {"zone", &Parser::Zone},
            {"spot", &Parser::Spot}, {"lamp", &Parser::Lamp}, {"camera", &Parser::Camera},
            {"sound", &Parser::Sound}, {"template", &Parser::StartTemplate}, {"use", &Parser::Use},
        };
        return kItems;
    }

    // Checks the positional values: `names` lists them; the first `required` must be there.
    static void Positional(Args& a, std::initializer_list<const char*> names, size_t required) {
        if (a.pos.size() < required) {
            auto it = names.begin() + a.pos.size();
            std::string missing;
            for (; it != names.begin() + required; ++it) missing += (missing.empty() ? "" : " ") + std::string(*it);
            a.Fail("missing " + missing + " (wants: " + JoinNames(names) + ")");
        }
        if (a.pos.size() > names.size())
            a.Fail("too many values: " + Quoted(a.pos[names.size()]) + " (wants: " + JoinNames(names) + ")");
    }
    static std::string JoinNames(std::initializer_list<const char*> names) {
        std::string s;
        for (const char* n : names) s += (s.empty() ? "" : " ") + std::string(n);
        return s;
    }
    static float P(const Args& a, size_t i, const char* field) { return ToNumber(a, field, a.pos[i]); }

    // Checks a name and makes it the subject of later messages. The '/' has to stay out of names
    // because LevelData::Find splits paths there.
    std::string Name(Args& a, std::string_view raw) {
        for (char c : raw) {
            bool ok = std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || c == '-';
            if (!ok) a.Fail("name " + Quoted(raw) + " may hold only letters, digits, '_', '.' and '-'");
        }
        a.subject = a.keyword + " " + std::string(raw);
        return std::string(raw);
    }

    // Rooms, walls and gaps are matched to each other by their plain coordinates in the level.
    // Inside a group that is moved or turned those numbers would no longer be comparable. For
    // templates it also matters that Use opens a group, so none of these can stand in a template's
    // body.
    void TopLevelOnly(Args& a) {
        if (!groups_.empty()) a.Fail("must stand outside any group (group " + out_->items[groups_.back()].name + " is open)");
    }

    // Appends the item under the innermost open group and returns its index. An index is used, not
    // a pointer, because the list may move in memory as it grows.
    int Add(Args& a, LevelItem item) {
        item.line = a.line;
        item.parent = groups_.empty() ? -1 : groups_.back();
        // Names must be unique only among items with the same parent, so two groups may each have
        // a "Top". The name "_" is exempt and may be repeated for items that need no name of their
        // own.
        if (item.name != "_") {
            auto key = std::make_pair(item.parent, item.name);
            auto [it, fresh] = names_.emplace(key, a.line);
            if (!fresh) a.Fail("the name is already used on line " + std::to_string(it->second));
        }
        out_->items.push_back(std::move(item));
        return int(out_->items.size()) - 1;
    }

    // The current rotation serves as the default, so an angle set beforehand survives unless the
    // line gives that same field.
    void Rotation(Args& a, LevelItem& it) {
        it.rotation.x = Num(a, "pitch", it.rotation.x);
        it.rotation.y = Num(a, "yaw", it.rotation.y);
        it.rotation.z = Num(a, "roll", it.rotation.z);
    }

    void Fog(Args& a) {
        Positional(a, {"colour", "start", "end"}, 3);
        out_->fogColor = ToColor(a, "colour", a.pos[0]);
        out_->fogStart = P(a, 1, "start");
        out_->fogEnd = P(a, 2, "end");
        if (out_->fogEnd <= out_->fogStart) a.Fail("the end of the fog must lie beyond its start");
        a.CheckAllUsed({});
    }

    void Ambient(Args& a) {
        Positional(a, {"colour"}, 1);
        out_->ambient = ToColor(a, "colour", a.pos[0]);
        a.CheckAllUsed({});
    }

    // Makes a group with a floor, an optional ceiling and up to four wall runs. The coordinates
    // are two opposite corners in any order and mark the outer faces; the walls take their
    // thickness from the inside.
    void Room(Args& a) {
        Positional(a, {"name", "x0", "z0", "x1", "z1"}, 5);
        TopLevelOnly(a);
        LevelItem g;
        g.kind = LevelItemKind::Group;
        g.name = Name(a, a.pos[0]);
        float x0 = P(a, 1, "x0"), z0 = P(a, 2, "z0"), x1 = P(a, 3, "x1"), z1 = P(a, 4, "z1");
        if (x0 > x1) std::swap(x0, x1);
        if (z0 > z1) std::swap(z0, z1);
        float y = Num(a, "y", 0.0f), h = Num(a, "h", 2.7f), t = Num(a, "t", 0.12f);
        glm::vec3 floorC = Color(a, "floor", glm::vec3(0.35f));
        std::string floorT = Texture(a, "ftex");
        glm::vec3 wallC = Color(a, "wall", glm::vec3(0.5f));
        std::string wallT = Texture(a, "wtex");
        // Kept as a word because "none" is allowed here; it becomes a colour further down, and
        // only if there is a ceiling.
        std::string ceil = Word(a, "ceil", "#3a3a3a");
        std::string ceilT = Texture(a, "ctex");
        std::string walls = Word(a, "walls", "nesw");
        g.active = Flag(a, "active", true);
        a.CheckAllUsed({"y", "h", "t", "floor", "ftex", "wall", "wtex", "ceil", "ctex", "walls", "active"});
        // Leaves at least 0.1 m between opposite walls: with the default thickness of 0.12 a room
        // must measure 0.34 m or more each way.
        if (x1 - x0 < 2 * t + 0.1f || z1 - z0 < 2 * t + 0.1f) a.Fail("is too small for its walls");
        if (h <= 0) a.Fail("field 'h' must be above 0");
        // Has to come before the check of the letters, which would refuse the 'o' in "none".
        if (walls == "none") walls.clear();
        for (char c : walls)
            if (c != 'n' && c != 'e' && c != 's' && c != 'w')
                a.Fail("field 'walls' takes the sides n, e, s, w (or none), got " + Quoted(walls));
        int gi = Add(a, g);

        // Appends directly instead of through Add, which would put the piece at the top level,
        // since a room is never on the stack of open groups. The fixed names cannot clash inside
        // the room's own group.
        auto piece = [&](const char* name, glm::vec3 pos, glm::vec3 size, glm::vec3 color, const std::string& tex, bool solid) {
            LevelItem s;
            s.kind = LevelItemKind::Shape;
            s.name = name;
            s.parent = gi;
            s.line = a.line;
            s.position = pos;
            s.size = size;
            s.color = color;
            s.texture = tex;
            s.solid = solid;  // nothing reaches a ceiling: it needs no collider
            s.nav = solid;
            out_->items.push_back(s);
        };
        glm::vec3 mid((x0 + x1) / 2, 0, (z0 + z1) / 2);
        // The slab hangs 0.1 below y, so its upper face is exactly the room's floor height. The
        // ceiling's underside lies at y + h in the same way.
        piece("Floor", {mid.x, y - 0.1f, mid.z}, {x1 - x0, 0.1f, z1 - z0}, floorC, floorT, true);
        if (ceil != "none") {
            piece("Ceiling", {mid.x, y + h, mid.z}, {x1 - x0, 0.1f, z1 - z0}, ToColor(a, "ceil", ceil), ceilT, false);
        }
        // Queues one side if its letter is in `walls`; the pieces are made by CutAndEmit.
        auto run = [&](char side, bool alongX, float fmin, float fmax, float from, float to) {
            if (walls.find(side) == std::string::npos) return;
            WallRun r;
            r.alongX = alongX;
            r.fixedMin = fmin;
            r.fixedMax = fmax;
            r.from = from;
            r.to = to;
            r.y = y;
            r.h = h;
            r.color = wallC;
            r.texture = wallT;
            r.parent = gi;
            r.name = std::string("Wall") + char(std::toupper(side));
            r.line = a.line;
            runs_.push_back(r);
        };
        run('n', true, z1 - t, z1, x0, x1);
        run('s', true, z0, z0 + t, x0, x1);
        // The west and east walls are shortened by the thickness at both ends, so they meet the
        // north and south walls without overlapping in the corners.
        run('w', false, x0, x0 + t, z0 + t, z1 - t);
        run('e', false, x1 - t, x1, z0 + t, z1 - t);
    }

    // Makes a group holding a single wall run, named "Wall". Unlike a room's walls it is centred
    // on its line: z0 = 3 with t = 0.12 fills 2.94 to 3.06.
    void FreeWall(Args& a) {
        Positional(a, {"name", "x0", "z0", "x1", "z1"}, 5);
        TopLevelOnly(a);
        LevelItem g;
        g.kind = LevelItemKind::Group;
        g.name = Name(a, a.pos[0]);
        float x0 = P(a, 1, "x0"), z0 = P(a, 2, "z0"), x1 = P(a, 3, "x1"), z1 = P(a, 4, "z1");
        WallRun r;
        r.y = Num(a, "y", 0.0f);
        r.h = Num(a, "h", 2.7f);
        float t = Num(a, "t", 0.12f);
        r.color = Color(a, "color", glm::vec3(0.5f));
        r.texture = Texture(a, "tex");
        g.active = Flag(a, "active", true);
        a.CheckAllUsed({"y", "h", "t", "color", "tex", "active"});
        bool alongX = std::fabs(z1 - z0) < 1e-4f;
        bool alongZ = std::fabs(x1 - x0) < 1e-4f;
        // The two flags are equal in both bad cases: neither is set for a slanting wall, and both
        // are set for one whose ends coincide.
        if (alongX == alongZ) a.Fail("must run along x (z0 = z1) or along z (x0 = x1); use a box with a yaw for others");
        r.alongX = alongX;
        float fixed = alongX ? z0 : x0;
        r.fixedMin = fixed - t / 2;
        r.fixedMax = fixed + t / 2;
        r.from = alongX ? std::min(x0, x1) : std::min(z0, z1);
        r.to = alongX ? std::max(x0, x1) : std::max(z0, z1);
        r.parent = Add(a, g);
        r.name = "Wall";
        r.line = a.line;
        runs_.push_back(r);
    }

    void GapLine(Args& a) {
        Positional(a, {"x", "z"}, 2);
        TopLevelOnly(a);
        Gap g;
        g.x = P(a, 0, "x");
        g.z = P(a, 1, "z");
        g.w = Num(a, "w", 0.9f);
        g.h = Num(a, "h", 2.1f);
        g.sill = Num(a, "sill", 0.0f);
        a.CheckAllUsed({"w", "h", "sill"});
        if (g.w <= 0 || g.h <= 0 || g.sill < 0) a.Fail("w and h must be above 0 and sill not below 0");
        g.line = a.line;
        gaps_.push_back(g);
    }

    void Group(Args& a) {
        // A group has either a name alone or a name with all three coordinates. For any other
        // count Positional is certain to throw, and it words the message.
        if (a.pos.size() != 1 && a.pos.size() != 4) {
            Positional(a, {"name", "x", "y", "z"}, 4);
        }
        LevelItem g;
        g.kind = LevelItemKind::Group;
        g.name = Name(a, a.pos[0]);
        if (a.pos.size() == 4) g.position = {P(a, 1, "x"), P(a, 2, "y"), P(a, 3, "z")};
        Rotation(a, g);
        g.active = Flag(a, "active", true);
        Movement(a, g);
        a.CheckAllUsed(kGroupFields);
        // Only an item pushed here becomes the parent of the lines that follow, until End takes it
        // off again.
        groups_.push_back(Add(a, g));
    }

    // Shared by Group and Use: Use passes these fields on to the group it opens and refuses others
    // that the template does not declare.
    static constexpr std::initializer_list<const char*> kGroupFields = {"yaw",   "pitch", "roll",  "active",
                                                                        "swing", "slide", "param", "time"};

    // A door swings about the group's origin (its hinge), a drawer slides along its forward.
    void Movement(Args& a, LevelItem& g) {
        g.swing = Num(a, "swing", 0.0f);
        g.slide = Num(a, "slide", 0.0f);
        if (g.swing != 0 && g.slide != 0) a.Fail("takes swing or slide, not both");
        // The default depends on slide, so slide must be read before this line.
        g.param = Word(a, "param", g.slide != 0 ? "dro" : "Do1");
        g.moveSeconds = Num(a, "time", g.moveSeconds);
        if (g.moveSeconds <= 0) a.Fail("field 'time' must be above 0");
    }

    void End(Args& a) {
        if (!a.pos.empty() || !a.named.empty()) a.Fail("takes nothing");
        if (groups_.empty()) a.Fail("closes no group");
        groups_.pop_back();
    }

    // Each shape gives its size in its own way, but all are stored as full width, height and
    // depth: "cyl A 0 0 0 0.4 1" becomes (0.4, 1, 0.4). The last branch serves both cyl and cone.
    void Shape(Args& a) {
        LevelItem s;
        s.kind = LevelItemKind::Shape;
        const std::string& k = a.keyword;
        if (k == "box") {
            Positional(a, {"name", "x", "y", "z", "sx", "sy", "sz"}, 7);
            s.shape = LevelShape::Box;
            s.size = {P(a, 4, "sx"), P(a, 5, "sy"), P(a, 6, "sz")};
        } else if (k == "sphere") {
            Positional(a, {"name", "x", "y", "z", "d"}, 5);
            s.shape = LevelShape::Sphere;
            float d = P(a, 4, "d");
            s.size = {d, d, d};
        } else if (k == "ball") {
            Positional(a, {"name", "x", "y", "z", "sx", "sy", "sz"}, 7);
            s.shape = LevelShape::Ball;
            s.size = {P(a, 4, "sx"), P(a, 5, "sy"), P(a, 6, "sz")};
        } else if (k == "pill") {
            Positional(a, {"name", "x", "y", "z", "d", "h"}, 6);
            s.shape = LevelShape::Pill;
            float d = P(a, 4, "d");
            s.size = {d, P(a, 5, "h"), d};
            // The two round ends alone take up one diameter of height.
            if (s.size.y < d) a.Fail("a pill is at least as tall as it is across (a sphere)");
        } else {
            Positional(a, {"name", "x", "y", "z", "d", "h"}, 6);
            s.shape = k == "cyl" ? LevelShape::Cylinder : LevelShape::Cone;
            float d = P(a, 4, "d");
            s.size = {d, P(a, 5, "h"), d};
        }
        s.name = Name(a, a.pos[0]);
        s.position = {P(a, 1, "x"), P(a, 2, "y"), P(a, 3, "z")};
        if (s.size.x <= 0 || s.size.y <= 0 || s.size.z <= 0) a.Fail("sizes must be above 0");
        Rotation(a, s);
        s.color = Color(a, "color", s.color);
        s.texture = Texture(a, "tex");
        s.glow = Num(a, "glow", 0.0f);
        s.solid = Flag(a, "solid", true);
        s.nav = Flag(a, "nav", true);
        s.active = Flag(a, "active", true);
        a.CheckAllUsed({"yaw", "pitch", "roll", "color", "tex", "glow", "solid", "nav", "active"});
        Add(a, s);
    }

    // A zone is asked for by its tag, and tags may repeat. Its name defaults to "Zone" plus the
    // tag, so two zones with one tag under the same parent need a name= on at least one of them.
    void Zone(Args& a) {
        Positional(a, {"tag", "x", "y", "z", "sx", "sy", "sz"}, 7);
        LevelItem z;
        z.kind = LevelItemKind::Zone;
        z.tag = std::string(a.pos[0]);
        a.subject = "zone " + z.tag;
        z.position = {P(a, 1, "x"), P(a, 2, "y"), P(a, 3, "z")};
        z.size = {P(a, 4, "sx"), P(a, 5, "sy"), P(a, 6, "sz")};
        if (z.size.x <= 0 || z.size.y <= 0 || z.size.z <= 0) a.Fail("sizes must be above 0");
        z.rotation.y = Num(a, "yaw", 0.0f);
        std::string name = Word(a, "name", "Zone" + z.tag);
        z.active = Flag(a, "active", true);
        a.CheckAllUsed({"name", "yaw", "active"});
        // Name makes the item's name the subject; it is put back so that a clash found in Add is
        // still reported under the tag the line starts with.
        std::string subject = a.subject;
        z.name = Name(a, name);
        a.subject = subject;
        Add(a, z);
    }

    // An item written "NAME X Y Z ...": its kind, name and position.
    LevelItem NamedAt(Args& a, LevelItemKind kind) {
        Positional(a, {"name", "x", "y", "z"}, 4);
        LevelItem item;
        item.kind = kind;
        item.name = Name(a, a.pos[0]);
        item.position = {P(a, 1, "x"), P(a, 2, "y"), P(a, 3, "z")};
        return item;
    }

    void Spot(Args& a) {
        LevelItem s = NamedAt(a, LevelItemKind::Spot);
        Rotation(a, s);
        s.active = Flag(a, "active", true);
        a.CheckAllUsed({"yaw", "pitch", "roll", "active"});
        Add(a, s);
    }

    void Lamp(Args& a) {
        LevelItem l = NamedAt(a, LevelItemKind::Lamp);
        l.color = Color(a, "color", glm::vec3(1.0f));
        l.range = Num(a, "range", l.range);
        l.intensity = Num(a, "power", l.intensity);
        l.cone = Num(a, "cone", 0.0f);
        // Set before Rotation reads the fields: a line that gives only yaw keeps the pitch of 90.
        l.rotation = {90.0f, 0.0f, 0.0f};  // a spot light points down unless told otherwise
        Rotation(a, l);
        l.flicker = Num(a, "flicker", 0.0f);
        l.active = Flag(a, "active", true);
        a.CheckAllUsed({"color", "range", "power", "cone", "yaw", "pitch", "roll", "flicker", "active"});
        if (l.range <= 0) a.Fail("field 'range' must be above 0");
        if (l.cone < 0 || l.cone >= 180) a.Fail("field 'cone' is a full angle below 180 degrees (0 for a point light)");
        if (l.flicker < 0 || l.flicker > 1) a.Fail("field 'flicker' lies between 0 and 1");
        Add(a, l);
    }

    void Camera(Args& a) {
        LevelItem c = NamedAt(a, LevelItemKind::Camera);
        Rotation(a, c);
        c.fov = Num(a, "fov", c.fov);
        c.enabled = Flag(a, "on", false);
        c.active = Flag(a, "active", true);
        a.CheckAllUsed({"yaw", "pitch", "roll", "fov", "on", "active"});
        if (c.fov <= 1 || c.fov >= 179) a.Fail("field 'fov' lies between 1 and 179 degrees");
        Add(a, c);
    }

    // The clip is not checked here, and a line without one is accepted with an empty clip.
    void Sound(Args& a) {
        LevelItem o = NamedAt(a, LevelItemKind::Sound);
        o.clip = Word(a, "clip");
        o.loop = Flag(a, "loop", false);
        o.spatial = Flag(a, "spatial", true);
        o.volume = Num(a, "volume", 1.0f);
        o.active = Flag(a, "active", true);
        a.CheckAllUsed({"clip", "loop", "spatial", "volume", "active"});
        if (o.volume < 0) a.Fail("field 'volume' must not be below 0");
        Add(a, o);
    }

    // Opens the recording: from here Line hands the lines to Record until the matching end. The
    // fields on this line declare the template's parameters, each with its default value.
    void StartTemplate(Args& a) {
        Positional(a, {"name"}, 1);
        TopLevelOnly(a);
        Template t;
        t.name = Name(a, a.pos[0]);
        t.line = a.line;
        for (const auto& n : a.named) t.params.emplace_back(std::string(n.key), std::string(n.value));
        for (const Template& old : templates_)
            if (old.name == t.name) a.Fail("the template is already defined on line " + std::to_string(old.line));
        templates_.push_back(std::move(t));
        recording_ = &templates_.back();
        recordDepth_ = 0;
    }

    // Keeps a template's lines up to its own `end` (groups inside it close their own).
    void Record(int n, std::string_view line) {
        std::string_view w = line.substr(std::min(line.find_first_not_of(" \t\r"), line.size()));
        std::string_view keyword = w.substr(0, w.find_first_of(" \t\r"));
        if (keyword == "template") throw LevelFault(n, "template: stands inside template " + recording_->name);
        if (keyword == "group") ++recordDepth_;
        // The depth is lowered only when the word is "end", because && skips the right side
        // otherwise. With one group open the first end takes the depth from 1 to 0 and is kept in
        // the body; the next finds 0 and closes the template.
        if (keyword == "end" && recordDepth_-- == 0) {
            recording_ = nullptr;
            return;
        }
        recording_->body.emplace_back(n, std::string(line));
    }

    // Places a template as a group: "use TEMPLATE NAME X Y Z", with the group's fields and
    // the template's own (which replace $field in its lines).
    void Use(Args& a) {
        Positional(a, {"template", "name", "x", "y", "z"}, 5);
        const Template* t = nullptr;
        for (const Template& k : templates_)
            if (k.name == a.pos[0]) t = &k;
        if (!t) a.Fail("no template " + Quoted(a.pos[0]) + " is defined above");
        // Stops a template that uses itself, directly or through others: eight may be open at once
        // and the ninth fails. Width is limited separately, by the line count in Line.
        if (useDepth_ >= 8) a.Fail("templates use each other too deeply");
        // A copy, so that the values given here do not become the defaults of the next use.
        std::vector<std::pair<std::string, std::string>> values = t->params;
        std::string group = "group " + std::string(a.pos[1]);
        for (size_t i = 2; i < 5; ++i) group += " " + std::string(a.pos[i]);
        for (auto& n : a.named) {
            bool own = false;
            for (auto& [key, value] : values)
                if (n.key == key) value = std::string(n.value), own = true;
            bool groupField = false;
            for (const char* g : kGroupFields) groupField = groupField || n.key == g;
            // A parameter wins over a group field of the same name: if the template declares yaw,
            // the value only replaces $yaw and the group is not turned by it.
            if (own) continue;
            if (!groupField) {
                std::string list;
                for (const char* g : kGroupFields) list += (list.empty() ? "" : ", ") + std::string(g);
                for (auto& [key, value] : t->params) list += ", " + key;
                a.Fail("unknown field " + Quoted(n.key) + " (known: " + list + ")");
            }
            group += " " + std::string(n.key) + "=" + std::string(n.value);
        }
        const int useLine = a.line;
        ++useDepth_;
        // Stands outside the try below, so a bad name or coordinate is reported as a plain fault
        // on the use line.
        Line(useLine, group);
        for (const auto& [n, text] : t->body) {
            std::string line = Substitute(n, text, values, t->name);
            try {
                Line(n, line);
            } catch (const LevelFault& f) {
                // Keeps the line inside the template, where the mistake is seen, and adds where it
                // was used. With nested templates each level appends its own note, from the
                // innermost outwards.
                throw LevelFault(f.line, std::string(f.what()) + " (template " + t->name + ", used on line " +
                                             std::to_string(useLine) + ")");
            }
        }
        Line(useLine, "end");
        --useDepth_;
    }

    // Replaces each $key with its value and does not scan the inserted text again. The key runs
    // over letters, digits and '_' as far as it can: "$w_2" asks for "w_2", while "$w.5" asks for
    // "w" and keeps ".5". Comments in a body are scanned as well, so a '$' there needs a known key
    // too.
    static std::string Substitute(int n, const std::string& text, const std::vector<std::pair<std::string, std::string>>& values,
                                  const std::string& templ) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '$') {
                out += text[i];
                continue;
            }
            size_t e = i + 1;
            while (e < text.size() && (std::isalnum(static_cast<unsigned char>(text[e])) || text[e] == '_')) ++e;
            std::string key = text.substr(i + 1, e - i - 1);
            bool found = false;
            for (const auto& [k, v] : values)
                if (k == key) out += v, found = true;
            if (!found) throw LevelFault(n, "template " + templ + ": no field " + Quoted(key) + " to put in for $" + key);
            // Leaves i on the last character of the key, as the loop steps past it.
            i = e - 1;
        }
        return out;
    }

    // Splits a wall around the gaps that lie in it and adds the pieces: solid stretches,
    // and over (and under) each opening a lintel (and a sill).
    void CutAndEmit(const WallRun& r) {
        struct Hole {
            // The ends along the wall, then the upper and lower edge of the opening, both measured
            // from the wall's foot.
            float a, b, top, sill;
        };
        std::vector<Hole> holes;
        for (Gap& g : gaps_) {
            float fixed = r.alongX ? g.z : g.x;
            float along = r.alongX ? g.x : g.z;
            if (fixed < r.fixedMin - kGapReach || fixed > r.fixedMax + kGapReach) continue;
            // The gap's middle must lie strictly inside the wall's extent. An opening that sticks
            // out past an end is clipped just below.
            if (along <= r.from || along >= r.to) continue;
            g.used = true;
            holes.push_back({std::max(r.from, along - g.w / 2), std::min(r.to, along + g.w / 2), g.sill + g.h, g.sill});
        }
        // The sweep below moves one way along the wall and needs the openings in order of where
        // they start.
        std::sort(holes.begin(), holes.end(), [](const Hole& x, const Hole& y) { return x.a < y.a; });
        int solidN = 0, topN = 0, sillN = 0;
        // The number is taken before emit decides whether the piece is worth keeping, so a dropped
        // sliver leaves a hole in the numbering.
        auto numbered = [&](const std::string& base, int& n) {
            ++n;
            return n == 1 ? base : base + "." + std::to_string(n);
        };
        auto emit = [&](std::string name, float a, float b, float y0, float y1) {
            // Drops pieces under a centimetre in length or height, such as the remainder beside a
            // door that ends at the wall's corner, and also those whose size comes out negative.
            if (b - a < 0.01f || y1 - y0 < 0.01f) return;
            LevelItem s;
            s.kind = LevelItemKind::Shape;
            s.name = std::move(name);
            s.parent = r.parent;
            s.line = r.line;
            float mid = (a + b) / 2, fixedMid = (r.fixedMin + r.fixedMax) / 2, t = r.fixedMax - r.fixedMin;
            s.position = r.alongX ? glm::vec3(mid, y0, fixedMid) : glm::vec3(fixedMid, y0, mid);
            s.size = r.alongX ? glm::vec3(b - a, y1 - y0, t) : glm::vec3(t, y1 - y0, b - a);
            s.color = r.color;
            s.texture = r.texture;
            out_->items.push_back(std::move(s));
        };
        // How far along the wall everything has been dealt with; solid wall is still owed from
        // here on.
        float at = r.from;
        for (const Hole& h : holes) {
            if (h.a > at) emit(numbered(r.name, solidN), at, h.a, r.y, r.y + r.h);
            // An opening that reaches the wall's top has no lintel. A window with sill 0.9 and h
            // 1.2 has its top at 2.1 and gets both a sill piece from 0 to 0.9 and a lintel from
            // 2.1 to 2.7.
            if (h.top < r.h) emit(numbered(r.name + ".top", topN), h.a, h.b, r.y + h.top, r.y + r.h);
            if (h.sill > 0) emit(numbered(r.name + ".sill", sillN), h.a, h.b, r.y, r.y + std::min(h.sill, r.h));
            // The larger of the two, because an opening may lie within an earlier one: after 1 to
            // 3, one from 1.5 to 2 must not bring the sweep back to 2 and wall up the rest.
            at = std::max(at, h.b);
        }
        if (r.to > at) emit(numbered(r.name, solidN), at, r.to, r.y, r.y + r.h);
    }

    std::string source_;
    LevelData* out_;
    // Indexes of the open groups, the innermost last; empty means the top level.
    std::vector<int> groups_;
    // From parent index and name to the line that took the name, which the message about a clash
    // quotes.
    std::map<std::pair<int, std::string>, int> names_;
    std::vector<WallRun> runs_;
    std::vector<Gap> gaps_;
    std::deque<Template> templates_;  // a deque: `recording_` stays valid as it grows
    Template* recording_ = nullptr;
    // Groups open inside the template being recorded, not counting the template itself.
    int recordDepth_ = 0;
    int useDepth_ = 0;
    long linesRead_ = 0;
};

}  // namespace

// Returns true with the level in *out, or false with *out emptied except for its source, so no
// half-read level is left behind. The error reads "source:line: item: what"; `error` may be null,
// `out` may not. Only LevelFault is caught, so other exceptions pass through to the caller.
bool ParseLevel(std::string_view text, const std::string& source, LevelData* out, std::string* error) {
    *out = LevelData{};
    out->source = source;
    try {
        Parser(source, out).Run(text);
        return true;
    } catch (const LevelFault& f) {
        *out = LevelData{};
        out->source = source;
        if (error) *error = source + ":" + std::to_string(f.line) + ": " + f.what();
        return false;
    }
}

// Follows a path one part at a time from the top level, taking the first match among the children
// of the item found so far. Only a single name without a '/' falls back to the whole level, so
// "Door" is found at any depth, while "Kitchen/Door" needs Kitchen at the top. An empty path gives
// null. The pointer is into `items` and lasts only as long as that list is unchanged.
const LevelItem* LevelData::Find(std::string_view path) const {
    int parent = -1;
    const LevelItem* found = nullptr;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        found = nullptr;
        for (const LevelItem& it : items)
            if (it.parent == parent && it.name == part) {
                found = &it;
                break;
            }
        if (!found && parent == -1 && slash == std::string_view::npos)
            for (const LevelItem& it : items)  // a plain name: anywhere in the level
                if (it.name == part) return &it;
        if (!found) return nullptr;
        parent = IndexOf(found);
        // The last part leaves an empty view, which ends the loop with `found` set.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return found;
}

// Climbs from the item to the top, putting each parent's transform in front of what is gathered so
// far. A child at (0, 0, 1) in a group at (2, 0, 0) with yaw 90 ends up at (3, 0, 0). A negative
// index gives the identity.
glm::mat4 LevelData::WorldMatrix(int index) const {
    glm::mat4 m(1.0f);
    for (int i = index; i >= 0; i = items[i].parent) {
        const LevelItem& it = items[i];
        glm::vec3 r = glm::radians(it.rotation);
        glm::quat q = glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                      glm::angleAxis(r.z, glm::vec3(0, 0, 1));
        m = glm::translate(glm::mat4(1.0f), it.position) * glm::mat4_cast(q) * m;
    }
    return m;
}

}  // namespace nl
