// The map view: "1Home" drawn from above as the game builds it, with the walls, the
// zones, the nav mesh and the player's start where the level puts them, and the
// executable's --map writing the picture or saying why it can't.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/MapView.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

bool Near(glm::u8vec4 have, glm::u8vec4 want, int slack) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(have[i]) - int(want[i])) > slack) return false;
    return true;
}

std::string Rgb(glm::u8vec4 c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

// Draws the scene as the game builds it and hands `check` the colour drawn at each case's
// point (x, z in metres), with the scene and the case's name for its messages.
template <class Case>
void CheckPoints(const char* scene, const std::vector<Case>& cases,
                 const std::function<void(const Case&, glm::u8vec4, const std::string&)>& check) {
    test::GameHarness g;
    g.Start(scene);
    g.Frames(1);
    MapView::Picture pic;
    std::string error;
    ASSERT_TRUE(MapView::Draw(g.scene(), &pic, &error)) << error;
    for (const Case& c : cases) {
        const std::string where = std::string(scene) + ": " + c.what;
        glm::ivec2 p = pic.PixelOf(c.x, c.z);
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < pic.width && p.y < pic.height) << where;
        check(c, pic.At(p), where);
    }
}

TEST(MapView, DrawsTheHomeWhereItsLevelPutsThings) {
    test::GameHarness g;
    g.Start("1Home");
    g.Frames(1);
    MapView::Picture pic;
    std::string error;
    ASSERT_TRUE(MapView::Draw(g.scene(), &pic, &error)) << error;
    EXPECT_GE(pic.pixelsPerMetre, 24.0f);
    // The house is 11 m by 10 m: the picture covers it with a margin.
    EXPECT_GT(pic.width, int(11 * pic.pixelsPerMetre));
    EXPECT_GT(pic.height, int(10 * pic.pixelsPerMetre));
    struct Case {
        const char* what;
        float x, z;
        glm::u8vec4 colour;
        int slack;
    } cases[] = {
        {"the hall's west wall", -2.94f, 3.0f, {214, 217, 222, 255}, 4},
        {"the kitchen's north wall", 3.0f, 9.95f, {214, 217, 222, 255}, 4},
        {"the player's start", -0.9f, 8.4f, {110, 235, 110, 255}, 4},
        {"the hall's floor off the nav mesh, by the west wall", -2.75f, 2.5f, {58, 61, 68, 255}, 4},
        {"beyond the house", 9.0f, 8.0f, {20, 22, 26, 255}, 4},
    };
    for (const Case& c : cases) {
        glm::ivec2 p = pic.PixelOf(c.x, c.z);
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x < pic.width && p.y < pic.height) << c.what;
        glm::u8vec4 have = pic.At(p);
        EXPECT_TRUE(Near(have, c.colour, c.slack))
            << c.what << ": " << int(have.r) << "," << int(have.g) << "," << int(have.b);
    }
    // A zone is tinted yellow over what lies under it; the walkable middle of the living
    // room is tinted blue.
    glm::u8vec4 zone = pic.At(pic.PixelOf(3.45f, 3.6f));  // the table's zone "Nesne2", off its label
    EXPECT_GT(int(zone.r), int(zone.b) + 20) << int(zone.r) << "," << int(zone.g) << "," << int(zone.b);
    glm::u8vec4 nav = pic.At(pic.PixelOf(2.0f, 1.2f));
    EXPECT_GT(int(nav.b), int(nav.r) + 20) << int(nav.r) << "," << int(nav.g) << "," << int(nav.b);
}

