// Every chapter in the real window is lit so that a player sees where to walk. One play
// visits them all and photographs each just after its loading screen; the frame's mean
// brightness must be well above near-black (16 to 23 of 255, what an unlit level shows).
// Runs under xvfb-run with the window tests.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/ChapterTable.h"

namespace nl {
namespace {

namespace fs = std::filesystem;

double MeanBrightness(const fs::path& png) {
    int w = 0, h = 0, n = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> px(stbi_load(png.c_str(), &w, &h, &n, 3), stbi_image_free);
    if (!px) return -1;
    double sum = 0;
    for (int i = 0; i < w * h; ++i) {
        const unsigned char* p = px.get() + i * 3;
        sum += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    }
    return sum / (w * h);
}

TEST(WindowSmoke, EveryChapterIsLitToWalkBy) {
    const char* x = std::getenv("DISPLAY");
    if (!x || !*x) GTEST_SKIP() << "no display: the window.smoke CTest runs this under xvfb-run";
    fs::path dir = fs::temp_directory_path() / ("nl-chapter-light-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::vector<std::string> scenes;
    std::ofstream play(dir / "look.play");
    for (const ChapterRow& row : ChapterTable::Rows()) {
        if (!row.chapter || *row.chapter == Chapter::Home) continue;  // the menu and the home have their own
        scenes.push_back(row.scene);
        play << "start " << row.scene << "\ntimescale 20\nwait 0.45\ntimescale 1\npress ClicktoContineButton\nwait 0.2\n"
             << "screenshot " << (dir / (std::to_string(scenes.size()) + ".png")).string() << "\n";
    }
    play.close();
    std::string cmd = std::string("'") + NL_NIGHTLATCH_EXE + "' --play '" + (dir / "look.play").string() +
                      "' --window --size 320x180 --fresh --data-dir '" + (dir / "data").string() + "' 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[512];
    std::string out;
    while (fgets(buf, sizeof buf, p)) out += buf;
    ASSERT_EQ(pclose(p), 0) << out;
    for (size_t i = 0; i < scenes.size(); ++i) {
        double mean = MeanBrightness(dir / (std::to_string(i + 1) + ".png"));
        std::printf("%s: mean brightness %.1f of 255\n", scenes[i].c_str(), mean);
        EXPECT_GE(mean, 40.0) << scenes[i] << " is too dark to see where to walk";
    }
    if (!std::getenv("NL_KEEP_SHOTS")) fs::remove_all(dir);
}

}  // namespace
}  // namespace nl
