#pragma once
// The collectible pages of a chapter scene and the journal: the page writer on the
// player's interaction collider with its action button, the full-screen views of a taken
// page (a photograph, or a newspaper clipping with its headline and text in the player's
// language), and the journal inside the pause menu's notes tab: a cover that opens the
// seven chapter sheets, leafed through with next and previous, each showing the pages
// taken in that chapter; a page on a sheet opens it again.
#include <array>
#include <vector>

namespace nl {

class ChapterShell;
class GameObject;
class PageScript;
class PagesPanel;
class Scene;
struct HudPrefab;
struct PauseMenuPrefab;

struct PagesPrefab {
    PageScript* pageScript = nullptr;  // on the interaction collider
    PagesPanel* pagesPanel = nullptr;  // on "PagesPanel" in the notes tab

    // `lying` are the chapter's page 0 and page 1 in its level (none in chapters without
    // pages); their zones are the level's "page0" and "page1".
    static PagesPrefab Build(Scene& scene, const ChapterShell& shell, const HudPrefab& hud,
                             const PauseMenuPrefab& pause, GameObject* actionCol,
                             const std::vector<GameObject*>& lying = {});

    // The picture of each chapter's page 0, then the upper floor's page 1.
    static constexpr std::array<const char*, 7> kPictures{"page_photo0", "page_photo1", "page_photo2", "page_photo3",
                                                          "page_photo4", "page_photo5", "page_photo6"};
};

}  // namespace nl
