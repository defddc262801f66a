// The scenes stand in build order by their numbers: restarting a chapter reloads it by
// its build index, so the index must name the chapter's own scene.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/ChapterTable.h"
#include "game/GameScenes.h"

namespace nl {
namespace {

TEST(GameScenes, BuildOrderFollowsTheSceneNumbers) {
    HeadlessPlatform platform;
    Engine engine(platform);
    RegisterGameScenes(engine.scenes);
    const std::vector<std::string> want = {"0menu",         "1Home",      "2SchoolExitor", "3SchoolAblock",
                                           "4SchoolBblock", "5Basement",  "6Basement2",    "7Nightmare",
                                           "8SchoolUstKat 1", "9Vent",    "10SchoolRoof"};
    EXPECT_EQ(engine.scenes.Names(), want);
}

TEST(GameScenes, EveryChapterHasOneRowWithItsOwnFlagAndIdentity) {
    HeadlessPlatform platform;
    Engine engine(platform);
    RegisterGameScenes(engine.scenes);
    EXPECT_FALSE(ChapterTable::Menu().chapter.has_value());
    EXPECT_EQ(ChapterTable::Find("no such scene"), nullptr);
    for (int c = 0; c < 10; ++c) {
        const ChapterRow& row = ChapterTable::Of(Chapter(c));
        SCOPED_TRACE(row.scene);
        EXPECT_EQ(row.chapter, Chapter(c));
        EXPECT_EQ(ChapterTable::Find(row.scene), &row);
        EXPECT_EQ(engine.scenes.BuildIndexOf(row.scene), ChapterTable::BuildIndex(row));
        ASSERT_TRUE(row.flag && row.identity && row.build);
        for (int d = 0; d < c; ++d) {
            EXPECT_NE(ChapterTable::Of(Chapter(d)).flag, row.flag);
            EXPECT_NE(ChapterTable::Of(Chapter(d)).identity, row.identity);
        }
    }
}

}  // namespace
}  // namespace nl
