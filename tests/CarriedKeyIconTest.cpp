// The carried key's icon in the yard, Block A and the basement: shown while the key is carried,
// with the key's name in the player's language beside it on one line, at 1280x720.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UiRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "game/GameScenes.h"
#include "game/text/AblockText.h"
#include "game/text/BasementText.h"
#include "game/text/ExitorText.h"
#include "tests/TestEngine.h"

namespace nl {
namespace {

// Indexed by the same li that is cast to Lang for the expected text, so the order here has to
// follow the Lang enum.
const char* kLangKey[kLangCount] = {"English", "Turkce", "ruski", "isp", "alm", "fra", "cin"};

// Each pairing of case and language gets its own engine, so no stored key or language carries over
// to the next. The scene is played headless to the point where the icon shows, then the caption's
// text is compared with the message table and measured with the system's fonts.
TEST(CarriedKeyIcon, TheKeysNameStandsOnOneLineBesideItsIconInEveryLanguage) {
    std::unique_ptr<FontLibrary> fonts = FontLibrary::CreateSystem();
    if (!fonts || !fonts->hasFonts()) GTEST_SKIP() << "no system fonts";
    UiRenderer ui(fonts.get());
    const glm::vec2 screen(1280.0f, 720.0f);
    struct Case {
        const char* scene;
        const char* key;  // the stored key that says he carries it
        const char* icon;
        // Looked up with Scene::Find, so it may be a path: the Block A rows ask for IconText under
        // KeyIcon.
        const char* caption;
        const Msg& name;
    } cases[] = {
        {"2SchoolExitor", "bk", "KeyIcon", "KeyIconText", ExitorText::kBasementKeyIcon},
        {"2SchoolExitor", "drd", "KeyIcon", "KeyIconText", ExitorText::kLockerKeyIcon},
        {"3SchoolAblock", "jk", "KeyIcon", "KeyIcon/IconText", AblockText::kJanitorKeyIcon},
        {"3SchoolAblock", "ck", "KeyIcon", "KeyIcon/IconText", AblockText::kClassKeyIcon},
        {"3SchoolAblock", "bk", "KeyIcon", "KeyIcon/IconText", AblockText::kBasementKeyIcon},
        {"3SchoolAblock", "drd", "KeyIcon", "KeyIcon/IconText", AblockText::kLockerKeyIcon},
        {"5Basement", "drd", "LockerKeyIcon", "LockerKeyIconText", kLockerKeyCaption},
    };
    for (const Case& c : cases)
        for (int li = 0; li < kLangCount; ++li) {
            SCOPED_TRACE(std::string(c.scene) + " " + c.caption + " " + kLangKey[li]);
            test::TestEngine t;
            // The same size goes to ui.Layout below, so the caption is measured for the screen the
            // scene ran at.
            t.engine.input.screenSize = screen;
            RegisterGameScenes(t.engine.scenes);
            t.engine.settings.SetInt("h", 0);
            // Stored before the load, because the progress stores read their keys when the scene
            // starts.
            t.engine.settings.SetInt(c.key, 1);
            // English is cleared first and the wanted language set second. With li 0 both lines
            // write "English", and the later 1 has to win.
            t.engine.settings.SetInt("English", 0);
            t.engine.settings.SetInt(kLangKey[li], 1);
            t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf(c.scene));
            t.Seconds(9);
            Scene& s = *t.engine.scene();
            // Block A gives the carried things back when the player continues from the loading panel.
            GameObject* go = s.Find("ClicktoContineButton");
            if (go && go->activeInHierarchy()) {
                ASSERT_TRUE(go->GetComponent<Button>()->Click());
                t.Seconds(1);
            }
            GameObject* icon = s.Find(c.icon);
            GameObject* captionObject = s.Find(c.caption);
            // Fatal, unlike the visibility checks below, because both pointers are dereferenced
            // next; a failure here ends the remaining cases too.
            ASSERT_NE(icon, nullptr);
            ASSERT_NE(captionObject, nullptr);
            EXPECT_TRUE(icon->activeInHierarchy());
            EXPECT_TRUE(captionObject->activeInHierarchy());
            Text* caption = captionObject->GetComponent<Text>();
            ASSERT_NE(caption, nullptr);
            EXPECT_EQ(caption->text, std::string(c.name[Lang(li)]));
            UiRenderer::LabelLayout l = ui.Layout(*caption, screen);
            ASSERT_NE(l.block, nullptr);
            EXPECT_EQ(l.block->lines.size(), 1u) << "\"" << caption->text << "\" at " << l.pixelSize << " px in "
                                                 << (l.max - l.min).x << " px";
            // A single line can still be wider or taller than its box, so the fit is checked apart
            // from the line count.
            EXPECT_TRUE(FitsBox(*l.block, l.max - l.min));
        }
}

}  // namespace
}  // namespace nl
