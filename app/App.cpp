/*
 * Turns the command line into one exit code. A flag error ends the run with 2 before help is
 * looked at, the level folder is set before a scene can load, and a map request wins over headless
 * mode, which wins over the window.
 */
#include "app/App.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Headless.h"
#include "app/MapView.h"
#include "app/Options.h"
#include "app/TestRooms.h"
#include "app/Windowed.h"
#include "game/chapters/LevelBuilder.h"

namespace nl {

int RunApp(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options o = ParseOptions(args);
    if (!o.error.empty()) {
        std::fprintf(stderr, "nightlatch: %s\n%s", o.error.c_str(), UsageText().c_str());
        return 2;
    }
    if (o.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (!o.levelsDir.empty()) {
        // With an error code the check cannot throw; a bad folder gives a warning and the run goes
        // on.
        std::error_code ec;
        if (!std::filesystem::is_directory(o.levelsDir, ec))
            std::fprintf(stderr, "nightlatch: --levels: %s is not a folder; the built-in levels are used\n", o.levelsDir.c_str());
        LevelBuilder::ReadLevelsFrom(o.levelsDir);
    }
    if (!o.mapScene.empty()) return MapView::Run(o);
    if (o.headless) return RunHeadless(o);
    if (o.testRooms) return RunWindowed(o, RegisterTestRooms);
    return RunWindowed(o);
}

}  // namespace nl
