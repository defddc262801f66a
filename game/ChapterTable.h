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

// The ten chapters, in the order of StagePref's flags.
enum class Chapter { Home, SchoolExitor, ABlock, BBlock, Basement1, Basement2, Dream, Vent, Upstair, Roof };

struct ChapterRow {
    const char* scene;               // the scene name, e.g. "1Home"
    std::optional<Chapter> chapter;  // none for the menu
    int StagePref::*flag;            // the chapter flag Continue tests (null for the menu)
    bool StagePref::*identity;       // the identity switch the scene sets (null for the menu)
    unsigned stores;                 // StoreSet kinds beyond those every scene has
    void (*build)(Scene&, const ChapterRow&);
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
