#pragma once
// The game's scenes, one row each, in build order: the scene's name, its chapter with the
// chapter's flag and identity switch in StagePref, the stores it keeps, and its builder.
// The menu, Continue, New Game, the chapter shell, the scene registration and the tests
// read this table; no other code lists scene names.
//
// Adding a chapter: give its row a builder (game/chapters/<folder>/<Name>Scene) and the
// store kinds its story reads and writes.
#include <optional>
#include <span>
#include <string_view>

namespace nl {

class Scene;
class StagePref;

// The arrival positioners a scene may hold: each puts the player at a fixed spot while it
// is on (game/progress, the spots on game/chapters/SCHOOL_PLAN.md).
enum Arrival : unsigned {
    kAblockPosition = 1u << 0,     // Block A: footage, classroom, back door, Block B door
    kExitorPosition = 1u << 1,     // school entrance: back door, basement door
    kBasementPlaces = 1u << 2,     // BasementPosition, besides its flags, places the player
    kBasement2Position = 1u << 3,  // second basement: the vent climb's far end
    kUpstaiePosition = 1u << 4,    // upper floor: top of the stairs
};

// The ten chapters, in the order of StagePref's flags.
enum class Chapter { Home, SchoolExitor, ABlock, BBlock, Basement1, Basement2, Dream, Vent, Upstair, Roof };

struct ChapterRow {
    const char* scene;               // the scene name, e.g. "1Home"
    std::optional<Chapter> chapter;  // none for the menu
    int StagePref::*flag;            // the chapter flag Continue tests (null for the menu)
    bool StagePref::*identity;       // the identity switch the scene sets (null for the menu)
    unsigned stores;                 // StoreSet kinds beyond those every scene has
    void (*build)(Scene&, const ChapterRow&);
    unsigned arrivals = 0;  // Arrival positioners it holds
};

class ChapterTable {
public:
    // Every row; a row's position is its scene's build index.
    static std::span<const ChapterRow> Rows();
    static const ChapterRow& Menu();
    static const ChapterRow& Of(Chapter c);
    // The row of a scene name, or null.
    static const ChapterRow* Find(std::string_view scene);
    static int BuildIndex(const ChapterRow& row);
};

}  // namespace nl
