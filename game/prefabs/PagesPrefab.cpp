/*
 * Assembles everything a chapter needs to take, read and re-read pages. A PageScript on the
 * interaction collider gets the hand button, the full-screen page views and the backdrops; the
 * journal is then built inside the pause menu's notes panel under a PagesPanel. Both behaviours
 * share one AudioSource and one page sound. The journal's entries call back into the same
 * PageScript, so it has to exist before they are made. Under one parent, later objects lie over
 * earlier ones, which makes the order of creation matter throughout.
 */
#include "game/prefabs/PagesPrefab.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Clips.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/prefabs/ChapterShell.h"
#include "game/meta/PageScript.h"
#include "game/meta/PagesPanel.h"
#include "game/prefabs/HudPrefab.h"
#include "game/prefabs/PauseMenuPrefab.h"
#include "game/prefabs/PrefabUi.h"
#include "game/text/PageText.h"
#include "game/text/PauseText.h"

namespace nl {

namespace {

constexpr glm::vec4 kNewsprint{0.89f, 0.86f, 0.78f, 1.0f};
constexpr glm::vec4 kPrint{0.1f, 0.09f, 0.08f, 1.0f};
constexpr glm::vec4 kSheet{0.11f, 0.1f, 0.1f, 1.0f};

// A full-screen layer that takes every touch (so nothing under it moves), hidden.
GameObject* Screen(Scene& s, const std::string& name, GameObject* parent, glm::vec4 backdrop) {
    GameObject* o = PrefabUi::Fill(s, name, parent);
    PrefabUi::AddImage(o, backdrop);
    o->SetActive(false);
    return o;
}

// Makes an empty dark text that PageScript can fill later. The anchor is the parent's top centre
// and x, y give the middle of the box, so a box 160 high whose top edge is at 80 needs y = 160.
// With best fit on, long translations shrink from size towards minSize.
Text* Print(Scene& s, GameObject* parent, const std::string& name, float x, float y, float w, float h, float size,
            float minSize, bool bold, TextAlign align) {
    GameObject* o = PrefabUi::Element(s, name, parent, 0.5f, 0.0f, x, y, w, h);
    Text* t = PrefabUi::AddText(o, "", size);
    t->color = kPrint;
    t->bold = bold;
    t->alignment = align;
    t->bestFit = true;
    t->minFontSize = minSize;
    return t;
}

// The look of the clipping of each chapter: its photograph and whether it has a headline.
struct Clipping {
    const char* screen;
    const char* readImage;
    const char* photo;
    bool headline;
};
// The order is fixed: the index picks the PageScript fields that Build assigns by hand further
// down. A headline is wired only for entries 0 and 2, so setting the flag on another entry also
// needs a field for its text.
constexpr Clipping kClippings[5] = {
    {"PagesScreenExitor", "Page0ReadImageGO", "page_photo0", true},
    {"PagesScreenAblock", "Page1ReadImageGO", "page_photo2", false},
    {"PagesScreenBblock", "Page2ReadImageGO", "page_photo4", true},
    {"PagesScreenBasement1", "Page3ReadImageGO", "page_photo1", false},
    {"PagesScreenBasement2", "Page4ReadImageGO", "page_photo6", false},
};

}  // namespace

PagesPrefab PagesPrefab::Build(Scene& scene, const ChapterShell& shell, const HudPrefab& hud,
                               const PauseMenuPrefab& pause, GameObject* actionCol,
                               const std::vector<GameObject*>& lying) {
    PagesPrefab p;
    GameObject* canvas = PrefabUi::MakeCanvas(scene, "PagesCanvas", PrefabUi::kPagesLayer);
    auto* source = canvas->AddComponent<AudioSource>();
    const AudioClip* sound = Clips::Get("page");
    // Falls back to the ordinary click when no "page" clip is found, so both behaviours get the
    // same substitute.
    if (!sound) sound = PrefabUi::ClickClip();

    // The collider object must exist already: it is used without a check, and the component goes
    // on it instead of on the canvas.
    PageScript* ps = p.pageScript = actionCol->AddComponent<PageScript>();
    ps->pss = ps;
    ps->spp = shell.sps;
    ps->dns = shell.dns;
    ps->sesKaynak = source;
    ps->PageSound = sound;
    ps->PagesGO = lying;
    for (size_t i = 0; i < kPictures.size(); ++i) ps->PagesScreenGOSprites[i] = kPictures[i];

    // The button comes back hidden inside the HUD's action place. PageScript keeps its object so
    // that it can be shown and hidden, while the binding makes a press take the page.
    Button* hand = hud.MakeHandButton(scene, "PageHand")->GetComponent<Button>();
    hand->Bind(ps, &PageScript::PageTakeVoid, "PageTakeVoid");
    ps->PageHand = hand->gameObject;

    // A close button for a page screen: the page goes, and the journal's backdrop with it.
    auto closeButton = [&](GameObject* parent) {
        Button* b = PrefabUi::AddButton(scene, "PageCloseButton", parent, 1.0f, 1.0f, -220, -90, 320, 100, shell.dns,
                                        &kPauseClose);
        // Two calls are needed here, so the handler is a lambda instead of a Bind, and handlerName
        // is filled in by hand. It captures the ps pointer by value because it runs long after
        // Build has returned. The second call is made for pages opened in the level too, not just
        // for those from the journal.
        b->onClick = [ps] {
            ps->PageScreenOffVoid();
            ps->PageReadImageOffVoid();
        };
        b->handlerName = "PageScreenOffVoid";
    };

    // The backdrops of pages opened from the journal, under the pages themselves.
    GameObject* readImages[5];
    // Made before any page screen on the same canvas; created later, these opaque layers would
    // cover the page they belong behind.
    for (int k = 0; k < 5; ++k) readImages[k] = Screen(scene, kClippings[k].readImage, canvas, {0.02f, 0.02f, 0.02f, 1.0f});
    ps->Page0ReadImageGO = readImages[0];
    ps->Page1ReadImageGO = readImages[1];
    ps->Page2ReadImageGO = readImages[2];
    ps->Page3ReadImageGO = readImages[3];
    ps->Page4ReadImageGO = readImages[4];

    // A picture page: the photograph large in the middle.
    ps->PagesScreenGO = Screen(scene, "PagesScreenGO", canvas, {0.0f, 0.0f, 0.0f, 0.88f});
    // On a canvas 1080 high the photograph runs from y = 540 - 30 - 410 = 100 to 920, which leaves
    // 20 units above the close button's top edge at 940.
    GameObject* photo = PrefabUi::Element(scene, "PagesScreenGOImage", ps->PagesScreenGO, 0.5f, 0.5f, 0, -30, 820, 820);
    ps->PagesScreenGOImage = PrefabUi::AddImage(photo, glm::vec4(1.0f), kPictures[0]);
    // The picture takes no touches itself and leaves them to the backdrop behind it.
    ps->PagesScreenGOImage->raycastTarget = false;
    closeButton(ps->PagesScreenGO);

    // The clippings: newsprint with a rule, the photograph and the story in the player's language.
    GameObject* screens[5];
    Text* headlines[5] = {};
    Text* texts[5] = {};
    for (int k = 0; k < 5; ++k) {
        const Clipping& c = kClippings[k];
        screens[k] = Screen(scene, c.screen, canvas, {0.0f, 0.0f, 0.0f, 0.88f});
        // The shift to the left makes room for the close button. On a 1920-wide canvas the paper
        // ends at x = 960 - 80 + 620 = 1500 and the button starts at 1540; their heights overlap,
        // so only this gap of 40 keeps them apart.
        GameObject* paper = PrefabUi::Element(scene, "Paper", screens[k], 0.5f, 0.5f, -80, -20, 1240, 900);
        PrefabUi::AddImage(paper, kNewsprint)->raycastTarget = false;
        GameObject* rule = PrefabUi::Element(scene, "Rule", paper, 0.5f, 0.0f, 0, 40, 1160, 8);
        PrefabUi::AddImage(rule, kPrint)->raycastTarget = false;
        GameObject* thin = PrefabUi::Element(scene, "Rule2", paper, 0.5f, 0.0f, 0, 54, 1160, 3);
        PrefabUi::AddImage(thin, kPrint)->raycastTarget = false;
        // Top edge of the photograph and the story, measured down from the paper's top. A headline
        // fills 80 to 240 and pushes them to 260; without one they begin at 80, just under the
        // rules.
        float top = 80;
        if (c.headline) {
            headlines[k] = Print(scene, paper, "Headline", 0, 80 + 80, 1160, 160, 70, 36, true, TextAlign::MiddleCenter);
            top = 260;
        }
        // Anchored to the paper's top left corner, with half the size added because positions are
        // centres: the photograph covers x 40 to 460.
        GameObject* pic = PrefabUi::Element(scene, "Photo", paper, 0.0f, 0.0f, 40 + 210, top + 210, 420, 420);
        PrefabUi::AddImage(pic, glm::vec4(0.92f, 0.9f, 0.86f, 1.0f), c.photo)->raycastTarget = false;
        // The story fills what is left above a bottom margin of 40: 900 - 260 - 40 = 600 with a
        // headline, 780 without. The taller box starts from the larger font. Its x range on the
        // paper is 530 to 1190, clear of the photograph.
        const float h = 900 - top - 40;
        texts[k] = Print(scene, paper, "Story", 240, top + h / 2, 660, h, c.headline ? 46 : 56, 26, false,
                         TextAlign::UpperLeft);
        closeButton(screens[k]);
    }
    ps->PagesScreenExitor = screens[0];
    ps->PagesScreenAblock = screens[1];
    ps->PagesScreenBblock = screens[2];
    ps->PagesScreenBasement1 = screens[3];
    ps->PagesScreenBasement2 = screens[4];
    ps->Page0ReadBaslikText = headlines[0];
    ps->Page0ReadText = texts[0];
    ps->Page1ReadText = texts[1];
    ps->Page2ReadBaslikText = headlines[2];
    ps->Page2ReadText = texts[2];
    ps->Page3ReadText = texts[3];
    ps->Page4ReadText = texts[4];

    // ------------------------------------------------------------ the journal
    GameObject* notes = pause.notesPanel;
    // Without a notes panel the pages can still be wired for the level, but pagesPanel stays null
    // and PagesPanelGO gets no entries.
    if (!notes) return p;
    GameObject* journal = PrefabUi::Fill(scene, "PagesPanel", notes);
    // The behaviour sits on the journal object, which stays active when the sheets inside it are
    // hidden.
    PagesPanel* pp = p.pagesPanel = journal->AddComponent<PagesPanel>();
    pp->sesKaynak = source;
    pp->PageSound = sound;
    pp->dns = shell.dns;
    // Closed, the journal is its cover; opened, the sheets lie over it.
    Button* cover = PrefabUi::AddButton(scene, "JournalCover", journal, 0.5f, 0.5f, 0, 0, 360, 400, shell.dns,
                                        &kPauseNotes);
    cover->targetGraphic->color = glm::vec4(0.3f, 0.12f, 0.08f, 1.0f);
    GameObject* coverPic = PrefabUi::Element(scene, "CoverPicture", cover->gameObject, 0.5f, 0.5f, 0, -90, 150, 150);
    PrefabUi::AddImage(coverPic, glm::vec4(1.0f), "page_clipping")->raycastTarget = false;
    // AddButton makes the caption before CoverPicture is added, so it is the first child. It moves
    // to 100 below the centre because the picture takes up -165 to -15.
    if (GameObject* cap = cover->gameObject->transform.children().size() > 0
                              ? cover->gameObject->transform.children().front()->gameObject
                              : nullptr)
        cap->GetComponent<RectTransform>()->anchoredPosition = {0.0f, 100.0f};
    cover->Bind(pp, &PagesPanel::NotesPanelOnOffVoid, "NotesPanelOnOffVoid");

    // Opaque and created after the cover, so it hides the cover completely while it is shown.
    GameObject* sheets = PrefabUi::Fill(scene, "NotesSheets", journal);
    PrefabUi::AddImage(sheets, kSheet);
    pp->NotesPanel = sheets;
    GameObject* name = PrefabUi::Element(scene, "PageNameText", sheets, 0.5f, 0.0f, 0, 50, 700, 70);
    // Starts with the title of sheet 0, the sheet left active below; the two have to agree.
    pp->PageNameText = PrefabUi::AddText(name, std::string(PageText::kSheetTitle[0][Lang::English]), 46);
    pp->PageNameText->bold = true;
    PrefabUi::AddButton(scene, "PrevoiusButton", sheets, 0.0f, 0.5f, 70, 20, 100, 100, shell.dns, nullptr, "\u25C0")
        ->Bind(pp, &PagesPanel::PrevoiusButtonVoid, "PrevoiusButtonVoid");
    PrefabUi::AddButton(scene, "NextButton", sheets, 1.0f, 0.5f, -70, 20, 100, 100, shell.dns, nullptr, "\u25B6")
        ->Bind(pp, &PagesPanel::NextButtonVoid, "NextButtonVoid");
    // Bound to the same handler as the cover, so one method serves both opening and closing.
    PrefabUi::AddButton(scene, "JournalCloseButton", sheets, 1.0f, 0.0f, -60, 50, 80, 70, shell.dns, nullptr, "\u2715")
        ->Bind(pp, &PagesPanel::NotesPanelOnOffVoid, "NotesPanelOnOffVoid");

    // The seven sheets; each of the six chapters with pages has two places.
    using Open = void (PageScript::*)();
    // Runs parallel to opens below: entry 2 * k + i is page i of sheet k, so k = 3, i = 1 gives
    // index 7, Basement1Page1OpenVoid. Reordering one array alone would pair a button with another
    // page's name.
    const char* openNames[12] = {"ExitorPage0OpenVoid",    "ExitorPage1OpenVoid",    "AblockPage0OpenVoid",
                                 "AblockPage1OpenVoid",    "BblockPage0OpenVoid",    "BblockPage1OpenVoid",
                                 "Basement1Page0OpenVoid", "Basement1Page1OpenVoid", "Basement2Page0OpenVoid",
                                 "Basement2Page1OpenVoid", "UpstairPage0OpenVoid",   "UpstairPag10OpenVoid"};
    const Open opens[12] = {&PageScript::ExitorPage0OpenVoid,    &PageScript::ExitorPage1OpenVoid,
                            &PageScript::AblockPage0OpenVoid,    &PageScript::AblockPage1OpenVoid,
                            &PageScript::BblockPage0OpenVoid,    &PageScript::BblockPage1OpenVoid,
                            &PageScript::Basement1Page0OpenVoid, &PageScript::Basement1Page1OpenVoid,
                            &PageScript::Basement2Page0OpenVoid, &PageScript::Basement2Page1OpenVoid,
                            &PageScript::UpstairPage0OpenVoid,   &PageScript::UpstairPag10OpenVoid};
    const char* sheetNames[PagesPanel::kSheets] = {"ExitorPagesPanel",    "ABlockPagesPanel",    "BBlockPagesPanel",
                                                   "Basement1PagesPanel", "Basement2PagesPanel", "UpStairPagesPanel",
                                                   "RoofPagesPanel"};
    GameObject* sheet[PagesPanel::kSheets];
    for (int k = 0; k < PagesPanel::kSheets; ++k) {
        sheet[k] = PrefabUi::Element(scene, sheetNames[k], sheets, 0.5f, 0.5f, 0, 30, 1060, 330);
        sheet[k]->SetActive(k == 0);
        // Leaves the loop after the last sheet has been created, since its field is assigned
        // below. Going on would read opens[12], one past the end of the twelve handlers.
        if (k == PagesPanel::kSheets - 1) break;  // the roof keeps no pages
        for (int i = 0; i < 2; ++i) {
            const float x = i == 0 ? -250.0f : 250.0f;
            GameObject* slot = PrefabUi::Element(scene, "Slot" + std::to_string(i), sheet[k], 0.5f, 0.5f, x, 0, 300, 300);
            PrefabUi::AddImage(slot, glm::vec4(0.2f, 0.19f, 0.18f, 1.0f), "ring")->raycastTarget = false;
            GameObject* mark = PrefabUi::Fill(scene, "Missing", slot);
            // The question mark shows while the entry is hidden; the entry is made later at the
            // same centre, so it covers the mark once shown.
            PrefabUi::AddText(mark, "?", 90)->color = glm::vec4(0.3f, 0.28f, 0.26f, 1.0f);
            // The entry: the page's picture, a button that opens it.
            const bool clipping = i == 1 && k < 5;
            const char* pic = clipping ? "page_clipping" : kPictures[size_t(i == 0 ? k : 6)];
            std::string entryName = std::string("PageEntry") + std::to_string(2 * k + i);
            GameObject* e = PrefabUi::Element(scene, entryName, sheet[k], 0.5f, 0.5f, x, 0, 280, 280);
            Image* img = PrefabUi::AddImage(e, glm::vec4(1.0f), pic);
            // A bare Button is added to the picture, so the whole image is the touch area and no
            // caption is made.
            auto* b = e->AddComponent<Button>();
            b->targetGraphic = img;
            b->Bind(ps, opens[2 * k + i], openNames[2 * k + i]);
            e->SetActive(false);
            // Entries are appended in the order 2 * k + i, so the position in the list identifies
            // the page: index 5 is page 1 of sheet 2. Skipping a page would shift all later ones.
            ps->PagesPanelGO.push_back(e);
        }
    }
    pp->ExitorPagesPanel = sheet[0];
    pp->ABlockPagesPanel = sheet[1];
    pp->BBlockPagesPanel = sheet[2];
    pp->Basement1PagesPanel = sheet[3];
    pp->Basement2PagesPanel = sheet[4];
    pp->UpStairPagesPanel = sheet[5];
    pp->RoofPagesPanel = sheet[6];
    // Hides only the container. Sheet 0 keeps its own active flag and appears as soon as the
    // container is switched on.
    sheets->SetActive(false);
    return p;
}

}  // namespace nl
