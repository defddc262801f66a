#include "app/Options.h"

#include <cstdio>

namespace nl {

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    auto need = [&](size_t& i, const std::string& flag) -> const std::string* {
        if (i + 1 >= args.size()) {
            o.error = flag + " needs a value";
            return nullptr;
        }
        return &args[++i];
    };
    for (size_t i = 0; i < args.size() && o.error.empty(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--play") {
            if (auto* v = need(i, a)) o.playFile = *v;
        } else if (a == "--data-dir") {
            if (auto* v = need(i, a)) o.dataDir = *v;
        } else if (a == "--window") {
            o.window = true;
        } else if (a == "--fresh") {
            o.fresh = true;
        } else if (a == "--scene") {
            if (auto* v = need(i, a)) o.startScene = *v;
        } else if (a == "--screenshot") {
            if (auto* v = need(i, a)) o.screenshotFile = *v;
        } else if (a == "--frames") {
            if (auto* v = need(i, a)) {
                try {
                    o.screenshotFrame = std::stoi(*v);
                } catch (...) {
                    o.error = "--frames needs a number";
                }
            }
        } else if (a == "--size") {
            if (auto* v = need(i, a)) {
                if (std::sscanf(v->c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width < 64 || o.height < 64)
                    o.error = "--size needs WIDTHxHEIGHT, for example 1280x720";
            }
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--test-rooms") {
            o.testRooms = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            o.error = "unknown flag " + a;
        }
    }
    if (o.error.empty() && o.window && o.headless) o.error = "--window and --headless exclude each other";
    // A play runs headless unless it is asked to show itself (--window, or a screenshot).
    if (o.error.empty() && !o.playFile.empty() && !o.headless && !o.window && o.screenshotFile.empty()) o.headless = true;
    return o;
}

std::string UsageText() {
    return "usage: nightlatch [flags]\n"
           "  (no flags)           open the game in a window at the main menu\n"
           "  --headless           run without a window (no display needed)\n"
           "  --play FILE          play a script headless and check what it expects (see plays/README.md)\n"
           "  --window             play the --play script in the window (its screenshot lines write PNGs)\n"
           "  --data-dir DIR       keep stored settings in DIR (default: the per-user data folder)\n"
           "  --fresh              start as a fresh install (forget stored settings in the data folder)\n"
           "  --scene NAME         start at the scene NAME instead of \"0menu\"\n"
           "  --screenshot FILE    window mode: write a PNG of frame N (see --frames) and quit\n"
           "  --frames N           frame of the screenshot (default 60)\n"
           "  --size WxH           window size (default 1280x720)\n"
           "  --fullscreen         start fullscreen (Alt+Enter or F11 toggles)\n"
           "  --test-rooms         also offer the test rooms (not part of the game) to --scene and --play\n";
}

}  // namespace nl