// The yard's ground is raised slabs, 1.25 m up, and its pit has steps: the map draws them
// as floors under the nav mesh, not as furniture over it; the car on the street stays
// furniture. The upper floor stands 11.4 m up: its walls and floors are drawn, not taken
// for ceilings.
TEST(MapView, RaisedGroundStepsAndUpperFloorsAreDrawnAsFloors) {
    struct Case {
        const char* what;
        float x, z;
        bool navOver;        // blue-tinted
        glm::u8vec4 colour;  // else this colour
    };
    struct Level {
        const char* scene;
        std::vector<Case> cases;
    } levels[] = {
        {"2SchoolExitor",
         {{"the south ground by the fence, off the nav mesh", 10.5f, 18.25f, false, {58, 61, 68, 255}},
          {"the car on the street", 48.5f, 78.4f, false, {112, 116, 126, 255}},
          {"the south ground's middle", 20.5f, 25.5f, true, {}},
          {"the north ground's middle", 14.5f, 68.5f, true, {}},
          {"a step down into the pit", 61.2f, 46.1f, true, {}}}},
        {"8SchoolUstKat 1",
         {{"the upper corridor's south wall", 40.5f, 40.06f, false, {214, 217, 222, 255}},
          {"the landing's floor by the stairs, off the nav mesh", 25.6f, 36.4f, false, {58, 61, 68, 255}},
          {"the library's middle", 44.5f, 50.5f, true, {}}}},
    };
    for (const Level& level : levels)
        CheckPoints<Case>(level.scene, level.cases, [](const Case& c, glm::u8vec4 have, const std::string& where) {
            if (c.navOver)
                EXPECT_TRUE(int(have.b) > int(have.r) + 20 && int(have.r) < 100) << where << ": " << Rgb(have);
            else
                EXPECT_TRUE(Near(have, c.colour, 4)) << where << ": " << Rgb(have);
        });
}

// A door leaf stands on the floor and is drawn in the door colour; the vent's duct tops,
// out of the nav mesh as a leaf is, hang over the floor that is crawled along: they are
// drawn see-through and violet, the floor and the nav mesh under them showing.
TEST(MapView, LowCeilingsAreNotDrawnAsDoors) {
    const glm::u8vec4 door{226, 140, 50, 255};
    struct Case {
        const char* what;
        float x, z;
        bool isDoor;
        bool navUnder;  // blue over the violet
    };
    struct Level {
        const char* scene;
        std::vector<Case> cases;
    } levels[] = {
        {"1Home",
         {{"the toilet's door leaf, by its hinge", -1.85f, 6.0f, true, false},
          {"the toilet's door leaf, by its knob", -1.15f, 6.0f, true, false}}},
        {"9Vent",
         {{"the first duct north of the mouth, by its east wall", -872.15f, 4.5f, false, false},
          {"the duct east to the ghost's riser, by its south wall", -868.5f, 5.45f, false, false},
          {"the crawl along the duct north of the mouth", -872.5f, 4.5f, false, true}}},
    };
    for (const Level& level : levels)
        CheckPoints<Case>(level.scene, level.cases, [&](const Case& c, glm::u8vec4 have, const std::string& where) {
            // Slack for the tint of a zone lying over a door.
            EXPECT_EQ(Near(have, door, 20), c.isDoor) << where << ": " << Rgb(have);
            if (c.isDoor) return;
            if (c.navUnder)
                EXPECT_TRUE(int(have.b) > int(have.r) + 40 && int(have.r) < 110) << where << ": " << Rgb(have);
            else  // violet over the dark floor: blue above red above green, and dim
                EXPECT_TRUE(have.b > have.r + 10 && have.r > have.g && have.r < 120) << where << ": " << Rgb(have);
        });
}

TEST(MapView, TheExecutableWritesThePictureOrSaysWhyNot) {
    const std::string dir = test::TempDir("map");
    const std::string png = dir + "/home.png";
    const std::string exe = NL_NIGHTLATCH_EXE;
    EXPECT_EQ(std::system((exe + " --map 1Home " + png + " > /dev/null").c_str()), 0);
    ASSERT_TRUE(std::filesystem::exists(png));
    EXPECT_GT(std::filesystem::file_size(png), 10000u);
    struct Case {
        std::string args;
    } refused[] = {{"--map Nowhere " + dir + "/x.png"}, {"--map 0menu " + dir + "/menu.png"}, {"--map 1Home"}};
    for (const Case& c : refused) {
        int rc = std::system((exe + " " + c.args + " > /dev/null 2>&1").c_str());
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 2) << c.args;
    }
}

}  // namespace
}  // namespace nl
