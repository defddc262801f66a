#include "engine/render/UiIcons.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace nl {

namespace {

using Shapes = std::vector<IconShape>;

// Splits 0xRRGGBB into channels from 0 to 1; alpha is passed separately. 0xd0662a becomes about
// 0.82, 0.40, 0.16.
glm::vec4 Hex(unsigned rgb, float a = 1.0f) {
    return {float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f, float(rgb & 0xFF) / 255.0f, a};
}

// Shapes on a 100 x 100 grid.
struct Draw {
    Shapes s;
    Draw& rect(float x0, float y0, float x1, float y1, unsigned c, float a = 1.0f) {
        s.push_back({IconShape::Rect, {x0 / 100, y0 / 100}, {x1 / 100, y1 / 100}, Hex(c, a), 0.0f});
        return *this;
    }
    Draw& round(float x0, float y0, float x1, float y1, unsigned c, float corner = 0.4f, float a = 1.0f) {
        s.push_back({IconShape::Rounded, {x0 / 100, y0 / 100}, {x1 / 100, y1 / 100}, Hex(c, a), corner});
        return *this;
    }
    Draw& disc(float x0, float y0, float x1, float y1, unsigned c, float a = 1.0f) {
        s.push_back({IconShape::Disc, {x0 / 100, y0 / 100}, {x1 / 100, y1 / 100}, Hex(c, a), 0.0f});
        return *this;
    }
    Draw& ring(float x0, float y0, float x1, float y1, unsigned c, float a = 1.0f) {
        s.push_back({IconShape::Ring, {x0 / 100, y0 / 100}, {x1 / 100, y1 / 100}, Hex(c, a), 0.0f});
        return *this;
    }
    enum Point { Right = 0, Down = 1, Left = 2, Up = 3 };
    Draw& tri(float x0, float y0, float x1, float y1, Point to, unsigned c, float a = 1.0f) {
        s.push_back({IconShape::Triangle, {x0 / 100, y0 / 100}, {x1 / 100, y1 / 100}, Hex(c, a), float(to)});
        return *this;
    }
};

// Colours of the game's look: bone, rust, ember, steel, sickly green on near-black.
constexpr unsigned kBack = 0x17130f, kBone = 0xe6dcc4, kRust = 0x8a3a22, kEmber = 0xd0662a, kGold = 0xc9a24a,
                   kSteel = 0x8c949a, kWood = 0x6e4a2c, kBlood = 0xa01818, kWater = 0x5a9ad6, kGreen = 0x5e8a4a,
                   kDark = 0x2a2420, kInk = 0x0e0c0a;

// An achievement's medallion: a dark disc with a rim of its colour, the sign drawn on it.
Draw Medal(unsigned rim) {
    Draw d;
    // The faint second ring lies 6 units inside the rim and frames the space left for the sign.
    d.disc(2, 2, 98, 98, kBack).ring(2, 2, 98, 98, rim).ring(8, 8, 92, 92, rim, 0.35f);
    return d;
}

// A photograph: a pale border, a sepia picture, a darker edge.
constexpr unsigned kPaper = 0xece3cf, kSepia = 0xa8916c, kSepiaDark = 0x4a3b2a, kSepiaMid = 0x7a6548,
                   kSepiaLight = 0xd2c09a;
Draw Photo(unsigned sky = kSepia) {
    Draw d;
    // The border is 5 units wide on three sides and 20 at the bottom. Scenes and Vignette rely on
    // the picture area of 5 to 95 across and 5 to 80 down.
    d.rect(0, 0, 100, 100, kPaper).rect(5, 5, 95, 80, sky);
    return d;
}
// Belongs after the scene, so that it darkens what is already drawn.
Draw& Vignette(Draw& d) {
    d.rect(5, 5, 95, 9, kSepiaDark, 0.35f).rect(5, 76, 95, 80, kSepiaDark, 0.35f);
    // The side strips run only from 9 to 76, between the horizontal ones. Overlapping translucent
    // strips would make the corners darker than the edges.
    d.rect(5, 9, 9, 76, kSepiaDark, 0.35f).rect(91, 9, 95, 76, kSepiaDark, 0.35f);
    return d;
}
// A standing person seen from the front, centred at x, head top at y, of height h.
Draw& Person(Draw& d, float x, float y, float h, unsigned c) {
    // All proportions follow from the height: for 50 the head is 11 across and the body 18 wide.
    // The body starts at 95 % of the head's height, so the two overlap slightly and no gap shows
    // at the neck.
    const float head = h * 0.22f, w = h * 0.36f;
    d.disc(x - head / 2, y, x + head / 2, y + head, c);
    d.round(x - w / 2, y + head * 0.95f, x + w / 2, y + h, c, 0.45f);
    return d;
}

std::unordered_map<std::string, Shapes> Build() {
    std::unordered_map<std::string, Shapes> m;
    auto put = [&m](const char* name, Draw d) { m[name] = std::move(d.s); };

    // ------------------------------------------------------------ achievements
    {  // a drop of water and two bubbles
        Draw d = Medal(kWater);
        d.disc(33, 42, 67, 76, kWater).round(42, 24, 58, 56, kWater, 1.0f).disc(40, 50, 48, 58, kBone, 0.7f);
        d.ring(66, 26, 80, 40, kBone, 0.8f).ring(22, 30, 32, 40, kBone, 0.6f);
        put("ach_hygiene", d);
    }
    {  // a teapot with its steam
        Draw d = Medal(kEmber);
        d.disc(26, 42, 68, 78, kRust).rect(38, 36, 56, 44, kRust).disc(43, 30, 51, 38, kRust);
        d.round(66, 50, 84, 57, kRust, 1.0f).ring(14, 48, 32, 68, kRust);
        d.round(40, 14, 44, 28, kBone, 1.0f, 0.6f).round(50, 12, 54, 26, kBone, 1.0f, 0.6f);
        put("ach_tea", d);
    }
    {  // a chest bound in gold
        Draw d = Medal(kGold);
        d.round(20, 44, 80, 76, kWood, 0.15f).round(20, 30, 80, 46, 0x54361f, 0.3f);
        d.rect(20, 44, 80, 48, kGold).rect(30, 30, 35, 76, kGold).rect(65, 30, 70, 76, kGold);
        d.round(45, 42, 55, 56, kGold, 0.2f).rect(49, 48, 51, 53, kInk);
        put("ach_treasure", d);
    }
    {  // a skull over crossed bones
        Draw d = Medal(kBone);
        d.rect(16, 72, 84, 78, kBone).rect(47, 60, 53, 86, kBone, 0.0f);
        d.disc(30, 22, 70, 60, kBone).round(38, 50, 62, 70, kBone, 0.3f);
        d.disc(37, 36, 48, 47, kInk).disc(52, 36, 63, 47, kInk).rect(48, 50, 52, 55, kInk);
        d.rect(43, 62, 45, 69, kInk).rect(49, 62, 51, 69, kInk).rect(55, 62, 57, 69, kInk);
        put("ach_pirate", d);
    }
    {  // a keypad, one key lit
        Draw d = Medal(kSteel);
        d.round(28, 18, 72, 84, 0x3a3d40, 0.2f).rect(33, 22, 67, 32, 0x6fc070);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                float x = 34.0f + float(c) * 11.0f, y = 38.0f + float(r) * 14.0f;
                d.round(x, y, x + 9, y + 10, (r == 1 && c == 2) ? kEmber : kSteel, 0.3f);
            }
        put("ach_decoder", d);
    }
    {  // a globe on its stand
        Draw d = Medal(kGreen);
        d.disc(26, 18, 74, 66, kWater).round(34, 26, 52, 40, kGreen, 0.8f).round(48, 42, 66, 58, kGreen, 0.8f);
        d.ring(22, 14, 78, 70, kGold, 0.9f).rect(48, 68, 52, 76, kGold).round(36, 76, 64, 82, kGold, 0.5f);
        put("ach_geography", d);
    }
    {  // a key
        Draw d = Medal(kGold);
        d.ring(18, 34, 44, 60, kGold).ring(22, 38, 40, 56, kGold).rect(42, 44, 82, 50, kGold);
        d.rect(70, 50, 75, 60, kGold).rect(78, 50, 82, 58, kGold);
        put("ach_janitor", d);
    }
    {  // a revolver
        Draw d = Medal(kSteel);
        d.rect(30, 38, 82, 45, kSteel).rect(78, 35, 81, 38, kSteel).disc(36, 33, 54, 51, 0x5c6368);
        d.disc(42, 39, 48, 45, kInk).round(24, 40, 40, 74, kWood, 0.35f).ring(38, 46, 50, 58, kSteel);
        put("ach_cowboy", d);
    }
    {  // a dress on its hanger
        Draw d = Medal(kBlood);
        d.ring(45, 14, 55, 24, kSteel).rect(30, 24, 70, 27, kSteel);
        d.round(38, 26, 62, 48, kBlood, 0.3f).round(28, 44, 72, 84, kBlood, 0.25f).rect(38, 46, 62, 49, kBone, 0.8f);
        put("ach_dresses", d);
    }
    {  // a coffin with a key on its lid
        Draw d = Medal(kBone);
        d.round(32, 14, 68, 86, kWood, 0.2f).round(35, 17, 65, 83, 0x54361f, 0.2f);
        d.rect(47, 26, 53, 56, kBone, 0.8f).rect(40, 34, 60, 40, kBone, 0.8f);
        d.ring(42, 60, 52, 70, kGold).rect(51, 64, 62, 66, kGold);
        put("ach_body_snatcher", d);
    }
    {  // a stack of sheets, the top one ticked off
        Draw d = Medal(kBone);
        d.rect(30, 30, 74, 82, 0x9a8f7a).rect(27, 25, 71, 77, 0xbfb49d).rect(24, 20, 68, 72, kBone);
        for (int i = 0; i < 4; ++i) d.rect(30, 30.0f + float(i) * 9.0f, 60, 33.0f + float(i) * 9.0f, kDark, 0.7f);
        d.disc(56, 56, 80, 80, kGreen).rect(62, 66, 74, 70, kBone);
        put("ach_complement", d);
    }
    {  // a sawed-off shotgun
        Draw d = Medal(kEmber);
        d.rect(34, 36, 84, 42, kSteel).rect(34, 44, 84, 50, kSteel).rect(34, 42, 84, 44, kInk);
        d.round(16, 40, 40, 70, kWood, 0.35f).rect(38, 50, 44, 60, kSteel);
        d.disc(82, 34, 92, 44, kEmber, 0.8f).disc(84, 44, 92, 52, kEmber, 0.6f);
        put("ach_more_strong", d);
    }
    {  // an empty gas can
        Draw d = Medal(kRust);
        d.round(28, 30, 72, 82, kRust, 0.2f).rect(58, 20, 68, 30, kSteel).ring(30, 18, 52, 40, kRust);
        d.rect(36, 56, 64, 74, kDark, 0.8f).rect(38, 70, 44, 72, kEmber);
        put("ach_stranded", d);
    }
    {  // a full gas can
        Draw d = Medal(kGreen);
        d.round(28, 30, 72, 82, kGreen, 0.2f).rect(58, 20, 68, 30, kSteel).ring(30, 18, 52, 40, kGreen);
        d.rect(36, 46, 64, 74, kDark, 0.8f);
        for (int i = 0; i < 4; ++i) d.rect(38, 48.0f + float(i) * 6.5f, 62, 52.0f + float(i) * 6.5f, 0x9ad070);
        put("ach_full_tank", d);
    }
    {  // a light bulb
        Draw d = Medal(kGold);
        d.disc(24, 10, 76, 62, kGold, 0.25f).disc(32, 18, 68, 54, 0xf0d070).rect(42, 52, 58, 58, 0xf0d070);
        d.rect(41, 58, 59, 70, kSteel).rect(41, 62, 59, 64, kDark).rect(44, 70, 56, 76, kSteel);
        d.rect(46, 30, 48, 50, kEmber).rect(52, 30, 54, 50, kEmber);
        put("ach_genius", d);
    }
    {  // a black ghost waving
        Draw d = Medal(0x6a6a78);
        d.disc(28, 18, 72, 62, kInk).rect(28, 40, 72, 76, kInk);
        for (int i = 0; i < 4; ++i) d.disc(28.0f + float(i) * 11.0f, 70, 39.0f + float(i) * 11.0f, 82, kInk);
        d.disc(38, 34, 47, 44, kBone).disc(53, 34, 62, 44, kBone).round(70, 30, 82, 40, kInk, 1.0f);
        put("ach_hello", d);
    }
    {  // books on a shelf
        Draw d = Medal(kWood);
        d.rect(22, 28, 34, 74, kBlood).rect(35, 22, 46, 74, kGreen).rect(47, 32, 57, 74, kWater);
        d.rect(58, 26, 70, 74, kGold).rect(71, 36, 78, 74, kRust).rect(18, 74, 82, 80, kWood);
        d.rect(24, 34, 32, 36, kBone, 0.8f).rect(37, 30, 44, 32, kBone, 0.8f).rect(60, 32, 68, 34, kBone, 0.8f);
        put("ach_books", d);
    }
    {  // a keyhole
        Draw d = Medal(kGold);
        d.round(28, 16, 72, 84, kGold, 0.3f).disc(40, 28, 60, 48, kInk).round(44, 40, 56, 70, kInk, 0.2f);
        put("ach_hidden", d);
    }
    {  // a baseball bat and a ball
        Draw d = Medal(kBone);
        d.round(16, 46, 40, 52, kWood, 1.0f).round(36, 42, 84, 56, kWood, 1.0f).rect(12, 44, 18, 54, kWood);
        d.disc(58, 18, 80, 40, kBone).ring(58, 18, 80, 40, kBlood, 0.8f);
        put("ach_only_baseball", d);
    }
    {  // a flame
        Draw d = Medal(kBlood);
        d.disc(28, 40, 72, 84, kBlood).disc(36, 22, 62, 60, kBlood).disc(44, 12, 58, 34, kBlood);
        d.disc(36, 50, 64, 80, kEmber).disc(42, 62, 58, 80, 0xf0c050);
        put("ach_hard_mode", d);
    }
    {  // a pale ghost in a gun sight
        Draw d = Medal(kWater);
        d.disc(32, 22, 68, 58, kBone, 0.9f).rect(32, 40, 68, 72, kBone, 0.9f);
        for (int i = 0; i < 3; ++i) d.disc(32.0f + float(i) * 12.0f, 66, 44.0f + float(i) * 12.0f, 78, kBone, 0.9f);
        d.disc(40, 36, 47, 44, kInk).disc(53, 36, 60, 44, kInk);
        d.ring(16, 16, 84, 84, kBlood).rect(49, 8, 51, 24, kBlood).rect(49, 76, 51, 92, kBlood);
        d.rect(8, 49, 24, 51, kBlood).rect(76, 49, 92, 51, kBlood);
        put("ach_ghost_hunter", d);
    }
    {  // three claw marks
        Draw d = Medal(kBlood);
        d.round(30, 16, 38, 84, kBlood, 1.0f).round(46, 12, 54, 88, kBlood, 1.0f).round(62, 16, 70, 84, kBlood, 1.0f);
        d.round(32, 20, 35, 60, 0xe06060, 1.0f).round(48, 16, 51, 64, 0xe06060, 1.0f).round(64, 20, 67, 60, 0xe06060, 1.0f);
        put("ach_killing_monster", d);
    }
    // The four endings: a film frame marked with the ending's number in bars.
    for (int n = 1; n <= 4; ++n) {
        Draw d = Medal(n == 1 ? kGold : n == 2 ? kBlood : n == 3 ? kSteel : kGreen);
        d.round(22, 26, 78, 74, kDark, 0.15f);
        for (int i = 0; i < 5; ++i) {
            float x = 26.0f + float(i) * 10.5f;
            d.rect(x, 29, x + 5, 33, kBone, 0.7f).rect(x, 67, x + 5, 71, kBone, 0.7f);
        }
        const float w = 6.0f, gap = 5.0f, total = float(n) * w + float(n - 1) * gap;
        for (int i = 0; i < n; ++i) {
            float x = 50.0f - total / 2 + float(i) * (w + gap);
            d.rect(x, 39, x + w, 61, kBone);
        }
        put(("ach_end" + std::to_string(n)).c_str(), d);
    }
    {  // the list's trophy
        Draw d;
        d.ring(22, 22, 40, 44, kGold).ring(60, 22, 78, 44, kGold).round(30, 14, 70, 56, kGold, 0.5f);
        d.rect(30, 14, 70, 24, kGold).rect(46, 56, 54, 70, kGold).round(34, 70, 66, 80, kGold, 0.3f);
        d.rect(44, 28, 56, 32, 0xf0d890, 0.8f);
        put("ach_trophy", d);
    }

