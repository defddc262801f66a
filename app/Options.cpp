/*
 * Turns the command line into an Options value and holds the help text. Flags are read from left
 * to right, and those that take values consume the arguments after them. Reading stops at the
 * first mistake, which is left as a message in the result's error field, so callers must look
 * there before using the rest. Rules that involve several flags are checked after the loop, which
 * makes them independent of the flags' order.
 */
#include "app/Options.h"

#include <charconv>
#include <string_view>

namespace nl {

namespace {

// A whole decimal number and nothing else (no sign, no blanks, no suffix).
bool ParseCount(std::string_view s, int* out) {
    // from_chars itself would accept a leading minus, so the first character is checked here; this
    // also refuses an empty text.
    if (s.empty() || s[0] < '0' || s[0] > '9') return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), *out);
    // A number too large for an int sets an error code, and a suffix as in "12x" stops the reading
    // before the end. Both are refused.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The smallest and largest side --size accepts, in pixels; both limits are themselves allowed.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;  // the largest drawable size GL implementations promise

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options o;
    // Steps the loop's index onto the value, so it is not read again as a flag. Whatever comes
    // next is taken, even if it looks like a flag: "--play --fresh" names a script called
    // "--fresh". At the end of the arguments it sets the error and returns null.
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
        } else if (a == "--trace") {
            if (auto* v = need(i, a)) o.traceFile = *v;
        } else if (a == "--trace-expect") {
            if (auto* v = need(i, a)) o.traceExpect = *v;
        } else if (a == "--data-dir") {
            if (auto* v = need(i, a)) {
                o.dataDir = *v;
                // An empty name would quietly fall back to the real per-user folder.
                if (v->empty()) o.error = "--data-dir needs a folder name";
            }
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
                // ParseCount lets 0 through, so it is refused separately.
                if (!ParseCount(*v, &o.screenshotFrame) || o.screenshotFrame < 1)
                    o.error = "--frames needs a whole number of frames, 1 or more (not \"" + *v + "\")";
            }
        } else if (a == "--size") {
            if (auto* v = need(i, a)) {
                // The first x splits the text. "1280x720x2" fails because the height would be
                // "720x2", and "x720" because the width is empty. The range is tested only once
                // both sides are numbers.
                const size_t x = v->find('x');
                if (x == std::string::npos || !ParseCount(std::string_view(*v).substr(0, x), &o.width) ||
                    !ParseCount(std::string_view(*v).substr(x + 1), &o.height))
                    o.error = "--size needs WIDTHxHEIGHT, for example 1280x720 (not \"" + *v + "\")";
                else if (o.width < kMinSide || o.height < kMinSide || o.width > kMaxSide || o.height > kMaxSide)
                    o.error = "--size " + *v + " is not a window size the game can draw: each side must be " +
                              std::to_string(kMinSide) + " to " + std::to_string(kMaxSide);
            }
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--test-rooms") {
            o.testRooms = true;
        } else if (a == "--levels") {
            if (auto* v = need(i, a)) {
                o.levelsDir = *v;
                if (v->empty()) o.error = "--levels needs a folder name";
            }
        } else if (a == "--map") {
            if (auto* v = need(i, a)) {
                o.mapScene = *v;
                // The second value is asked for only after the first was found. Each call moves
                // the index, so the scene must come before the file.
                if (auto* f = need(i, a)) o.mapFile = *f;
                if (o.error.empty() && (o.mapScene.empty() || o.mapFile.empty())) o.error = "--map needs a scene and a file";
            }
            // Replaces the general message from need with one that shows both values, whichever of
            // them was left out.
            if (o.error == "--map needs a value") o.error = "--map needs a scene and a file, for example --map 1Home home.png";
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            o.error = "unknown flag " + a;
        }
    }
    // Each check here runs only while there is no error, so an earlier message is never
    // overwritten.
    if (o.error.empty() && o.window && o.headless) o.error = "--window and --headless exclude each other";
    if (o.error.empty() && o.playFile.empty() && (!o.traceFile.empty() || !o.traceExpect.empty()))
        o.error = "--trace and --trace-expect need a --play script";
    // A play runs headless unless it is asked to show itself (--window, or a screenshot).
    if (o.error.empty() && !o.playFile.empty() && !o.headless && !o.window && o.screenshotFile.empty()) o.headless = true;
    return o;
}

// The defaults quoted here, such as 60 frames and 1280x720, are plain text and not taken from
// Options. A change to a flag or a default has to be made here as well.
std::string UsageText() {
    return "usage: nightlatch [flags]\n"
           "  (no flags)           open the game in a window at the main menu\n"
           "  --headless           run without a window (no display needed)\n"
           "  --play FILE          play a script headless and check what it expects (see plays/README.md)\n"
           "  --trace FILE         write the play's commit trace to FILE (every change to stored settings:\n"
           "                       frame time, scene, key, value)\n"
           "  --trace-expect FILE  fail the play unless its commit trace equals FILE\n"
           "  --window             play the --play script in the window (its screenshot lines write PNGs)\n"
           "  --data-dir DIR       keep stored settings in DIR (default: the per-user data folder)\n"
           "  --fresh              start as a fresh install (forget stored settings in the data folder,\n"
           "                       unless another copy of the game holds it)\n"
           "  --scene NAME         start at the scene NAME instead of \"0menu\"\n"
           "  --screenshot FILE    window mode: write a PNG of frame N (see --frames) and quit\n"
           "  --frames N           frame of the screenshot (default 60)\n"
           "  --size WxH           window size (default 1280x720)\n"
           "  --fullscreen         start fullscreen (Alt+Enter or F11 toggles)\n"
           "  --test-rooms         also offer the test rooms (not part of the game) to --scene and --play\n"
           "  --levels DIR         read level files from DIR/<chapter folder>/level.txt instead of the built-in\n"
           "                       copies (for example --levels game/chapters); F5 in the window reloads the scene\n"
           "  --map SCENE FILE     write a PNG of SCENE seen from above (floors, walls, doors, zones, spots, nav mesh)\n";
}

}  // namespace nl
