/*
 * Records achievements, announces them in a pop-up and keeps their list current. An event handler
 * passes its entry number to Unlock or Treasure, which find the flag, lock image and picture
 * through kEntries and start the routine that later hides the pop-up. Start loads the fields named
 * in kStoredKeys and Update writes the same fields back, so a change made while the behaviour is
 * disabled waits for the next enabled frame. The entry number ties kEntries, the text tables,
 * BasarimPanelText and the handlers together, so they must keep one order.
 */
#include "game/meta/Basarimlar.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/Graphic.h"
#include "game/shell/DilNumber.h"
#include "game/text/AchievementText.h"

namespace nl {

namespace {

// One list entry: its unlocked flag, its lock image and its picture.
struct EntryDef {
    int Basarimlar::*flag;
    Image* Basarimlar::*lock;
    std::string Basarimlar::*sprite;
};

using B = Basarimlar;
// The position in this table is the entry number. The handlers pass it as a plain literal, so a
// row inserted in the middle would give each later handler the wrong flag and picture.
constexpr std::array<EntryDef, Basarimlar::kEntryCount> kEntries{{
    {&B::HijyenInt, &B::HijyenKilitImage, &B::HijyenSprite},
    {&B::CaylarrnInt, &B::CaylarrnKilitImage, &B::CaylarrnSprite},
    {&B::Hazineci1Int, &B::Hazineci1KilitImage, &B::HazineciSprite},
    {&B::Hazineci2Int, &B::Hazineci2KilitImage, &B::HazineciSprite},
    {&B::Hazineci3Int, &B::Hazineci3KilitImage, &B::HazineciSprite},
    {&B::Hazineci4Int, &B::Hazineci4KilitImage, &B::HazineciSprite},
    {&B::KorsanInt, &B::KorsanKilitImage, &B::KorsanSprite},
    {&B::SifreCozucuInt, &B::SifreCozucuKilitImage, &B::SifreCozucuSprite},
    {&B::CografyaDersiInt, &B::CografyaDersiKilitImage, &B::CografyaDersiSprite},
    {&B::JanitorInt, &B::JanitorKilitImage, &B::JanitorSprite},
    {&B::RevolverBasInt, &B::RevolverBasKilitImage, &B::RevolverBasSprite},
    {&B::DressingBasInt, &B::DressingBasKilitImage, &B::DressingBasSprite},
    {&B::CesetThieftBasInt, &B::CesetThieftBasKilitImage, &B::CesetThieftBasSprite},
    {&B::TamamlayiciBasInt, &B::TamamlayiciBasKilitImage, &B::TamamlayiciBasSprite},
    {&B::SawoffBasInt, &B::SawoffBasKilitImage, &B::SawoffBasSprite},
    {&B::YoldaKaldikBasInt, &B::YoldaKaldikBasKilitImage, &B::YoldaKaldikBasSprite},
    {&B::DoluDepoBasInt, &B::DoluDepoBasKilitImage, &B::DoluDepoBasSprite},
    {&B::GeniusBasInt, &B::GeniusBasKilitImage, &B::GeniusBasSprite},
    {&B::BlackGhostBasInt, &B::BlackGhostBasKilitImage, &B::BlackGhostBasSprite},
    {&B::LibraryBasInt, &B::LibraryBasKilitImage, &B::LibraryBasSprite},
    {&B::GizlilikBasInt, &B::GizlilikBasKilitImage, &B::GizlilikBasSprite},
    {&B::SadeceSopaBasPref, &B::SadeceSopaBasKilitImage, &B::SadeceSopaBasSprite},
    {&B::HardModeInt, &B::HardModeKilitImage, &B::HardModeSprite},
    {&B::GhostHunterInt, &B::GhostHunterKilitImage, &B::GhostHunterSprite},
    {&B::KillingMonsterInt, &B::KillingMonsterKilitImage, &B::KillingMonsterSprite},
    {&B::EndOneInt, &B::EndOneKilitImage, &B::EndOneBasSprite},
    {&B::EndTwoInt, &B::EndTwoKilitImage, &B::EndTwoBasSprite},
    {&B::EndThreeInt, &B::EndThreeKilitImage, &B::EndThreeBasSprite},
    {&B::EndFourInt, &B::EndFourKilitImage, &B::EndFourBasSprite},
}};

constexpr int kPirate = 6;
constexpr int kPirateAt = 4;  // treasure-handler calls that unlock the pirate

// A key not yet stored reads as 0, so renaming one would lose its saved value. Besides the 29
// entry fields there are the total, the forfeit mark and three counters, 34 in all. The total is
// stored by itself, not recomputed from the flags.
const std::array<Basarimlar::StoredKey, 34> kStoredKeys{{
    {"hjb", &B::HijyenInt},
    {"clb", &B::CaylarrnInt},
    {"hzb1", &B::Hazineci1Int},
    {"hzb2", &B::Hazineci2Int},
    {"hzb3", &B::Hazineci3Int},
    {"hzb4", &B::Hazineci4Int},
    {"krb", &B::KorsanInt},
    {"scb", &B::SifreCozucuInt},
    {"cdb", &B::CografyaDersiInt},
    {"jnb", &B::JanitorInt},
    {"rvb", &B::RevolverBasInt},
    {"drb", &B::DressingBasInt},
    {"csb", &B::CesetThieftBasInt},
    {"tmb", &B::TamamlayiciBasInt},
    {"swb", &B::SawoffBasInt},
    {"ykb", &B::YoldaKaldikBasInt},
    {"dpb", &B::DoluDepoBasInt},
    {"gnb", &B::GeniusBasInt},
    {"bgb", &B::BlackGhostBasInt},
    {"lbb", &B::LibraryBasInt},
    {"gzb", &B::GizlilikBasInt},
    {"by", &B::BasarimYuzdeInt},
    {"hmb", &B::HardModeInt},
    {"ghb", &B::GhostHunterInt},
    {"kmb", &B::KillingMonsterInt},
    {"eob", &B::EndOneInt},
    {"etb", &B::EndTwoInt},
    {"etrb", &B::EndThreeInt},
    {"efb", &B::EndFourInt},
    {"ssb", &B::SadeceSopaBasPref},
    {"sscb", &B::SadeceSopaControlPref},
    {"tmpb", &B::TamamlayiciBasPref},
    {"hgsp", &B::GhostHunterSayacPref},
    {"kmsp", &B::KillingMonsterSayacPref},
}};

void SetSprite(Image* image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

}  // namespace

const std::array<Basarimlar::StoredKey, 34>& Basarimlar::StoredKeys() { return kStoredKeys; }

// Hands out the field itself, or null for a number outside 0 to 28. Writing through it updates
// neither the total nor the list.
int* Basarimlar::Flag(int entry) {
    if (entry < 0 || entry >= kEntryCount) return nullptr;
    return &(this->*kEntries[size_t(entry)].flag);
}

bool Basarimlar::Unlocked(int entry) const {
    if (entry < 0 || entry >= kEntryCount) return false;
    int v = this->*kEntries[size_t(entry)].flag;
    // The pirate's field goes on rising past its mark, hence the >= test: 3 is locked, 4 and 7 are
    // unlocked. The other fields count as unlocked at exactly 1.
    return entry == kPirate ? v >= kPirateAt : v == 1;
}

// Scene start and the per-frame write.

void Basarimlar::Start() {
    // Erasing comes before the loading below, so with delete_ set the fields all load as 0.
    if (delete_) settings().DeleteAll();
    // The routine may start before the fields are loaded because it waits a second before reading
    // them.
    StartRoutine(BasarimPanelStartIe(), "BasarimPanelStartIe");
    for (const StoredKey& k : kStoredKeys) this->*k.field = settings().GetInt(k.key, 0);
}

void Basarimlar::Update() {
    for (const StoredKey& k : kStoredKeys) settings().SetInt(k.key, this->*k.field);
}

Routine Basarimlar::BasarimPanelStartIe() {
    co_await Wait(1.0);
    RewriteTitle();
    if (!BasarimBool) {
        for (int e = 0; e < kEntryCount; ++e) {
            const EntryDef& d = kEntries[size_t(e)];
            // Loading a flag does not touch its lock image, so unlocked entries get their picture
            // here; locked ones keep the image they have.
            if (Unlocked(e)) SetSprite(this->*d.lock, this->*d.sprite);
            if (dns) dns->Apply(BasarimPanelText[size_t(e)], kBasarimTitle[size_t(e)]);
        }
    }
    co_await Wait(1.0);
    if (bs) bs->enabled = false;
}

Routine Basarimlar::BasarimIe() {
    co_await Wait(6.0);
    if (BasarimPanel) BasarimPanel->SetActive(false);
}

// The pop-up and the list title.

void Basarimlar::Announce() {
    if (BasarimAnim) BasarimAnim->SetBool("bs", true);
    if (BasarimPanel) BasarimPanel->SetActive(true);
    if (sesKaynak) sesKaynak->PlayOneShot(BasarimSound);
}

// Without a selected language the old title stays. With a total of 3 and a BasarimMaxRakam of "29"
// the new one ends in "3 / 29".
void Basarimlar::RewriteTitle() {
    if (!dns || !BasarimBaslikText) return;
    auto lang = dns->Selected();
    if (!lang) return;
    BasarimBaslikText->text =
        std::string(kBasarimListWord[*lang]) + " " + std::to_string(BasarimYuzdeInt) + " / " + BasarimMaxRakam;
}

// Pictures, count and texts of an entry being announced (steps shared by every handler).
void Basarimlar::ShowEntry(int entry, const std::string& sprite, const Msg& label) {
    // The entry is not range-checked, so callers must pass 0 to 28; Treasure keeps its -1 away
    // from here.
    const EntryDef& d = kEntries[size_t(entry)];
    SetSprite(BarimImage, sprite);
    SetSprite(this->*d.lock, sprite);
    int& flag = this->*d.flag;
    // Tested before the flag is set, so a repeated event shows the pop-up again but counts once: a
    // total of 7 becomes 8 on the first call and stays 8 on the second.
    if (flag == 0) {
        ++BasarimYuzdeInt;
        RewriteTitle();
    }
    flag = 1;
    if (dns) {
        dns->Apply(BasarimText, kBasarimNotice[size_t(entry)]);
        dns->Apply(BasarimPanelText[size_t(entry)], label);
    }
}

void Basarimlar::Unlock(int entry) {
    Announce();
    ShowEntry(entry, this->*kEntries[size_t(entry)].sprite, kBasarimTitle[size_t(entry)]);
    StartRoutine(BasarimIe(), "BasarimIe");
}

// The treasure handlers also count towards the pirate: every call counts, so the pirate
// comes with the fourth chest opened in total, and from then on it alone is announced.
// A chest without an entry of its own (entry -1) only counts, and is announced only once
// it brings the pirate.
void Basarimlar::Treasure(int entry) {
    const bool ownEntry = entry >= 0;
    // At counts 0 to 2 this call cannot bring the pirate, so nothing is shown. At 3 it goes on,
    // since it makes the count 4.
    if (!ownEntry && KorsanInt < 3) {
        ++KorsanInt;
        return;
    }
    Announce();
    // The count is read before it rises. At 0 to 3 the chest is shown; at 3 the pirate's picture
    // and notice then replace the chest's in the same pop-up.
    if (ownEntry && KorsanInt <= 3) {
        const Msg& label = entry == 4 ? kBasarimHazineci3Label
                           : entry == 5 ? kBasarimHazineci4Label
                                        : kBasarimTitle[size_t(entry)];
        ShowEntry(entry, HazineciSprite, label);
    }
    ++KorsanInt;
    if (KorsanInt > 3) {
        SetSprite(BarimImage, KorsanSprite);
        SetSprite(KorsanKilitImage, KorsanSprite);
        // Equality adds the pirate to the total once, though the count keeps rising. If the fourth
        // call also opens a chest whose flag was 0, ShowEntry has already added one, so a total of
        // 5 goes to 7.
        if (KorsanInt == kPirateAt) {
            ++BasarimYuzdeInt;
            RewriteTitle();
        }
        if (dns) {
            dns->Apply(BasarimText, kBasarimNotice[kPirate]);
            dns->Apply(BasarimPanelText[kPirate], kBasarimTitle[kPirate]);
        }
    }
    // ShowEntry is skipped once the pirate is out, so the chest's own flag is set here for
    // Unlocked and a later start routine to read.
    if (ownEntry) this->*kEntries[size_t(entry)].flag = 1;
    StartRoutine(BasarimIe(), "BasarimIe");
}

// Handlers.

void Basarimlar::BasHijyenVoid() { Unlock(0); }
void Basarimlar::BasCaylar() { Unlock(1); }
void Basarimlar::BasHazineci1Void() { Treasure(2); }
void Basarimlar::BasHazineci2Void() { Treasure(3); }
void Basarimlar::BasHazineci3Void() { Treasure(4); }
void Basarimlar::BasHazineci4Void() { Treasure(5); }
void Basarimlar::BasUpstairChestVoid() { Treasure(-1); }
void Basarimlar::BasSifreCozucu() { Unlock(7); }
void Basarimlar::BasCografyaDersiVoid() { Unlock(8); }
void Basarimlar::BasJanitorVoid() { Unlock(9); }
void Basarimlar::BasRevolverVoid() { Unlock(10); }
void Basarimlar::BasDressingVoid() { Unlock(11); }
void Basarimlar::BasCesetTheiftVoid() { Unlock(12); }
void Basarimlar::BasTamamlayicitVoid() { Unlock(13); }
void Basarimlar::BasSawoffVoid() { Unlock(14); }
void Basarimlar::BasYoldaKaldikVoid() { Unlock(15); }
void Basarimlar::BasDoluDepoVoid() { Unlock(16); }
void Basarimlar::BasGeniusVoid() { Unlock(17); }
void Basarimlar::BasBlackGhostVoid() { Unlock(18); }
void Basarimlar::BasLibraryVoid() { Unlock(19); }
void Basarimlar::BasGizlilikVoid() { Unlock(20); }
void Basarimlar::BasSadeceSopaVoid() {
    if (SadeceSopaControlPref != 0) return;
    Unlock(21);
}
void Basarimlar::BasHardModeVoid() { Unlock(22); }
void Basarimlar::BasGhostHunterVoid() { Unlock(23); }
void Basarimlar::BasKillingMonsterVoid() { Unlock(24); }
void Basarimlar::BasEndOneVoid() { Unlock(25); }
void Basarimlar::BasEndTwoVoid() { Unlock(26); }
void Basarimlar::BasEndThreeVoid() { Unlock(27); }
void Basarimlar::BasEndFourVoid() { Unlock(28); }

// Blocks later unlock calls only; an unlock already recorded in SadeceSopaBasPref stays.
void Basarimlar::SadeceSopaControlVoid() {
    if (SadeceSopaControlPref == 0) SadeceSopaControlPref = 1;
}

// The count is a stored field, so progress carries over between scenes: a loaded 4 becomes 5 and
// unlocks, a loaded 5 becomes 6 and does not.
void Basarimlar::CountCreatureCellOpened() {
    if (++TamamlayiciBasPref == kCellsForTamamlayici) BasTamamlayicitVoid();
}
void Basarimlar::CountGhostDeath() {
    if (++GhostHunterSayacPref == kGhostsForHunter) BasGhostHunterVoid();
}
void Basarimlar::CountMonsterDeath() {
    if (++KillingMonsterSayacPref == kMonstersForKilling) BasKillingMonsterVoid();
}

// The list.

void Basarimlar::BasarimPanelVoid() {
    // Opening fills in no entry; pictures and texts are those left by the start routine and the
    // unlock handlers. The backdrop only changes colour.
    if (BsarimPanelOffImage) BsarimPanelOffImage->color = BsarimPanelOnColor;
    Show(BasarimBaslikTextGO, true);
    Show(BasarimPanelOffButtonGO, true);
    Show(BasarimScroolAreaGO, true);
    Show(BsarimPanelGorselImageImageGO, true);
    Show(PauseMenuGO, false);
    if (sesKaynak) sesKaynak->PlayOneShot(BasarimSound);
}

// Undoes each visible step of BasarimPanelVoid, so an object added to one must be added to the
// other.
void Basarimlar::BasarimPanelOffVoid() {
    if (BsarimPanelOffImage) BsarimPanelOffImage->color = BsarimPanelOffColor;
    Show(BasarimBaslikTextGO, false);
    Show(BasarimPanelOffButtonGO, false);
    Show(BasarimScroolAreaGO, false);
    Show(BsarimPanelGorselImageImageGO, false);
    Show(PauseMenuGO, true);
    if (sesKaynak) sesKaynak->PlayOneShot(BasarimSound);
}

}  // namespace nl
