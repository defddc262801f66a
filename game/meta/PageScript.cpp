/*
 * Lets the player pick up journal pages, two per chapter, and read them again from the journal.
 * Awake loads the twelve flags, Start matches the scene and the journal to them, and Update writes
 * them back while it runs. The trigger callbacks note which page is in reach, and PageTakeVoid
 * acts on that note. Taking a page and opening it from the journal share ShowPicture for pictures
 * and ShowClipping for texts.
 */
#include "game/meta/PageScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Collider.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Graphic.h"
#include "game/progress/StoreField.h"
#include "game/shell/DilNumber.h"
#include "game/shell/StagePref.h"
#include "game/text/PageText.h"

namespace nl {

namespace {


// Stored keys of the six chapters' two pages, in journal order.
constexpr std::array<std::array<const char*, 2>, PageScript::kChapters> kKeys{{
    {"eppf0", "eppf1"},
    {"appf0", "appf1"},
    {"bppf0", "bppf1"},
    {"ba1ppf0", "ba1ppf1"},
    {"ba2ppf0", "ba2ppf1"},
    {"upppf0", "upppf1"},
}};

}  // namespace

// Gives the chapter's own array by reference, so callers can write to it. Any number outside 0 to
// 4, even -1, lands on the upper floor, so a result of Chapter() must be tested first.
std::array<int, 2>& PageScript::Pages(int chapter) {
    switch (chapter) {
        case 0: return ExitorPagesPref;
        case 1: return AblobkPagesPref;
        case 2: return BblobkPagesPref;
        case 3: return Basement1PagesPref;
        case 4: return Basement2PagesPref;
        default: return UpstairPagesPref;
    }
}

// Returns the first stage flag that is set, in journal order, or -1 if there is no StagePref or
// none is set.
int PageScript::Chapter() const {
    if (!spp) return -1;
    const bool is[kChapters] = {spp->SchoolExitorbool, spp->ABlockbool,    spp->BBlockbool,
                                spp->Basement1bool,    spp->Basement2bool, spp->Upstairbool};
    for (int k = 0; k < kChapters; ++k)
        if (is[k]) return k;
    return -1;
}

// Counts values equal to 1, from 0 to 12. The cast is needed because Pages is not const; nothing
// is written through it.
int PageScript::Taken() const {
    int n = 0;
    for (int k = 0; k < kChapters; ++k)
        for (int v : const_cast<PageScript*>(this)->Pages(k)) n += v == 1;
    return n;
}

void PageScript::Awake() {
    // Must run before the loads, or erased pages would come back from the fields through Update.
    if (delete_) settings().DeleteAll();
    for (int k = 0; k < kChapters; ++k)
        for (int i = 0; i < 2; ++i) Pages(k)[size_t(i)] = LoadFlag(settings(), kKeys[size_t(k)][size_t(i)]);
}

void PageScript::Start() {
    StartRoutine(PageStartIE(), "PageStartIE");
    // Pages lying in the scene belong to the current chapter alone, so indices 0 and 1 suffice and
    // a missing chapter skips this.
    if (int k = Chapter(); k >= 0)
        for (size_t i = 0; i < 2 && i < PagesGO.size(); ++i)
            if (Pages(k)[i] == 1) Show(PagesGO[i], false);
    // The journal covers all chapters in one flat list: chapter 3's second page is entry 2 * 3 + 1
    // = 7.
    for (int k = 0; k < kChapters; ++k)
        for (size_t i = 0; i < 2; ++i)
            if (Pages(k)[i] == 1 && size_t(2 * k) + i < PagesPanelGO.size()) Show(PagesPanelGO[size_t(2 * k) + i], true);
}

Routine PageScript::PageStartIE() {
    co_await Wait(1);
    if (pss) pss->enabled = false;
}

// PageTakeVoid changes just the fields, so a taken page reaches the store on a frame in which this
// runs.
void PageScript::Update() {
    for (int k = 0; k < kChapters; ++k)
        for (int i = 0; i < 2; ++i) settings().SetInt(kKeys[size_t(k)][size_t(i)], Pages(k)[size_t(i)]);
}

void PageScript::OnTriggerStay(Collider& other) {
    const std::string& t = other.tag();
    // Other colliders return here without clearing the note, so standing in one beside a page does
    // not lose the page.
    if (t != "page0" && t != "page1" && t != "page2") return;
    Show(PageHand, true);
    Page0Bool = t == "page0";
    Page1Bool = t == "page1";
    Page2Bool = t == "page2";
}

void PageScript::OnTriggerExit(Collider& other) {
    // Leaving any trigger clears the note, whatever its tag. If the player is still within a page,
    // the next OnTriggerStay for it sets the note again.
    if (!other.isTrigger) return;
    Show(PageHand, false);
    Page0Bool = Page1Bool = Page2Bool = false;
}

void PageScript::Play() {
    if (sesKaynak) sesKaynak->PlayOneShot(PageSound);
}

void PageScript::ShowPicture(int sprite) {
    // A number outside the list keeps the previous sprite, yet the screen still opens.
    if (PagesScreenGOImage && sprite >= 0 && sprite < int(PagesScreenGOSprites.size()))
        PagesScreenGOImage->sprite = PagesScreenGOSprites[size_t(sprite)];
    Show(PagesScreenGO, true);
}

// Chapters 1, 3 and 4 have no headline label, so they fill in the body text alone.
void PageScript::ShowClipping(int chapter) {
    auto fill = [this](Text* label, const Msg& msg) {
        if (dns) dns->Apply(label, msg);
    };
    switch (chapter) {
        case 0:
            Show(PagesScreenExitor, true);
            fill(Page0ReadBaslikText, PageText::kPage0Headline);
            fill(Page0ReadText, PageText::kPage0Text);
            break;
        case 1:
            Show(PagesScreenAblock, true);
            fill(Page1ReadText, PageText::kPage1Text);
            break;
        case 2:
            Show(PagesScreenBblock, true);
            fill(Page2ReadBaslikText, PageText::kPage2Headline);
            fill(Page2ReadText, PageText::kPage2Text);
            break;
        case 3:
            Show(PagesScreenBasement1, true);
            fill(Page3ReadText, PageText::kPage3Text);
            break;
        case 4:
            Show(PagesScreenBasement2, true);
            fill(Page4ReadText, PageText::kPage4Text);
            break;
        default: ShowPicture(6); break;  // the upper floor's second page is a picture
    }
}

void PageScript::PageTakeVoid() {
    Show(PageHand, false);
    Play();
    const int k = Chapter();
    // Without a chapter the hand has been hidden and the sound played, but no page is taken.
    if (k < 0) return;
    // Both helpers give null when the scene lists fewer objects, instead of reading past the end.
    auto entry = [this](int i) { return size_t(i) < PagesPanelGO.size() ? PagesPanelGO[size_t(i)] : nullptr; };
    auto lying = [this](size_t i) { return i < PagesGO.size() ? PagesGO[i] : nullptr; };
    if (Page0Bool) {
        Show(lying(0), false);
        Show(entry(2 * k), true);
        // First pages are pictures numbered like their chapters, 0 to 5.
        ShowPicture(k);
        Pages(k)[0] = 1;
    } else if (Page1Bool) {
        Show(lying(1), false);
        // In chapter 2 this reveals entry 5, and ShowClipping(2) then opens that chapter's
        // clipping.
        Show(entry(2 * k + 1), true);
        Pages(k)[1] = 1;
        ShowClipping(k);
    }
}

// Closes all six screens, so the caller need not know which one is open.
void PageScript::PageScreenOffVoid() {
    Play();
    for (GameObject* o : {PagesScreenGO, PagesScreenExitor, PagesScreenAblock, PagesScreenBblock, PagesScreenBasement1,
                          PagesScreenBasement2})
        Show(o, false);
}

// These are the images that the journal buttons open along with a clipping; PageTakeVoid does not
// show them. The clipping screens themselves are left to PageScreenOffVoid.
void PageScript::PageReadImageOffVoid() {
    for (GameObject* o : {Page0ReadImageGO, Page1ReadImageGO, Page2ReadImageGO, Page3ReadImageGO, Page4ReadImageGO})
        Show(o, false);
}

void PageScript::ExitorPage0OpenVoid() {
    Play();
    ShowPicture(0);
}
void PageScript::AblockPage0OpenVoid() {
    Play();
    ShowPicture(1);
}
void PageScript::BblockPage0OpenVoid() {
    Play();
    ShowPicture(2);
}
void PageScript::Basement1Page0OpenVoid() {
    Play();
    ShowPicture(3);
}
void PageScript::Basement2Page0OpenVoid() {
    Play();
    ShowPicture(4);
}
void PageScript::UpstairPage0OpenVoid() {
    Play();
    ShowPicture(5);
}
// Picture 6 is also what ShowClipping opens for this chapter, so the page looks the same when
// taken and when reread.
void PageScript::UpstairPag10OpenVoid() {
    Play();
    ShowPicture(6);
}

// The journal's clipping buttons set no flag; they show the reading image and refill the labels,
// so the text follows the language in use now.
void PageScript::ExitorPage1OpenVoid() {
    Play();
    Show(Page0ReadImageGO, true);
    ShowClipping(0);
}
void PageScript::AblockPage1OpenVoid() {
    Play();
    Show(Page1ReadImageGO, true);
    ShowClipping(1);
}
void PageScript::BblockPage1OpenVoid() {
    Play();
    Show(Page2ReadImageGO, true);
    ShowClipping(2);
}
void PageScript::Basement1Page1OpenVoid() {
    Play();
    Show(Page3ReadImageGO, true);
    ShowClipping(3);
}
void PageScript::Basement2Page1OpenVoid() {
    Play();
    Show(Page4ReadImageGO, true);
    ShowClipping(4);
}

}  // namespace nl
