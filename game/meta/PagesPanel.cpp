/*
 * Each leafing button steps PageInt and then calls ShowSheet, which works out everything visible
 * from that one index, so changing PageInt alone shows nothing new.
 */
#include "game/meta/PagesPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/shell/DilNumber.h"
#include "game/text/PageText.h"

namespace nl {

std::array<GameObject*, PagesPanel::kSheets> PagesPanel::Sheets() const {
    // The order is the index: the sheet at place i must belong to title i of
    // PageText::kSheetTitle.
    return {ExitorPagesPanel,    ABlockPagesPanel, BBlockPagesPanel, Basement1PagesPanel,
            Basement2PagesPanel, UpStairPagesPanel, RoofPagesPanel};
}

void PagesPanel::ShowSheet() {
    const auto sheets = Sheets();
    for (int i = 0; i < kSheets; ++i)
        if (sheets[size_t(i)]) sheets[size_t(i)]->SetActive(i == PageInt);
    // An index outside 0 to 6 hides all the sheets above and keeps the old title.
    if (dns && PageInt >= 0 && PageInt < kSheets) dns->Apply(PageNameText, PageText::kSheetTitle[size_t(PageInt)]);
}

void PagesPanel::NextButtonVoid() {
    if (sesKaynak) sesKaynak->PlayOneShot(PageSound);
    PageInt = PageInt + 1 >= kSheets ? 0 : PageInt + 1;
    ShowSheet();
}

void PagesPanel::PrevoiusButtonVoid() {
    if (sesKaynak) sesKaynak->PlayOneShot(PageSound);
    // Back from sheet 0 gives 6, the last.
    PageInt = PageInt - 1 < 0 ? kSheets - 1 : PageInt - 1;
    ShowSheet();
}

void PagesPanel::NotesPanelOnOffVoid() {
    notesOnOffBool = !notesOnOffBool;
    if (sesKaynak) sesKaynak->PlayOneShot(PageSound);
    if (NotesPanel) NotesPanel->SetActive(notesOnOffBool);
}

}  // namespace nl