    // ------------------------------------------------------------ the pages' photographs
    {  // 0, outside: the school at night, one window lit
        Draw d = Photo(kSepiaDark);
        d.disc(70, 10, 82, 22, kSepiaLight).rect(14, 34, 86, 72, kSepiaMid).rect(10, 30, 90, 36, kSepiaDark);
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 6; ++c) {
                float x = 18.0f + float(c) * 11.5f, y = 40.0f + float(r) * 14.0f;
                if (c == 2 || c == 3) continue;
                d.rect(x, y, x + 6, y + 8, (r == 0 && c == 4) ? 0xe8d48a : kSepiaDark);
            }
        d.rect(43, 52, 57, 72, kSepiaDark).rect(5, 72, 95, 80, 0x3a2f22);
        Person(d, 30, 56, 18, 0x221a12);
        put("page_photo0", Vignette(d));
    }
    {  // 1, Block A: a class photograph before the blackboard
        Draw d = Photo(kSepiaMid);
        d.rect(14, 12, 86, 44, 0x3a4034).rect(12, 44, 88, 47, kWood).rect(5, 62, 95, 80, kSepiaLight);
        Person(d, 26, 36, 36, kSepiaDark);
        Person(d, 42, 32, 40, 0x5a4632);
        Person(d, 58, 34, 38, kSepiaDark);
        Person(d, 74, 30, 44, 0x3a2c1e);
        d.ring(52, 28, 64, 40, kBone, 0.9f);  // one face circled in ink
        put("page_photo1", Vignette(d));
    }
    {  // 2, Block B: a girl's portrait
        Draw d = Photo(kSepiaLight);
        d.disc(30, 14, 70, 58, kSepiaDark).round(28, 34, 72, 70, kSepiaDark, 0.3f);
        d.disc(37, 20, 63, 50, 0xc8aa84).round(26, 56, 74, 84, kSepiaMid, 0.5f);
        d.disc(42, 31, 47, 36, kSepiaDark).disc(53, 31, 58, 36, kSepiaDark).rect(46, 42, 54, 44, 0x8a5a48);
        put("page_photo2", Vignette(d));
    }
    {  // 3, basement: a corridor ending in a door
        Draw d = Photo(0x2e251a);
        d.rect(14, 12, 86, 76, 0x3e3224).rect(24, 20, 76, 70, 0x4e3f2d).rect(34, 28, 66, 64, 0x5e4c36);
        d.rect(43, 36, 57, 62, 0x1c150e).disc(48, 14, 52, 18, 0xe8d48a).disc(44, 10, 56, 22, 0xe8d48a, 0.25f);
        d.rect(54, 48, 56, 50, kSepiaLight);
        put("page_photo3", Vignette(d));
    }
    {  // 4, second basement: a man in spectacles and a tie
        Draw d = Photo(kSepia);
        d.disc(36, 14, 64, 46, 0xc0a07a).rect(36, 14, 64, 22, kSepiaDark);
        d.ring(38, 26, 49, 35, kSepiaDark).ring(51, 26, 62, 35, kSepiaDark).rect(48, 29, 52, 31, kSepiaDark);
        d.round(22, 46, 78, 84, 0x3a2e22, 0.4f).rect(44, 46, 56, 54, kPaper).rect(47, 50, 53, 80, kBlood, 0.8f);
        put("page_photo4", Vignette(d));
    }
    {  // 5, upper floor: the note, four boxes and a padlock drawn in pencil
        Draw d;
        d.rect(6, 4, 94, 96, 0xe8e0c8).rect(6, 4, 94, 10, 0xd8ceb0);
        for (int i = 0; i < 5; ++i) d.rect(14, 20.0f + float(i) * 9.0f, 86 - float(i % 2) * 18, 22.0f + float(i) * 9.0f, 0x5a5040, 0.7f);
        for (int i = 0; i < 4; ++i) d.ring(16.0f + float(i) * 18.0f, 66, 30.0f + float(i) * 18.0f, 82, 0x3a3228);
        d.ring(74, 8, 88, 22, 0x3a3228).round(72, 16, 90, 30, 0x3a3228, 0.3f, 0.8f);
        put("page_photo5", d);
    }
    {  // 6, upper floor: a father and his daughter
        Draw d = Photo(kSepiaLight);
        d.rect(5, 58, 95, 80, kSepiaMid).disc(12, 12, 36, 36, 0xe8dcb8, 0.6f);
        Person(d, 40, 22, 56, kSepiaDark);
        Person(d, 62, 44, 34, 0x5a4632);
        d.rect(46, 56, 58, 59, kSepiaDark);
        put("page_photo6", Vignette(d));
    }
    {  // a clipping as seen in the journal: a column of print under a headline
        Draw d;
        d.rect(0, 0, 100, 100, 0xe2dac6).rect(8, 8, 92, 18, 0x2a2420).rect(8, 22, 92, 24, 0x2a2420);
        d.rect(8, 30, 48, 62, kSepiaMid);
        for (int i = 0; i < 8; ++i) {
            float y = 30.0f + float(i) * 8.0f;
            d.rect(i < 4 ? 54 : 8, y, 92, y + 3, 0x5a5448);
        }
        put("page_clipping", d);
    }

    // ------------------------------------------------------------ carried items
    // Each on the dark plate of the HUD's item place, drawn in its own colours (the image's
    // colour tints them: white leaves them as they are).
    auto plate = [] {
        Draw d;
        d.round(0, 0, 100, 100, 0x0d0d0d, 0.25f, 0.62f).round(3, 3, 97, 97, 0x3a3430, 0.25f, 0.5f);
        d.round(6, 6, 94, 94, 0x0d0d0d, 0.25f, 0.55f);
        return d;
    };
    {  // a door key: the bow with its hole, the shank and two bits, a glint along the top
        Draw d = plate();
        constexpr unsigned brass = 0xd4ae4c, shade = 0x8a6a28, glint = 0xf4dc90;
        d.disc(10, 30, 46, 66, shade).disc(12, 32, 44, 64, brass).disc(21, 41, 35, 55, 0x1a1510);
        d.round(40, 44, 90, 54, brass, 0.3f).rect(42, 44, 88, 46, glint, 0.8f).rect(40, 52, 90, 54, shade);
        d.rect(66, 54, 72, 68, brass).rect(76, 54, 82, 63, brass).rect(86, 54, 90, 66, brass);
        d.rect(66, 66, 72, 68, shade).rect(76, 61, 82, 63, shade);
        d.round(14, 34, 26, 40, glint, 1.0f, 0.7f);
        put("item_key", d);
    }
    {  // a plastic key card: the magnetic stripe, the chip, the school's badge and name lines
        Draw d = plate();
        d.round(10, 22, 90, 78, 0x8c8f96, 0.18f).round(11, 23, 89, 76, 0xe8ebf2, 0.18f);
        d.rect(11, 31, 89, 41, 0x1c1c20);
        d.round(18, 50, 36, 66, 0xc9a24a, 0.25f).rect(18, 57, 36, 59, 0x8a6a28).rect(26, 50, 28, 66, 0x8a6a28);
        d.disc(62, 47, 80, 65, 0x3a5ca8).disc(66, 51, 76, 61, 0xe8ebf2).disc(69, 54, 73, 58, 0x3a5ca8);
        d.rect(42, 50, 58, 53, 0x5a5e66).rect(42, 57, 56, 60, 0x8c9098).rect(42, 64, 54, 67, 0x8c9098);
        put("item_keycard", d);
    }
    {  // a videotape: its black shell, the label, the window with the two reels and the tape
        Draw d = plate();
        d.round(7, 24, 93, 78, 0x060606, 0.12f).round(8, 25, 92, 76, 0x242424, 0.12f);
        d.rect(18, 29, 82, 43, 0xe6dcc4).rect(18, 29, 82, 32, 0xa01818).rect(22, 36, 60, 38, 0x5a5040);
        d.round(26, 48, 74, 70, 0x101010, 0.2f);
        d.disc(28, 50, 46, 68, 0x4a3424).disc(54, 52, 68, 66, 0x4a3424);
        d.disc(32, 54, 42, 64, 0xd0d0c8).disc(35, 57, 39, 61, 0x101010);
        d.disc(56, 54, 66, 64, 0xd0d0c8).disc(59, 57, 63, 61, 0x101010);
        d.rect(37, 67, 63, 70, 0x4a3424);
        put("item_tape", d);
    }
    {  // a jerrycan, light grey so that the image's colour gives it its own (empty, full):
       // the handle with its hole, the spout's cap, the pressed cross in its side
        Draw d = plate();
        d.round(26, 12, 60, 28, 0xb8b8b8, 0.5f).round(32, 16, 54, 24, 0x0d0d0d, 0.8f);
        d.rect(64, 12, 76, 26, 0x9a9a9a).round(62, 8, 78, 16, 0x7a7a7a, 0.4f);
        d.round(22, 24, 80, 92, 0x9a9a9a, 0.14f).round(24, 26, 78, 90, 0xe8e8e8, 0.14f);
        d.round(30, 34, 72, 84, 0xc4c4c4, 0.12f);
        d.rect(34, 56, 68, 62, 0xdedede).rect(48, 38, 54, 80, 0xdedede);
        d.rect(24, 26, 78, 30, 0xffffff, 0.5f);
        put("item_gascan", d);
    }

    // ------------------------------------------------------------ the menu's web links
    {  // the game's videos: a player's red screen with the white play sign
        Draw d;
        d.round(4, 18, 96, 82, 0x7a0c0c, 0.35f).round(6, 20, 94, 80, 0xd42020, 0.35f);
        d.round(6, 20, 94, 40, 0xe84a40, 0.35f, 0.5f);
        d.tri(39, 33, 67, 67, Draw::Right, 0xfaf6f0);
        put("link_video", d);
    }
    {  // the game's photographs: a camera with its lens, flash and viewfinder
        Draw d;
        d.round(8, 18, 92, 86, 0xc0508a, 0.3f).round(10, 20, 90, 84, 0xe07040, 0.3f);
        d.round(10, 20, 90, 46, 0xd04888, 0.3f, 0.85f);
        d.ring(27, 32, 73, 78, 0xfaf6f0).ring(31, 36, 69, 74, 0xfaf6f0, 0.35f).disc(37, 42, 63, 68, 0x2a1a20);
        d.disc(43, 47, 51, 55, 0xfaf6f0, 0.7f);
        d.disc(72, 26, 82, 36, 0xfaf6f0).round(18, 26, 34, 32, 0xfaf6f0, 1.0f, 0.8f);
        put("link_photos", d);
    }
    return m;
}

}  // namespace

// The returned span points into a map that is never changed after it is built, so it stays valid
// until the program shuts down. An unknown name gives an empty span, not an error.
std::span<const IconShape> UiIconShapes(std::string_view name) {
    static const std::unordered_map<std::string, Shapes> icons = Build();
    // The map is keyed by std::string and its plain find takes no view, hence the temporary string
    // for each lookup.
    auto it = icons.find(std::string(name));
    if (it == icons.end()) return {};
    return it->second;
}

}  // namespace nl
