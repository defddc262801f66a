// Which game folders may include which: the chapters sit on top, nothing below them names
// a chapter, and the game's folders stand in layers so that no two include each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace nl {
namespace {

namespace fs = std::filesystem;

struct Include {
    std::string file;    // relative to the source root
    std::string target;  // as written between the quotes
};

const fs::path kRoot = fs::path(NL_PLAYS_DIR).parent_path();

std::vector<Include> IncludesUnder(const std::string& folder) {
    std::vector<Include> out;
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    for (const auto& e : fs::recursive_directory_iterator(kRoot / folder)) {
        const std::string ext = e.path().extension().string();
        if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::ifstream in(e.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_search(line, m, include))
                out.push_back({fs::relative(e.path(), kRoot).generic_string(), m[1].str()});
    }
    return out;
}

// The top folder of a path under game/ ("(root)" for game/'s own files).
std::string FolderOf(const std::string& path) {
    const std::string rest = path.substr(std::string("game/").size());
    const size_t slash = rest.find('/');
    return slash == std::string::npos ? "(root)" : rest.substr(0, slash);
}

TEST(IncludeBoundary, NothingBelowTheChaptersIncludesThem) {
    std::vector<std::string> wrong;
    for (const char* folder : {"engine", "game/prefabs", "game/meta", "game/combat", "game/puzzles", "game/player"}) {
        const auto includes = IncludesUnder(folder);
        ASSERT_FALSE(includes.empty()) << folder << " has no sources: is the source root " << kRoot << " right?";
        for (const Include& i : includes)
            if (i.target.rfind("game/chapters/", 0) == 0) wrong.push_back(i.file + " includes " + i.target);
    }
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

// The game's folders from the lowest layer up. A folder includes only folders below it; an
// include upwards would let two folders include each other.
const std::vector<std::string> kLayers = {"text",   "sounds",   "progress", "player",  "combat",   "ads",    "shell",
                                          "meta",   "streaming", "prefabs", "puzzles", "chapters", "(root)"};
// The upward includes the game still has: the stores that hold progress live in several
// folders and reach up into the ones that use them, and a few pieces read the chapter
// table (game/ChapterTable.h, which the chapters include too). Each goes as the stores become one progress record; none may be added, and one
// that is gone must leave this list.
const std::set<std::pair<std::string, std::string>> kUpwardStillThere = {
    {"progress", "player"}, {"progress", "combat"}, {"progress", "shell"}, {"progress", "meta"},
    {"player", "combat"},   {"player", "shell"},    {"combat", "shell"},   {"combat", "meta"},
    {"combat", "(root)"},   {"shell", "(root)"},    {"prefabs", "(root)"}, {"chapters", "(root)"},
};

TEST(IncludeBoundary, TheGameFoldersStandInLayers) {
    std::map<std::pair<std::string, std::string>, std::string> upward;  // folder pair: one file that does it
    std::set<std::string> seen;
    for (const Include& i : IncludesUnder("game")) {
        if (i.target.rfind("game/", 0) != 0) continue;
        const std::string from = FolderOf(i.file), to = FolderOf(i.target);
        seen.insert(from);
        if (from == to) continue;
        const auto low = std::find(kLayers.begin(), kLayers.end(), from);
        const auto high = std::find(kLayers.begin(), kLayers.end(), to);
        ASSERT_NE(low, kLayers.end()) << "the folder game/" << from << " has no layer: give it one in kLayers";
        ASSERT_NE(high, kLayers.end()) << "the folder game/" << to << " has no layer: give it one in kLayers";
        if (low < high) upward.emplace(std::make_pair(from, to), i.file + " includes " + i.target);
    }
    EXPECT_GE(seen.size(), 10u) << "the game's folders were not found under " << kRoot;
    for (const auto& [pair, example] : upward)
        EXPECT_TRUE(kUpwardStillThere.count(pair)) << "game/" << pair.first << " includes game/" << pair.second
                                                   << ", a layer above it: " << example;
    for (const auto& pair : kUpwardStillThere)
        EXPECT_TRUE(upward.count(pair)) << "game/" << pair.first << " no longer includes game/" << pair.second
                                        << ": take the pair out of kUpwardStillThere";
}

}  // namespace
}  // namespace nl
