/*
 * Holds one constant table that ties a scene's name to its chapter, its progress fields in
 * StagePref, its store and arrival bits, and the function that builds it. Callers get references,
 * pointers or a span into that table, never copies, and a row's place in it doubles as the scene's
 * build index. Reordering rows therefore renumbers scenes, and the menu has to stay first because
 * two lookups take row 0 for it.
 */
#include "game/ChapterTable.h"

#include "game/chapters/basement/BasementScene.h"
#include "game/chapters/basement2/Basement2Scene.h"
#include "game/chapters/bblock/BBlockScene.h"
#include "game/chapters/exitor/ExitorScene.h"
#include "game/chapters/home/HomeScene.h"
#include "game/chapters/school/ablock/AblockScene.h"
#include "game/chapters/menu/MenuScene.h"
#include "game/chapters/nightmare/NightmareScene.h"
#include "game/chapters/roof/RoofScene.h"
#include "game/chapters/upstair/UpstairScene.h"
#include "game/chapters/vent/VentScene.h"
#include "game/progress/StoreSet.h"
#include "game/shell/StagePref.h"

namespace nl {

namespace {

using S = StoreSet;
using P = StagePref;

// These wrappers give the scene builders the signature that ChapterRow::build points to; none of
// them reads the row it is passed.
void Menu(Scene& s, const ChapterRow&) { MenuScene::Build(s); }
void Home(Scene& s, const ChapterRow&) { HomeScene::Build(s); }
void Exitor(Scene& s, const ChapterRow&) { ExitorScene::Build(s); }
void Ablock(Scene& s, const ChapterRow&) { AblockScene::Build(s); }
void BBlock(Scene& s, const ChapterRow&) { BBlockScene::Build(s); }
void Basement(Scene& s, const ChapterRow&) { BasementScene::Build(s); }
void Upstair(Scene& s, const ChapterRow&) { UpstairScene::Build(s); }
void Basement2(Scene& s, const ChapterRow&) { Basement2Scene::Build(s); }
void Vent(Scene& s, const ChapterRow&) { VentScene::Build(s); }
void Nightmare(Scene& s, const ChapterRow&) { NightmareScene::Build(s); }
void Roof(Scene& s, const ChapterRow&) { RoofScene::Build(s); }

// Build order: the scene numbers, not the chapter order (the upper floor comes before the
// vent). Continue tests the flags in this order too.
const ChapterRow kRows[] = {
    {"0menu", std::nullopt, nullptr, nullptr, S::kAll, Menu},
    {"1Home", Chapter::Home, &P::Home, &P::Homebool, S::kEnds, Home},
    {"2SchoolExitor", Chapter::SchoolExitor, &P::SchoolExitor, &P::SchoolExitorbool,
     S::kAmmo | S::kSave | S::kExitor | S::kCamera | S::kBBlock | S::kAblock | S::kEnds, Exitor, kExitorPosition},
    {"3SchoolAblock", Chapter::ABlock, &P::ABlock, &P::ABlockbool,
     S::kAmmo | S::kSave | S::kAblock | S::kExitor | S::kCamera | S::kBBlock, Ablock, kAblockPosition},
    {"4SchoolBblock", Chapter::BBlock, &P::BBlock, &P::BBlockbool,
     S::kAmmo | S::kAblock | S::kExitor | S::kBBlock | S::kCamera, BBlock},
    {"5Basement", Chapter::Basement1, &P::Basement1, &P::Basement1bool,
     S::kAmmo | S::kSave | S::kExitor | S::kBBlock | S::kPassDoors | S::kBasementPos | S::kBasement2, Basement,
     kBasementPlaces},
    {"6Basement2", Chapter::Basement2, &P::Basement2, &P::Basement2bool,
     S::kAmmo | S::kBasementPos | S::kBasement2 | S::kBBlock | S::kAblock | S::kExitor | S::kCamera, Basement2,
     kBasementPlaces | kBasement2Position},
    {"7Nightmare", Chapter::Dream, &P::Dream, &P::DreamBool, 0, Nightmare},
    // The upper floor's hints read the story's stores of the whole school.
    {"8SchoolUstKat 1", Chapter::Upstair, &P::Upstair, &P::Upstairbool,
     S::kAmmo | S::kAblock | S::kExitor | S::kCamera | S::kBBlock | S::kBasement2, Upstair, kUpstaiePosition},
    {"9Vent", Chapter::Vent, &P::Vent, &P::Ventbool, S::kBasementPos, Vent},
    {"10SchoolRoof", Chapter::Roof, &P::Roof, &P::Roofbool, S::kAmmo | S::kEnds | S::kNewGamePlus, Roof},
};

}  // namespace

// The span views an array of static storage, so it stays valid for the whole run.
std::span<const ChapterRow> ChapterTable::Rows() { return kRows; }

const ChapterRow& ChapterTable::Menu() { return kRows[0]; }

// Searches instead of indexing by the enum value, since the two orders differ: Chapter::Vent has
// value 7 but its row is 9. The menu's empty optional equals no chapter, so the loop passes over
// it.
const ChapterRow& ChapterTable::Of(Chapter c) {
    for (const ChapterRow& r : kRows)
        if (r.chapter == c) return r;
    return kRows[0];  // every chapter has a row
}

// The whole name must match, case and spaces included, as in "8SchoolUstKat 1"; otherwise the
// result is null, which callers must check.
const ChapterRow* ChapterTable::Find(std::string_view scene) {
    for (const ChapterRow& r : kRows)
        if (scene == r.scene) return &r;
    return nullptr;
}

// Pointer distance from the first row, so the argument must be a reference into the table itself;
// a copied ChapterRow would make the subtraction undefined. The row found for "9Vent" gives 9.
int ChapterTable::BuildIndex(const ChapterRow& row) { return int(&row - kRows); }

}  // namespace nl
