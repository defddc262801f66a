// The chapter creature switches: which creatures each chapter shows when it starts, from
// the flags stored before the scene loaded.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/combat/CreatureSwitchStart.h"
#include "game/combat/RoofCreatureActive.h"
#include "game/prefabs/ChapterShell.h"
#include "tests/TestEngine.h"

namespace nl::test {

namespace {

struct Case {
    Chapter chapter;
    std::map<std::string, int> stored;
    std::vector<size_t> shown;  // of the creature list, in order
};

// The chapter's shell with `count` hidden creatures in its switch's list; the shown
// elements a few frames after the start.
std::vector<size_t> ShownAfterStart(const Case& c, size_t count) {
    TestEngine t;
    for (auto& [k, v] : c.stored) t.engine.settings.SetInt(k, v);
    std::vector<GameObject*> creatures;
    t.Load("Shell", [&](Scene& s) {
        ChapterShell shell = ChapterShell::Build(s, c.chapter);
        ASSERT_NE(shell.creatureStart, nullptr);
        for (size_t i = 0; i < count; ++i) {
            GameObject* o = s.CreateObject("Creature" + std::to_string(i));
            o->SetActive(i == 0 && c.chapter == Chapter::ABlock);  // Block A's first one stands there as authored
            creatures.push_back(o);
        }
        *shell.creatureStart->creatures = creatures;
    });
    t.Frames(3);
    std::vector<size_t> shown;
    for (size_t i = 0; i < creatures.size(); ++i)
        if (creatures[i]->activeSelf()) shown.push_back(i);
    return shown;
}

}  // namespace

TEST(CreatureSwitch, EachChapterShowsItsCreaturesFromTheStoredFlagsAtItsStart) {
    const Case cases[] = {
        // School entrance: nothing before the basement key; with it (or the door open)
        // 0, 1, 4, 5, 6, 2 unless saved there, 3 while the basement door is shut.
        {Chapter::SchoolExitor, {}, {}},
        {Chapter::SchoolExitor, {{"bk", 1}}, {0, 1, 2, 3, 4, 5, 6}},
        {Chapter::SchoolExitor, {{"bd", 1}, {"esp", 1}}, {0, 1, 4, 5, 6}},
        // After the dressing-room key: 0, 1, 6, 7, 8 if saved there, 9 while the back door is shut.
        {Chapter::SchoolExitor, {{"drd", 1}, {"esp", 1}}, {0, 1, 6, 7, 8, 9}},
        {Chapter::SchoolExitor, {{"drd", 1}, {"byd", 1}}, {0, 1, 6, 7}},
        {Chapter::SchoolExitor, {{"drd", 2}, {"bk", 1}}, {}},
        // Block A: after hearing the creature, the first goes (the entrance's exit flag is
        // 0 or 1) and 1, 2 come unless he saved there.
        {Chapter::ABlock, {{"cam", 3}}, {1, 2}},
        {Chapter::ABlock, {{"cam", 3}, {"eep", 1}, {"absp", 1}}, {}},
        {Chapter::ABlock, {{"drd", 1}}, {0, 1, 2, 3}},
        {Chapter::ABlock, {{"drd", 1}, {"abbd", 1}}, {0, 1, 2}},
        {Chapter::ABlock, {{"uskc", 1}}, {0, 1, 2, 3, 4}},
        {Chapter::ABlock, {{"uskc", 2}}, {0}},
        // Block B: the basement open, or its key taken after the cameraman's death.
        {Chapter::BBlock, {}, {}},
        {Chapter::BBlock, {{"bd", 1}}, {0, 1, 2}},
        {Chapter::BBlock, {{"bk", 1}, {"cam", 2}}, {0, 1, 2}},
        {Chapter::BBlock, {{"bk", 1}, {"cam", 3}}, {}},
        // Basement: the first always, then one of two by the save.
        {Chapter::Basement1, {}, {0, 1}},
        {Chapter::Basement1, {{"bspp", 1}}, {0, 2}},
    };
    for (const Case& c : cases) {
        std::string what = std::string(ChapterShell::SceneName(c.chapter));
        for (auto& [k, v] : c.stored) what += " " + k + "=" + std::to_string(v);
        SCOPED_TRACE(what);
        EXPECT_EQ(ShownAfterStart(c, 10), c.shown);
    }
}

TEST(CreatureSwitch, TheRoofSwitchesItsCreaturesInWavesByTheDoorsPassed) {
    TestEngine t;
    RoofCreatureActive* roof = nullptr;
    std::vector<GameObject*> zones;
    t.Load("Roof", [&](Scene& s) {
        GameObject* p = s.CreateObject("Player");
        roof = p->AddComponent<RoofCreatureActive>();
        for (int i = 0; i < 11; ++i) {
            GameObject* o = s.CreateObject("Creature" + std::to_string(i));
            o->SetActive(false);
            roof->Creature.push_back(o);
        }
        for (const char* tag : {"Door3", "Door4", "Door5"}) {
            GameObject* z = s.CreateObject(tag);
            z->tag = tag;
            zones.push_back(z);
        }
        roof->CreatureTrueCollider1 = zones[0];
        roof->CreatureTrueCollider2 = zones[1];
        roof->CreatureTrueCollider3 = zones[2];
    });
    auto shown = [&] {
        int n = 0;
        for (GameObject* o : roof->Creature) n += o->activeSelf();
        return n;
    };
    struct FakeZone : Collider {};
    const int want[3] = {2, 6, 11};
    for (size_t w = 0; w < 3; ++w) {
        auto* col = zones[w]->AddComponent<FakeZone>();
        roof->OnTriggerEnter(*col);
        EXPECT_EQ(shown(), want[w]);
        EXPECT_FALSE(zones[w]->activeSelf());
    }
}

}  // namespace nl::test
