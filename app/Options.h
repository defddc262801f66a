#pragma once
// Command-line flags of the nightlatch executable.
#include <string>
#include <vector>

namespace nl {

struct Options {
    bool headless = false;
    bool window = false;         // --window: a play script in the window, not headless
    std::string playFile;        // --play FILE (headless driver script)
    std::string traceFile;       // --trace FILE: the play's commit trace is written there
    std::string traceExpect;     // --trace-expect FILE: the play fails unless its commit trace matches
    std::string dataDir;         // --data-dir DIR (default: the per-user data folder)
    bool fresh = false;          // --fresh: start with no stored settings (tests)
    std::string startScene;      // --scene NAME: start at a scene instead of the menu
    std::string screenshotFile;  // --screenshot FILE
    int screenshotFrame = 60;    // --frames N: frame at which the screenshot is taken
    int width = 1280, height = 720;  // --size WxH
    bool fullscreen = false;     // --fullscreen
    bool testRooms = false;      // --test-rooms: also register the rooms the driver's own plays use
    std::string levelsDir;       // --levels DIR: level files from DIR/<folder>/level.txt
    std::string mapScene, mapFile;  // --map SCENE FILE.png: the scene drawn from above
    bool help = false;
    std::string error;           // set when the flags can't be understood
};

Options ParseOptions(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace nl
