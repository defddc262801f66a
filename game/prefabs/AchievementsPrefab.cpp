#include "game/prefabs/AchievementsPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/Basarimlar.h"
#include "game/prefabs/HiddenUnderMenus.h"
#include "game/prefabs/PauseMenuPrefab.h"
#include "game/prefabs/PrefabUi.h"
#include "game/shell/PauseMenu.h"
#include "game/text/AchievementText.h"
#include "game/text/PauseText.h"

namespace nl {

namespace {

// The pop-up's distance from the screen's left and right edges.
constexpr float kNoticeLeft = 410.0f, kNoticeRight = 500.0f;

// Lock image and picture of every entry, in list order.
struct EntryArt {
    // Pointers to members rather than to objects: the table exists before any Basarimlar does, and
    // Build applies each row to the new one with bs->*.
    Image* Basarimlar::*lock;
    std::string Basarimlar::*sprite;
    const char* spriteName;
};
using B = Basarimlar;
// The array is sized by kEntryCount, so a missing row would still compile but leave a null member
// pointer, which the grid loop would then write through. The three rows with a null sprite have a
// lock image but no picture field of their own.
const EntryArt kArt[Basarimlar::kEntryCount] = {
    {&B::HijyenKilitImage, &B::HijyenSprite, "ach_hygiene"},
    {&B::CaylarrnKilitImage, &B::CaylarrnSprite, "ach_tea"},
    {&B::Hazineci1KilitImage, &B::HazineciSprite, "ach_treasure"},
    {&B::Hazineci2KilitImage, nullptr, nullptr},
    {&B::Hazineci3KilitImage, nullptr, nullptr},
    {&B::Hazineci4KilitImage, nullptr, nullptr},
    {&B::KorsanKilitImage, &B::KorsanSprite, "ach_pirate"},
    {&B::SifreCozucuKilitImage, &B::SifreCozucuSprite, "ach_decoder"},
    {&B::CografyaDersiKilitImage, &B::CografyaDersiSprite, "ach_geography"},
    {&B::JanitorKilitImage, &B::JanitorSprite, "ach_janitor"},
    {&B::RevolverBasKilitImage, &B::RevolverBasSprite, "ach_cowboy"},
    {&B::DressingBasKilitImage, &B::DressingBasSprite, "ach_dresses"},
    {&B::CesetThieftBasKilitImage, &B::CesetThieftBasSprite, "ach_body_snatcher"},
    {&B::TamamlayiciBasKilitImage, &B::TamamlayiciBasSprite, "ach_complement"},
    {&B::SawoffBasKilitImage, &B::SawoffBasSprite, "ach_more_strong"},
    {&B::YoldaKaldikBasKilitImage, &B::YoldaKaldikBasSprite, "ach_stranded"},
    {&B::DoluDepoBasKilitImage, &B::DoluDepoBasSprite, "ach_full_tank"},
    {&B::GeniusBasKilitImage, &B::GeniusBasSprite, "ach_genius"},
    {&B::BlackGhostBasKilitImage, &B::BlackGhostBasSprite, "ach_hello"},
    {&B::LibraryBasKilitImage, &B::LibraryBasSprite, "ach_books"},
    {&B::GizlilikBasKilitImage, &B::GizlilikBasSprite, "ach_hidden"},
    {&B::SadeceSopaBasKilitImage, &B::SadeceSopaBasSprite, "ach_only_baseball"},
    {&B::HardModeKilitImage, &B::HardModeSprite, "ach_hard_mode"},
    {&B::GhostHunterKilitImage, &B::GhostHunterSprite, "ach_ghost_hunter"},
    {&B::KillingMonsterKilitImage, &B::KillingMonsterSprite, "ach_killing_monster"},
    {&B::EndOneKilitImage, &B::EndOneBasSprite, "ach_end1"},
    {&B::EndTwoKilitImage, &B::EndTwoBasSprite, "ach_end2"},
    {&B::EndThreeKilitImage, &B::EndThreeBasSprite, "ach_end3"},
    {&B::EndFourKilitImage, &B::EndFourBasSprite, "ach_end4"},
};

}  // namespace

AchievementsPrefab AchievementsPrefab::Build(Scene& scene, GameObject* canvas, DilNumber* dns,
                                             const PauseMenuPrefab* pauseMenu, const AudioClip* sound) {
    if (!sound) sound = PrefabUi::ChimeClip();
    AchievementsPrefab a;

    GameObject* holder = scene.CreateObject("Basarimlar");
    auto* source = holder->AddComponent<AudioSource>();
    Basarimlar* bs = a.basarimlar = holder->AddComponent<Basarimlar>();
    bs->bs = bs;
    bs->dns = dns;
    bs->sesKaynak = source;
    bs->BasarimSound = sound;
    bs->BasarimMaxRakam = std::to_string(Basarimlar::kEntryCount);
    for (const EntryArt& art : kArt)
        if (art.sprite) bs->*art.sprite = art.spriteName;

    // The list: a backdrop (see-through and pointer-transparent while closed) with the
    // title, the close button, the 29 entries and a picture.
    a.list = PrefabUi::Fill(scene, "BasarimListPanel", canvas);
    // Open, the list lies on an opaque backdrop: nothing of the HUD shows through.
    bs->BsarimPanelOnColor = glm::vec4(0.025f, 0.025f, 0.03f, 1.0f);
    bs->BsarimPanelOffImage = PrefabUi::AddImage(a.list, bs->BsarimPanelOffColor);
    bs->BsarimPanelOffImage->raycastTarget = false;

    GameObject* title = PrefabUi::Element(scene, "BasarimBaslikText", a.list, 0.5f, 0.0f, 0, 80, 1000, 90);
    bs->BasarimBaslikText = PrefabUi::AddText(title, std::string(kBasarimListWord[Lang::English]), 56);
    bs->BasarimBaslikText->bold = true;
    bs->BasarimBaslikTextGO = title;

    Button* close = PrefabUi::AddButton(scene, "BasarimPanelOffButton", a.list, 1.0f, 0.0f, -180, 80, 280, 90, dns,
                                        &kPauseClose);
    close->Bind(bs, &Basarimlar::BasarimPanelOffVoid, "BasarimPanelOffVoid");
    bs->BasarimPanelOffButtonGO = close->gameObject;

    // The entries in five columns that share the screen's width (a 4:3 screen is narrower
    // than the reference canvas), each an icon and its title filling the rest of the cell.
    GameObject* area = PrefabUi::Element(scene, "BasarimScroolArea", a.list, 0.5f, 0.5f, 0, 50, 1750, 820);
    {
        auto* rt = area->GetComponent<RectTransform>();
        rt->anchorMin = {0.0f, 0.5f};
        rt->anchorMax = {1.0f, 0.5f};
        rt->sizeDelta = {-60.0f, 820.0f};
    }
    bs->BasarimScroolAreaGO = area;
    constexpr int kColumns = 5;
    constexpr float kCellH = 130;
    for (int e = 0; e < Basarimlar::kEntryCount; ++e) {
        int col = e % kColumns, row = e / kColumns;
        float y = (row - 2.5f) * kCellH;
        std::string name = "BasarimEntry" + std::to_string(e);
        GameObject* entry = PrefabUi::Element(scene, name, area, 0.5f, 0.5f, 0, y, 0, kCellH - 12);
        auto* ert = entry->GetComponent<RectTransform>();
        ert->anchorMin = {float(col) / kColumns, 0.5f};
        ert->anchorMax = {float(col + 1) / kColumns, 0.5f};
        ert->sizeDelta = {-12.0f, kCellH - 12};
        PrefabUi::AddImage(entry, glm::vec4(0.1f, 0.1f, 0.11f, 0.9f))->raycastTarget = false;
        GameObject* pic = PrefabUi::Element(scene, "Image", entry, 0.0f, 0.5f, 52, 0, 90, 90);
        Image* lock = PrefabUi::AddImage(pic, glm::vec4(1.0f), kLockedSprite);
        lock->raycastTarget = false;
        bs->*kArt[e].lock = lock;
        GameObject* label = PrefabUi::Element(scene, "Title", entry, 0.0f, 0.5f, 0, 0, 0, 110);
        auto* lrt = label->GetComponent<RectTransform>();
        lrt->anchorMin = {0.0f, 0.5f};
        lrt->anchorMax = {1.0f, 0.5f};
        lrt->sizeDelta = {-(104.0f + 6.0f), 110.0f};
        lrt->anchoredPosition = {(104.0f - 6.0f) * 0.5f, 0.0f};
        Text* t = PrefabUi::AddText(label, std::string(kBasarimTitle[size_t(e)][Lang::English]), 26);
        t->alignment = TextAlign::MiddleLeft;
        t->bestFit = true;
        t->minFontSize = 18;
        bs->BasarimPanelText[size_t(e)] = t;
    }

    // The trophy beside the title, clear of the HUD's corners.
    GameObject* picture = PrefabUi::Element(scene, "BasarimGorselImage", a.list, 0.5f, 0.0f, -470, 80, 100, 100);
    PrefabUi::AddImage(picture, glm::vec4(1.0f), "ach_trophy")->raycastTarget = false;
    bs->BsarimPanelGorselImageImageGO = picture;

    for (GameObject* o : {title, close->gameObject, area, picture}) o->SetActive(false);

    // The pop-up: at the top, between health and the hint on the left and the ammunition
    // and the pause button on the right (its width follows the screen's), over the HUD,
    // and it takes no touches.
    a.notification = PrefabUi::Element(scene, "BasarimPanel", canvas, 0.5f, 0.0f, 0, 110, 900, 150);
    {
        auto* rt = a.notification->GetComponent<RectTransform>();
        rt->anchorMin = {0.0f, 0.0f};
        rt->anchorMax = {1.0f, 0.0f};
        rt->sizeDelta = {-(kNoticeLeft + kNoticeRight), 150.0f};
        rt->anchoredPosition = {(kNoticeLeft - kNoticeRight) * 0.5f, 110.0f};
    }
    PrefabUi::AddImage(a.notification, glm::vec4(0.04f, 0.04f, 0.05f, 0.92f))->raycastTarget = false;
    bs->BasarimAnim = a.notification->AddComponent<Animator>();
    GameObject* icon = PrefabUi::Element(scene, "BarimImage", a.notification, 0.0f, 0.5f, 80, 0, 110, 110);
    bs->BarimImage = PrefabUi::AddImage(icon, glm::vec4(1.0f), kLockedSprite);
    bs->BarimImage->raycastTarget = false;
    GameObject* text = PrefabUi::Element(scene, "BasarimText", a.notification, 0.0f, 0.5f, 510, 0, 720, 130);
    {
        auto* rt = text->GetComponent<RectTransform>();
        rt->anchorMin = {0.0f, 0.5f};
        rt->anchorMax = {1.0f, 0.5f};
        rt->sizeDelta = {-(150.0f + 20.0f), 130.0f};
        rt->anchoredPosition = {(150.0f - 20.0f) * 0.5f, 0.0f};
    }
    bs->BasarimText = PrefabUi::AddText(text, "", 38);
    bs->BasarimText->alignment = TextAlign::MiddleLeft;
    bs->BasarimText->bestFit = true;
    bs->BasarimText->minFontSize = 26;
    bs->BasarimPanel = a.notification;
    a.notification->SetActive(false);

    // Under the pause menu and the list the pop-up keeps out of sight (its time runs on
    // once the game does), clear of their titles and tabs.
    auto* under = holder->AddComponent<HiddenUnderMenus>();
    under->elements = {a.notification};
    under->menus = {title};
    under->onTop = {a.notification};
    if (pauseMenu) under->onTop.insert(under->onTop.end(), {pauseMenu->blocker, pauseMenu->pausePanel});
    under->onTop.push_back(a.list);
    // The accessibility panel, opened from the pause menu's settings, over all of it.
    if (pauseMenu && pauseMenu->comfort.panel) under->onTop.push_back(pauseMenu->comfort.panel);
    if (pauseMenu) {
        under->menus.push_back(pauseMenu->pausePanel);
        bs->PauseMenuGO = pauseMenu->pausePanel;
        if (pauseMenu->achievementsButton)
            pauseMenu->achievementsButton->Bind(bs, &Basarimlar::BasarimPanelVoid, "BasarimPanelVoid");
    }
    return a;
}

}  // namespace nl
