// The build check: every scene of the chapter table built headless as the game builds it.
// A scene fails on a level that can't be read (two items of one name in a group among its
// faults), a name its wiring asks for that the level lacks, a zone that nothing of the
// scene asks for (by its tag or by its name), or any other error logged while it is built; each fault names its
// file (and line, where the level has one).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/ChapterTable.h"
#include "game/chapters/LevelBuilder.h"
#include "game/chapters/LevelRecord.h"
#include "tests/GameHarness.h"

namespace nl {
namespace {

// Tags that behaviours every chapter shares compare against, wherever a level puts them:
// the player's footsteps (CharacterControl), medkits (Medkit), pages (PageScript).
const char* const kSharedTags[] = {"Sun", "water", "Medkit", "page0", "page1", "page2"};

// Zones laid out before the story that uses them is wired, by scene: each one is a fault
// the day its wiring lands without it, and leaves this list then.
struct Pending {
    const char* scene;
    const char* tag;
};
const Pending kPending[] = {
    {"2SchoolExitor", "Door11"},  // the front door, which leads into Block A during the tape's footage
};

bool IsPending(const std::string& scene, const std::string& tag) {
    for (const Pending& p : kPending)
        if (scene == p.scene && tag == p.tag) return true;
    return false;
}

bool Shared(const std::string& tag) {
    for (const char* t : kSharedTags)
        if (tag == t) return true;
    return false;
}

// Loads the scene and lets it run its first second; returns every fault found.
std::vector<std::string> SceneFaults(test::GameHarness& g, const std::string& scene) {
    std::vector<std::string> logged, faults;
    LogSink before = SetLogSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) logged.push_back(line);
    });
    g.Start(scene);
    g.Run(1.0);
    SetLogSink(before);
    if (const LevelRecord* record = g.engine().scene() ? g.scene().FindSystem<LevelRecord>() : nullptr) {
        if (!record->error.empty()) faults.push_back(record->error);
        for (const std::string& m : record->misses) faults.push_back(m);
        for (const std::string& p : record->problems) faults.push_back(p);
        const LevelData& d = record->data;
        auto asked = [&](const LevelItem& zone) {
            if (record->zonesAsked.count(zone.tag) || Shared(zone.tag) || IsPending(scene, zone.tag)) return true;
            for (const std::string& path : record->namesAsked)  // the wiring took the zone by its name
                if (path == zone.name || (path.size() > zone.name.size() && path.ends_with("/" + zone.name))) return true;
            return false;
        };
        for (const LevelItem& it : d.items)
            if (it.kind == LevelItemKind::Zone && !asked(it))
                faults.push_back(d.source + ":" + std::to_string(it.line) + ": zone " + it.tag +
                                 ": no behaviour of the scene asks for this tag");
    }
    // Anything else the build logged as an error (what the record holds is logged too).
    for (const std::string& line : logged) {
        bool said = false;
        for (const std::string& f : faults) said |= line == "level: " + f || line == "level " + f;
        if (!said) faults.push_back("logged: " + line);
    }
    return faults;
}

std::string Lines(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& l : v) s += "\n  " + l;
    return s;
}

TEST(BuildCheck, EverySceneOfTheChapterTableBuildsWithoutAFault) {
    for (const ChapterRow& row : ChapterTable::Rows()) {
        test::GameHarness g;
        std::vector<std::string> faults = SceneFaults(g, row.scene);
        EXPECT_TRUE(faults.empty()) << "scene \"" << row.scene << "\":" << Lines(faults);
    }
}

// A level and wiring that disagree: a name the wiring needs, a zone nobody asks for.
void BuildFaultyScene(Scene& s) {
    LevelData level;
    std::string error;
    ASSERT_TRUE(ParseLevel("room Hall 0 0 4 4\n"
                           "group Door 1 0 1\n"
                           "  box Leaf 0 0 0 1 2 0.1\n"
                           "end\n"
                           "zone Lamp 1 0 1 1 2 1\n"
                           "zone Stray 3 0 3 1 2 1\n"
                           "zone Sun 2 0 2 1 2 1\n",
                           "faulty/level.txt", &level, &error))
        << error;
    LevelBuilder::Built b = LevelBuilder::Build(s, std::move(level));
    b.Zone("Lamp");
    b.Get("Door/Handle");
}

TEST(BuildCheck, FindsEachFaultWithItsFileAndLine) {
    // A level folder whose "twice" names one item twice in a group; no copy is built in.
    const std::string dir = test::TempDir("levels");
    std::filesystem::create_directories(dir + "/twice");
    std::ofstream(dir + "/twice/level.txt") << "group Door 1 0 1\n  box Leaf 0 0 0 1 2 0.1\n  box Leaf 0 0 0 1 2 0.1\nend\n";
    test::GameHarness g([](SceneManager& m) {
        m.Register("Faulty", BuildFaultyScene);
        m.Register("Twice", [](Scene& s) { LevelBuilder::BuildEmbedded(s, "twice"); });
    });
    EXPECT_EQ(SceneFaults(g, "Faulty"),
              (std::vector<std::string>{
                  "faulty/level.txt: the scene needs an object Door/Handle that it lacks",
                  "faulty/level.txt:6: zone Stray: no behaviour of the scene asks for this tag",
              }));
    LevelBuilder::ReadLevelsFrom(dir);
    std::vector<std::string> twice = SceneFaults(g, "Twice");
    LevelBuilder::ReadLevelsFrom("");
    EXPECT_EQ(twice, (std::vector<std::string>{
                         "game/chapters/twice/level.txt: no such level is built into the game",
                         "logged: level: " + dir + "/twice/level.txt:3: box Leaf: the name is already used on line 2; "
                                                   "the built-in copy is used",
                     }));
}

}  // namespace
}  // namespace nl
