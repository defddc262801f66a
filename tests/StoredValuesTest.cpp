// Stored values the game never writes (damaged by hand, or by an earlier build) are not
// used: every store falls back to the field's default and says so once in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "game/GameScenes.h"
#include "game/player/PlayerPrefHealt.h"
#include "game/progress/AblockPref.h"
#include "game/progress/BBlockPreff.h"
#include "game/progress/CameraPref.h"
#include "game/shell/MouseSensivity.h"
#include "game/shell/StagePref.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

template <class T>
T* FindIn(Scene& scene) {
    for (GameObject* o : scene.Objects())
        if (T* c = o->GetComponent<T>()) return c;
    return nullptr;
}

TEST(StoredValues, OutOfRangeValuesTakeTheirDefaultsInAChapter) {
    struct Case {
        const char* key;
        float stored;
        bool isFloat;
    };
    const Case cases[] = {
        {"spp", 1e30f, true}, {"spp", 0.0f, true}, {"spp", -0.3f, true}, {"spp", 1e-20f, true},
        {"phs", -100, false}, {"phs", 250, false}, {"cam", 9, false},   {"uskc", 3, false},
        {"drd", -1, false},   {"jd", 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.stored));
        test::TestEngine t;
        RegisterGameScenes(t.engine.scenes);
        if (c.isFloat)
            t.engine.settings.SetFloat(c.key, c.stored);
        else
            t.engine.settings.SetInt(c.key, int(c.stored));
        std::vector<std::string> logs;
        auto old = SetLogSink([&](LogLevel, const std::string& m) { logs.push_back(m); });
        t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf("3SchoolAblock"));
        t.Seconds(0.2);
        SetLogSink(old);
        Scene& s = *t.engine.scene();
        EXPECT_FLOAT_EQ(FindIn<MouseSensivity>(s)->SensivityPref, MouseSensivity::kDefault);
        EXPECT_EQ(FindIn<PlayerPrefHealt>(s)->PlayerHealt, 100);
        EXPECT_EQ(FindIn<CameraPref>(s)->cameramanPref, 0);
        EXPECT_EQ(FindIn<AblockPref>(s)->UpStairKeyCard, 0);
        EXPECT_EQ(FindIn<AblockPref>(s)->JanitorDoorPref, 0);
        EXPECT_EQ(FindIn<BBlockPreff>(s)->DressingRoomDoorPref, 0);
        EXPECT_EQ(s.Find("HealthText")->GetComponent<Text>()->text, "100%") << "what the player sees";
        size_t said = 0;
        for (auto& l : logs) said += l.find("\"" + std::string(c.key) + "\"") != std::string::npos;
        EXPECT_EQ(said, 1u) << "one log line for the value";
    }
}

TEST(StoredValues, ValuesTheGameWritesAreKept) {
    test::TestEngine t;
    RegisterGameScenes(t.engine.scenes);
    t.engine.settings.SetFloat("spp", 1.0000001f);  // the top step, a hair over 1
    t.engine.settings.SetInt("phs", 0);
    t.engine.settings.SetInt("cam", 3);
    t.engine.settings.SetInt("uskc", 2);
    t.engine.settings.SetInt("drd", 2);
    t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf("3SchoolAblock"));
    t.Frames(1);
    Scene& s = *t.engine.scene();
    EXPECT_FLOAT_EQ(FindIn<MouseSensivity>(s)->SensivityPref, 1.0000001f);
    EXPECT_EQ(FindIn<PlayerPrefHealt>(s)->PlayerHealt, 0);
    EXPECT_EQ(FindIn<CameraPref>(s)->cameramanPref, 3);
    EXPECT_EQ(FindIn<AblockPref>(s)->UpStairKeyCard, 2);
    EXPECT_EQ(FindIn<BBlockPreff>(s)->DressingRoomDoorPref, 2);
}

}  // namespace
}  // namespace nl
