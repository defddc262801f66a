// The level text format: what a malformed level says, and what rooms, gaps and groups become.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/chapters/EmbeddedLevels.h"
#include "game/chapters/LevelData.h"

namespace nl {
namespace {

// Feeds short level texts to ParseLevel and checks either the message it refuses them with or the
// items it makes of them. The first two tests cover refusal: single faults, then templates that
// multiply too far. The later ones read valid texts and look items up by path through Get and
// ChildNames, checking positions, sizes, defaults and overrides. The last one reads the levels
// built into the binary. Each test fills its own LevelData, and item references and indices are
// used only while that level is alive and unchanged.
struct BadLevel {
    // A whole level, often several lines joined by \n. It is read under the name t.txt, which is
    // why expected messages may begin with "t.txt:1:".
    const char* text;
    const char* error;  // the whole message must contain this
};

TEST(LevelData, MalformedLevelsNameTheLineAndTheField) {
    // Limits apply to the placed result as well as to the number written: group H's 9000 is
    // allowed by itself, but inside G, also at 9000, it reaches 18000 and is refused. Some entries
    // leave out the file and line and pin only the words after them.
    const BadLevel cases[] = {
        {"box A 0 0 0 1 1", "t.txt:1: box A: missing sz (wants: name x y z sx sy sz)"},
        {"box A 0 0 0 1 x 1", "t.txt:1: box A: field 'sy' wants a number, got 'x'"},
        {"box A 0 0 0 1 1 1 colour=#fff", "t.txt:1: box A: unknown field 'colour' (known: yaw, pitch, roll, color,"},
        {"box A 0 0 0 1 1 1 color=red", "box A: field 'color' wants a colour #rrggbb, got 'red'"},
        {"box A 0 0 0 1 1 1 solid=maybe", "field 'solid' wants yes or no, got 'maybe'"},
        {"box A 0 0 0 1 1 1 yaw=10 20", "box A: value '20' after the key=value fields"},
        {"box A 0 0 0 1 1 1 9", "box A: too many values: '9'"},
        {"box A 0 0 0 1 1 1 yaw=1 yaw=2", "field 'yaw' is given twice"},
        {"box A 0 0 0 0 1 1", "box A: sizes must be above 0"},
        {"box A/B 0 0 0 1 1 1", "name 'A/B' may hold only letters"},
        {"pill P 0 0 0 0.4 0.2", "pill P: a pill is at least as tall as it is across"},
        {"ball B 0 0 0 0.2 0 0.2", "ball B: sizes must be above 0"},
        {"box A 0 0 0 1 1 1 tex=marble", "no texture 'marble' (known: noise,"},
        {"\n# a comment\n  teleport X 1 2", "t.txt:3: teleport X: unknown item (known: fog,"},
        {"box A 0 0 0 1 1 1\nbox A 1 0 0 1 1 1", "t.txt:2: box A: the name is already used on line 1"},
        {"group G 0 0 0\n  box A 0 0 0 1 1 1", "t.txt:1: group G is not closed with 'end'"},
        {"end", "t.txt:1: end: closes no group"},
        {"group G 0 0\nend", "t.txt:1: group G: missing z"},
        {"room R 0 0 4 4\ngap 9 9", "t.txt:2: gap: the point (9, 9) is in no wall"},
        {"group G\nroom R 0 0 4 4\nend", "t.txt:2: room R: must stand outside any group (group G is open)"},
        {"room R 0 0 4 4 walls=north", "field 'walls' takes the sides n, e, s, w (or none)"},
        {"room R 0 0 0.2 4", "room R: is too small for its walls"},
        {"wall W 0 0 3 3", "wall W: must run along x (z0 = z1) or along z (x0 = x1)"},
        {"zone Door1 0 0 0 1 1 1 size=2", "t.txt:1: zone Door1: unknown field 'size'"},
        {"lamp L 0 2 0 cone=200", "lamp L: field 'cone' is a full angle below 180"},
        {"camera C 0 1 0 fov=0", "camera C: field 'fov' lies between 1 and 179"},
        {"fog #000 10 5", "fog: the end of the fog must lie beyond its start"},
        {"spot S 0 0 0 yaw=", "spot S: field 'yaw=' wants key=value"},
        {"group D 0 0 0 swing=90 slide=0.3\nend", "t.txt:1: group D: takes swing or slide, not both"},
        {"group D 0 0 0 swing=90 time=0\nend", "group D: field 'time' must be above 0"},
        {"sound S 0 0 0 volume=-1", "t.txt:1: sound S: field 'volume' must not be below 0"},
        {"sound S 0 0 0 loop=often", "sound S: field 'loop' wants yes or no"},
        {"use Locker L1 0 0 0", "t.txt:1: use Locker: no template 'Locker' is defined above"},
        {"template T\n  box A 0 0 0 1 1 1\n", "t.txt:1: template T is not closed with 'end'"},
        {"template T\nend\ntemplate T\nend", "t.txt:3: template T: the template is already defined on line 1"},
        {"template T\ntemplate U\nend", "t.txt:2: template: stands inside template T"},
        {"template T\nend\nuse T A 0 0 0 colour=#fff", "t.txt:3: use T: unknown field 'colour' (known: yaw,"},
        {"template T c=#fff\n  box A 0 0 0 1 1 1 color=$c tex=$t\nend\nuse T A 0 0 0",
         "t.txt:2: template T: no field 't' to put in for $t"},
        {"template T\n  box A 0 0 0 1 1 1 sx=2\nend\n\nuse T A 0 0 0",
         "t.txt:2: box A: unknown field 'sx' (known: yaw, pitch, roll, color, tex, glow, solid, nav, active) (template T, used on line 5)"},
        {"template T\nend\nuse T A 0 0 0\nuse T A 1 0 0", "t.txt:4: group A: the name is already used on line 3"},
        {"template T\n  use T In 0 0 0\nend\nuse T A 0 0 0", "templates use each other too deeply"},
        // Sizes and places no level has, which would overflow the physics grid or the nav mesh.
        {"box A 0 0 0 5e8 1 1", "t.txt:1: box A: field 'sx' wants a number from -10000 to 10000, got '5e8'"},
        {"room R 0 0 1e30 4", "t.txt:1: room R: field 'x1' wants a number from -10000 to 10000, got '1e30'"},
        {"zone Door1 0 0 -2e4 1 1 1", "zone Door1: field 'z' wants a number from -10000 to 10000"},
        {"group G 9000 0 0\n  group H 9000 0 0\n    box A 0 0 0 1 1 1\n  end\nend",
         "t.txt:2: group H: reaches 18000 m from the level's origin; a level lies within 10000 m of it"},
        {"box A -600 0 0 1 1 1\nbox B 600 0 0 1 1 1",
         "t.txt:2: box B: stretches the level to 1200 m across; a level spans at most 1000 m on each axis"},
        {"group G 0 0 0 pitch=90\n  box Pole 0 0 0 0.1 1200 0.1\nend", "t.txt:2: box Pole: stretches the level to"},
    };
    for (const BadLevel& c : cases) {
        LevelData level;
        // Starts with three leftover items, so the emptiness check below proves that a failed read
        // clears the level. With a fresh level it would pass even if ParseLevel never touched the
        // items.
        level.items.resize(3);
        std::string error;
        EXPECT_FALSE(ParseLevel(c.text, "t.txt", &level, &error)) << c.text;
        // A substring search, so an entry may quote just part of the message. Both texts are
        // printed on failure because the loop carries on through the remaining cases.
        EXPECT_NE(error.find(c.error), std::string::npos) << "level: " << c.text << "\nsaid: " << error;
        EXPECT_TRUE(level.items.empty()) << c.text;
    }
}

// Templates that each place the one before ten times: `depth` of them ask for 10^depth
// boxes from a few hundred bytes.
std::string FanOut(int depth) {
    // T0 comes first because a template must be defined above the line that uses it; each later
    // one uses only its predecessor.
    std::string text = "template T0\n  box B 0 0 0 1 1 1\nend\n";
    for (int d = 1; d <= depth; ++d) {
        text += "template T" + std::to_string(d) + "\n";
        // The ten copies need different names, U0 to U9, since two items of one name in the same
        // group are refused as duplicates. Each template therefore takes 12 lines: its header, ten
        // uses and the end.
        for (int k = 0; k < 10; ++k)
            text += "  use T" + std::to_string(d - 1) + " U" + std::to_string(k) + " 0 0 0\n";
        text += "end\n";
    }
    // Only this line places anything at the top level. It must stay last and end in a newline,
    // because the test below takes the number of newlines as its line number.
    return text + "use T" + std::to_string(depth) + " Top 0 0 0\n";
}

TEST(LevelData, TemplatesThatMultiplyBeyondAnyLevelAreRefusedWithTheirLine) {
    // The same level is used for both reads. After the first it holds a thousand boxes, so finding
    // it empty after the second shows that a refusal also drops what an earlier good read left.
    LevelData level;
    std::string error;
    // Three levels deep is a thousand boxes: read.
    ASSERT_TRUE(ParseLevel(FanOut(3), "fan.txt", &level, &error)) << error;
    // Counts by name because the items also hold the groups that the uses make: Top, then 10, 100
    // and 1000 nested ones, each of the last holding one box B.
    EXPECT_EQ(std::count_if(level.items.begin(), level.items.end(), [](const LevelItem& it) { return it.name == "B"; }), 1000);
    // Seven deep would be ten million: refused at the line where it grows too far, named
    // with the lines that placed it.
    const std::string text = FanOut(7);
    // For depth 7 this is 3 lines for T0, 7 times 12 for the others and 1 for the final use: 88.
    const int lastLine = int(std::count(text.begin(), text.end(), '\n'));
    EXPECT_FALSE(ParseLevel(text, "fan.txt", &level, &error));
    EXPECT_TRUE(level.items.empty());
    // rfind with position 0 can match only at the very start, so this asks whether the message
    // begins with the file name.
    EXPECT_EQ(error.rfind("fan.txt:", 0), 0u) << error;
    EXPECT_NE(error.find("the level grows beyond 50000 lines as its templates are placed"), std::string::npos) << error;
    // The closing bracket is part of the search so that the whole number must match: 88 would
    // otherwise also be found in 880.
    EXPECT_NE(error.find("used on line " + std::to_string(lastLine) + ")"), std::string::npos) << error;
}

// Throws on an unknown path, which gtest reports as a failure of that test, instead of going
// through a null pointer. The reference is valid only while the level lives and its items stay
// put.
const LevelItem& Get(const LevelData& l, const std::string& path) {
    const LevelItem* it = l.Find(path);
    if (!it) throw std::runtime_error("no item " + path);
    return *it;
}

// Lists direct children only: for a group holding Door, which holds Leaf, it gives Door and not
// Leaf. An unknown group throws through Get.
std::vector<std::string> ChildNames(const LevelData& l, const std::string& group) {
    // An item refers to its parent by index into the level's items, so the group's path is first
    // turned into that index.
    int gi = l.IndexOf(&Get(l, group));
    std::vector<std::string> names;
    for (const LevelItem& it : l.items)
        if (it.parent == gi) names.push_back(it.name);
    // Sorted so that the expected lists don't depend on the order in which the parser makes the
    // pieces. The order is by character: WallN, WallN.2, WallN.top.
    std::sort(names.begin(), names.end());
    return names;
}

// A spans z 0 to 3 and B z 3 to 6, so the point (1, 3) lies on the edge of both and one gap line
// has to open A's north wall and B's south wall.
TEST(LevelData, ADoorGapInASharedWallCutsBothRooms) {
    const char* text =
        "room A 0 0 4 3 h=2.5 t=0.1 wall=#ff0000\n"
        "room B 0 3 4 6 h=2.5 t=0.1 ceil=none walls=nsw\n"
        "gap 1 3 w=1 h=2 # a door between them\n"
        "gap 2 0 w=1 h=1 sill=1\n";
    LevelData l;
    std::string error;
    ASSERT_TRUE(ParseLevel(text, "t.txt", &l, &error)) << error;

    // A's north wall (z 2.9..3) around the door: x 0..0.5, 1.5..4 and a lintel over it.
    EXPECT_EQ(ChildNames(l, "A"), (std::vector<std::string>{"Ceiling", "Floor", "WallE", "WallN", "WallN.2", "WallN.top",
                                                            "WallS", "WallS.2", "WallS.sill", "WallS.top", "WallW"}));
    // The gap is centred on its point: x 1 with width 1 opens 0.5 to 1.5. The piece left of it
    // runs from 0 to 0.5, so its middle is 0.25; across the wall, 2.9 to 3 has its middle at 2.95.
    const LevelItem& left = Get(l, "A/WallN");
    EXPECT_FLOAT_EQ(left.position.x, 0.25f);
    EXPECT_FLOAT_EQ(left.position.z, 2.95f);
    EXPECT_FLOAT_EQ(left.size.x, 0.5f);
    EXPECT_FLOAT_EQ(left.size.y, 2.5f);
    // The tolerance of 1e-6 is wider than EXPECT_FLOAT_EQ allows at 0.1, leaving room for rounding
    // in the wall's edges.
    EXPECT_NEAR(left.size.z, 0.1f, 1e-6f);
    EXPECT_EQ(left.color, glm::vec3(1, 0, 0));
    const LevelItem& lintel = Get(l, "A/WallN.top");
    // A box's y is its underside, not its middle: the lintel starts at the door's height of 2 and
    // fills the 0.5 m up to the wall's 2.5.
    EXPECT_FLOAT_EQ(lintel.position.y, 2.0f);
    EXPECT_FLOAT_EQ(lintel.size.y, 0.5f);
    EXPECT_FLOAT_EQ(lintel.size.x, 1.0f);
    // The window: a sill below and a lintel above the opening from 1 to 2 m.
    EXPECT_FLOAT_EQ(Get(l, "A/WallS.sill").size.y, 1.0f);
    EXPECT_FLOAT_EQ(Get(l, "A/WallS.top").position.y, 2.0f);

    // B has no ceiling and no east wall; its south wall (z 3..3.1) has the same door.
    EXPECT_EQ(ChildNames(l, "B"), (std::vector<std::string>{"Floor", "WallN", "WallS", "WallS.2", "WallS.top", "WallW"}));
    // The piece beyond the door runs from x 1.5 to 4, so its middle is 2.75. B's wall lies on its
    // own side of the shared edge, from z 3 to 3.1, so its middle is 3.05.
    EXPECT_FLOAT_EQ(Get(l, "B/WallS.2").position.x, 2.75f);
    EXPECT_FLOAT_EQ(Get(l, "B/WallS.2").position.z, 3.05f);
    EXPECT_FLOAT_EQ(Get(l, "B/Floor").position.y, -0.1f);
    EXPECT_FALSE(Get(l, "A/Ceiling").solid);  // the nav mesh walks floors, not roofs
    EXPECT_TRUE(Get(l, "A/Floor").solid);
}

// Covers nested groups, the shapes' differing size fields, and the defaults of zones, lamps,
// cameras and spots. The two zones share the tag Door2 on purpose.
TEST(LevelData, GroupsPlaceTheirChildrenAndZonesCarryTheirTags) {
    const char* text =
        "fog #102030 2 12\n"
        "group Door 2 0 6 yaw=90\n"
        "  box Leaf 0.45 0 0 0.9 2 0.05 color=#5b3a22 nav=no\n"
        "  group Knob 0.8 0.95 0\n"
        "    sphere Ball 0 0 0 0.07 solid=no\n"
        "    ball Egg 0 0 0 0.2 0.3 0.1\n"
        "    pill Arm 0 0 0 0.1 0.6 pitch=90\n"
        "  end\n"
        "end\n"
        "zone Door2 2 0 6 1.4 2 2.2\n"
        "zone Door2 5 0 5 1 2 1 name=SecondDoor2 active=no\n"
        "lamp Bulb 1 2.4 1 color=#fff0c0 flicker=0.3\n"
        "camera Cam 0 1.6 0 pitch=20 on=yes\n"
        "spot Start 1 0 2 yaw=180\n";
    LevelData l;
    std::string error;
    ASSERT_TRUE(ParseLevel(text, "t.txt", &l, &error)) << error;
    EXPECT_FLOAT_EQ(l.fogEnd, 12.0f);
    // Colours are bytes scaled to 0..1: the middle pair of #102030 is 0x20, or 32, giving about
    // 0.125.
    EXPECT_NEAR(l.fogColor.g, 0x20 / 255.0f, 1e-6f);

    const LevelItem& leaf = Get(l, "Door/Leaf");
    EXPECT_FALSE(leaf.nav);
    EXPECT_TRUE(leaf.solid);
    // Yaw 90 turns the leaf's +x into -z: the leaf's middle lies 0.45 m south of the hinge.
    glm::vec3 at = glm::vec3(l.WorldMatrix(l.IndexOf(&leaf)) * glm::vec4(0, 0, 0, 1));
    EXPECT_NEAR(at.x, 2.0f, 1e-5f);
    EXPECT_NEAR(at.z, 5.55f, 1e-5f);
    // Knob sits 0.8 along Door's x and 0.95 up. Door's yaw turns that x into -z, so the ball ends
    // at z 6 - 0.8 = 5.2 with its height unchanged. This fails if only the nearest parent is
    // applied.
    glm::vec3 ball = glm::vec3(l.WorldMatrix(l.IndexOf(&Get(l, "Door/Knob/Ball"))) * glm::vec4(0, 0, 0, 1));
    EXPECT_NEAR(ball.z, 6.0f - 0.8f, 1e-5f);
    EXPECT_NEAR(ball.y, 0.95f, 1e-5f);
    EXPECT_EQ(Get(l, "Door/Knob/Ball").shape, LevelShape::Sphere);
    EXPECT_EQ(Get(l, "Door/Knob/Egg").shape, LevelShape::Ball);
    EXPECT_EQ(Get(l, "Door/Knob/Egg").size, glm::vec3(0.2f, 0.3f, 0.1f));
    EXPECT_EQ(Get(l, "Door/Knob/Arm").shape, LevelShape::Pill);
    // A pill gives two numbers, across and tall, and the first fills both x and z. Its pitch of 90
    // leaves the size as written: the tall axis is still y.
    EXPECT_EQ(Get(l, "Door/Knob/Arm").size, glm::vec3(0.1f, 0.6f, 0.1f));

    // Without name= a zone is called Zone plus its tag. The second zone needs its own name, since
    // names must be unique, while the tag can be shared.
    const LevelItem& z = Get(l, "ZoneDoor2");
    EXPECT_EQ(z.kind, LevelItemKind::Zone);
    EXPECT_EQ(z.tag, "Door2");
    EXPECT_TRUE(z.active);
    EXPECT_EQ(Get(l, "SecondDoor2").tag, "Door2");
    EXPECT_FALSE(Get(l, "SecondDoor2").active);
    EXPECT_FLOAT_EQ(Get(l, "Bulb").flicker, 0.3f);
    EXPECT_FLOAT_EQ(Get(l, "Bulb").rotation.x, 90.0f);  // lamps point down by default
    EXPECT_TRUE(Get(l, "Cam").enabled);
    EXPECT_FLOAT_EQ(Get(l, "Start").rotation.y, 180.0f);
    // The group exists but the child does not: Find answers null for a partly matching path, which
    // is what Get relies on.
    EXPECT_EQ(l.Find("Door/Nothing"), nullptr);
}

// Every chapter's level is built into the binary and reads without a fault.
TEST(LevelData, TemplatesPlaceTheirItemsAsAGroupWithTheirFields) {
    const char* text =
        "template Locker color=#36424a\n"
        "  box Body 0 0 0 0.8 2 0.6 color=$color\n"
        "  group Door 0.4 0 -0.3 swing=-100 param=lcd\n"
        "    box Leaf -0.4 0 0 0.8 2 0.03 color=$color nav=no\n"
        "  end\n"
        "end\n"
        "use Locker Locker1 9 0 0.35\n"
        "use Locker Locker3 11 0 0.35 yaw=180 color=#3a3f44 active=no\n";
    LevelData l;
    std::string error;
    ASSERT_TRUE(ParseLevel(text, "t.txt", &l, &error)) << error;
    EXPECT_EQ(ChildNames(l, "Locker1"), (std::vector<std::string>{"Body", "Door"}));
    // Neither yaw nor active is declared on the template line; a use accepts them as fields of the
    // group it makes. Other fields must be declared by the template, as color is here.
    const LevelItem& one = Get(l, "Locker1");
    const LevelItem& three = Get(l, "Locker3");
    EXPECT_EQ(one.position, glm::vec3(9, 0, 0.35f));
    EXPECT_TRUE(one.active);
    EXPECT_EQ(three.rotation.y, 180.0f);
    EXPECT_FALSE(three.active);
    // Locker1 gives no color, so the template's default goes in for $color. The comparison is
    // exact, so the parser must scale bytes to the same floats as this division by 255.
    EXPECT_EQ(Get(l, "Locker1/Body").color, glm::vec3(0x36, 0x42, 0x4a) / 255.0f);
    // The use's own color replaces the default, and reaches a box inside a group nested in the
    // template.
    EXPECT_EQ(Get(l, "Locker3/Door/Leaf").color, glm::vec3(0x3a, 0x3f, 0x44) / 255.0f);
    const LevelItem& door = Get(l, "Locker3/Door");
    EXPECT_TRUE(door.moves());
    EXPECT_EQ(door.swing, -100.0f);
    EXPECT_EQ(door.param, "lcd");
    EXPECT_EQ(door.line, 3);  // messages about a placed item name the template's line
}

TEST(LevelData, DoorsDrawersAndSoundsCarryTheirFields) {
    const char* text =
        "group Door 0 0 0 swing=90\nend\n"
        "group Drawer 1 0.5 0 slide=0.35 time=0.4\nend\n"
        "sound Kettle 1 0.9 2 clip=kettle loop=yes volume=0.8\n"
        "sound Drone 0 0 0 clip=drone spatial=no active=no\n";
    LevelData l;
    std::string error;
    ASSERT_TRUE(ParseLevel(text, "t.txt", &l, &error)) << error;
    const LevelItem& door = Get(l, "Door");
    EXPECT_EQ(door.swing, 90.0f);
    // A group that swings gets the param Do1 when none is written, and one that slides gets dro;
    // the locker door above shows param= replacing the default. The move takes 0.8 s unless time=
    // says otherwise, as the drawer's 0.4 does.
    EXPECT_EQ(door.param, "Do1");
    EXPECT_FLOAT_EQ(door.moveSeconds, 0.8f);
    const LevelItem& drawer = Get(l, "Drawer");
    EXPECT_FLOAT_EQ(drawer.slide, 0.35f);
    EXPECT_EQ(drawer.param, "dro");
    EXPECT_FLOAT_EQ(drawer.moveSeconds, 0.4f);
    const LevelItem& kettle = Get(l, "Kettle");
    EXPECT_EQ(kettle.kind, LevelItemKind::Sound);
    EXPECT_EQ(kettle.clip, "kettle");
    // Only loop is written in the text; spatial and active are on by default. The drone below
    // shows the reverse: loop is off unless asked for, and the other two are switched off.
    EXPECT_TRUE(kettle.loop && kettle.spatial && kettle.active);
    EXPECT_FLOAT_EQ(kettle.volume, 0.8f);
    const LevelItem& drone = Get(l, "Drone");
    EXPECT_FALSE(drone.loop || drone.spatial || drone.active);
}

TEST(LevelData, EveryEmbeddedLevelParses) {
    std::vector<std::string_view> names = EmbeddedLevelNames();
    // Stops the test if the list lacks home, so an empty list can't pass by leaving the loop with
    // nothing to check.
    ASSERT_NE(std::find(names.begin(), names.end(), "home"), names.end());
    for (std::string_view n : names) {
        LevelData l;
        std::string error;
        // Expectations rather than assertions, so one faulty level doesn't hide the messages of
        // those after it.
        EXPECT_TRUE(ParseLevel(FindEmbeddedLevel(n), std::string(n), &l, &error)) << error;
        EXPECT_FALSE(l.items.empty()) << n;
    }
    // An unknown name gives an empty text, not an exception, so a caller can test for it.
    EXPECT_TRUE(FindEmbeddedLevel("no such chapter").empty());
}

}  // namespace
}  // namespace nl
