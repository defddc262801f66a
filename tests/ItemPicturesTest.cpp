// The pictures a player takes for things: every carried item's icon in the HUD and the
// menu's web links are drawn from the UI's icon set, not written as a letter or a symbol.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/render/UiIcons.h"
#include "engine/ui/Graphic.h"
#include "game/GameScenes.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

// Every label in o's subtree, joined: an icon with a glyph on it has one.
std::string Labels(const GameObject& o) {
    std::string all;
    if (auto* t = o.GetComponent<Text>()) all += t->text;
    for (Transform* c : o.transform.children()) all += Labels(*c->gameObject);
    return all;
}

// What the object is drawn as: its own image's picture, which must exist in the icon set.
void ExpectPicture(const Scene& s, const char* name, const char* picture) {
    SCOPED_TRACE(name);
    GameObject* o = s.Find(name);
    ASSERT_NE(o, nullptr);
    auto* img = o->GetComponent<Image>();
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->sprite, picture);
    EXPECT_FALSE(UiIconShapes(img->sprite).empty()) << "no picture named " << img->sprite;
}

TEST(ItemPictures, CarriedItemsAreDrawnNotLettered) {
    struct Case {
        const char* scene;
        const char* icon;
        const char* picture;
        const char* caption;  // the caption child beside the icon, which may have words
    } cases[] = {
        {"2SchoolExitor", "KeyIcon", "item_key", "KeyIconText"},
        {"3SchoolAblock", "KeyIcon", "item_key", "IconText"},
        {"3SchoolAblock", "TapeIcon", "item_tape", "TapeText"},
        {"3SchoolAblock", "UpstairKeyCardImage", "item_keycard", "UpstairKeyIconText"},
        {"4SchoolBblock", "BasementKeyIcon", "item_key", nullptr},
        {"4SchoolBblock", "UpstairKeyCardImage", "item_keycard", nullptr},
        {"5Basement", "LockerKeyIcon", "item_key", "LockerKeyIconText"},
        {"6Basement2", "LockerKeyIcon", "item_key", nullptr},
        {"6Basement2", "GasCanIcon", "item_gascan", "OilEmptyText"},
        {"8SchoolUstKat 1", "KeyIcon", "item_key", "KeyIconText"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        test::TestEngine t;
        RegisterGameScenes(t.engine.scenes);
        t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf(c.scene));
        t.Frames(2);
        Scene& s = *t.engine.scene();
        ExpectPicture(s, c.icon, c.picture);
        // Nothing written on the icon itself: only its caption has words.
        GameObject* icon = s.Find(c.icon);
        ASSERT_NE(icon, nullptr);
        std::string onIcon;
        for (Transform* child : icon->transform.children())
            if (!c.caption || child->gameObject->name != c.caption) onIcon += Labels(*child->gameObject);
        if (auto* own = icon->GetComponent<Text>()) onIcon += own->text;
        EXPECT_EQ(onIcon, "") << c.icon << " has a glyph on it";
    }
}

TEST(ItemPictures, TheMenusWebLinksShowWhatTheyOpen) {
    test::TestEngine t;
    RegisterGameScenes(t.engine.scenes);
    t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf("0menu"));
    t.Frames(2);
    Scene& s = *t.engine.scene();
    ExpectPicture(s, "YoutubeButton", "link_video");
    ExpectPicture(s, "InstagramButton", "link_photos");
    for (const char* b : {"YoutubeButton", "InstagramButton"}) EXPECT_EQ(Labels(*s.Find(b)), "") << b;
}

}  // namespace
}  // namespace nl
