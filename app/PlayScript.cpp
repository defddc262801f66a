/*
 * Turns the text of a play script into checked commands and plays them on an engine. Parsing
 * checks the words of each command up front, so the code that runs a command converts them again
 * without handling bad numbers; a new verb thus needs a table entry, its checks and a branch that
 * runs it. A run boots an engine, carries out the commands in order until one fails, and then
 * writes and compares the commit trace. That trace is gathered by an observer on the engine's
 * settings, set again at each boot. A failure travels as a false result with its text in failure_,
 * which the run prints.
 */
#include "app/PlayScript.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/ui/HouseAdProvider.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/GameScenes.h"
#include "game/player/CharacterControl.h"

namespace nl {

namespace {

// Splits a line into words; "double quoted text" is one word (\" and \\ escape).
bool SplitWords(const std::string& line, std::vector<std::string>* out, std::string* error) {
    // Each round skips blanks and reads one word. Quotes count only at the start of a word: `a"b
    // c"` gives `a"b` and `c"`, while `"a"b` gives `a` and `b`.
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        // Only a # at the start of a word opens a comment; `a#b` stays one word.
        if (line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                // The size test keeps a backslash at the very end of the line from reading past
                // it; such a line then fails as unclosed. `\n` gives a line break, and a backslash
                // before another character gives that character.
                if (c == '\\' && i < line.size()) {
                    char n = line[i++];
                    w += n == 'n' ? '\n' : n;
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) {
                *error = "unclosed quote";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w += line[i++];
        }
        // A quoted "" is pushed as an empty word, so it counts as an argument.
        out->push_back(w);
    }
    return true;
}

// Puts single spaces between the words, so `start Main   Menu` and `start "Main Menu"` name the
// same scene. Wider gaps survive only inside quotes.
std::string Join(const std::vector<std::string>& v, size_t from) {
    std::string s;
    for (size_t i = from; i < v.size(); ++i) s += (i > from ? " " : "") + v[i];
    return s;
}

// The whole word must be a number: for "3s" stod stops after one character of two, and the word is
// refused. Text that is no number and values too large for a double throw and end as false; "inf"
// and "nan" do parse, so isfinite has to turn them away. *out may have been written even when the
// result is false.
bool ParseNumber(const std::string& s, double* out) {
    try {
        size_t used = 0;
        *out = std::stod(s, &used);
        return used == s.size() && std::isfinite(*out);
    } catch (...) {
        return false;
    }
}

// A number the runner keeps as a float: finite and within float range.
bool ParseFloat(const std::string& s, double* out) {
    // The range test comes before any cast, because converting a double beyond float's range is
    // undefined. "1e39" is a fine double but is refused here.
    return ParseNumber(s, out) && std::fabs(*out) <= double(std::numeric_limits<float>::max());
}

// The value of a number the parser has checked (a tiny one becomes 0, nothing throws).
float Float(const std::string& s) { return float(std::strtod(s.c_str(), nullptr)); }
double Double(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// "2.5" is refused because stoi uses only one of its three characters, and a value outside int
// throws and becomes false. Words that pass can go through std::stoi again later without a throw.
bool ParseInt(const std::string& s, int* out) {
    try {
        size_t used = 0;
        *out = std::stoi(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

// The argument counts leave out the verb itself, and both bounds are inclusive.
struct VerbSpec {
    const char* verb;
    size_t minArgs, maxArgs;
};
// A verb whose last argument is the rest of the line (a scene's name of several words).
constexpr size_t kRestOfLine = std::numeric_limits<size_t>::max();
// The largest script read: the longest play is a few dozen kilobytes.
constexpr std::uintmax_t kMaxScriptBytes = 4u << 20;
// The longest `wait` and `frames` a script may ask for: an hour of game time.
constexpr double kMaxWaitSeconds = 3600;
// 3600 s of 60 frames each: 216000 frames. The 60 has to match PlayDriver::kStep.
constexpr int kMaxFrames = int(kMaxWaitSeconds * 60);

// Only the number of arguments is checked against this table; what the words must look like is
// checked in Parse, and Execute picks its branch by the same names. A verb added here alone would
// parse and then fail with "cannot run this command".
constexpr VerbSpec kVerbs[] = {
    {"start", 1, kRestOfLine}, {"key", 2, 2},    {"keyf", 2, 2},    {"press", 1, 1},   {"wait", 1, 1},
    {"frames", 1, 1}, {"expect", 1, kRestOfLine}, {"restart", 0, 0}, {"timescale", 1, 1}, {"screenshot", 1, 1},
    {"walk", 1, 1},   {"walkto", 3, 3},  {"look", 2, 2},    {"hold", 1, 3},    {"release", 1, 1},
    {"aim", 1, 1},    {"advert", 1, 1},  {"drag", 3, 3},    {"waitfor", 2, 3},
};
// What `waitfor` can wait for, and how long it waits by default (seconds of game time).
const char* const kWaitForKinds[] = {"shown", "hidden", "interactable", "scene"};
// 1800 frames at 1/60 s.
constexpr double kWaitForDefaultSeconds = 30;

// Each kind needs its argument count checked in Parse, since Execute indexes the words without
// looking at how many there are.
const char* const kExpectKinds[] = {"scene", "text", "shown", "hidden", "interactable", "not-interactable",
                                    "key", "keyf", "nokey", "url", "quit", "timescale", "position", "yaw", "pitch", "ui"};

}  // namespace

// The error_code overloads keep the file tests from throwing. A path that does not exist passes
// all of them (file_size sets ec, which skips the size test) and is reported when the open fails.
bool PlayScript::LoadFile(const std::string& path, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        *error = "the play script " + path + " is a folder, not a file";
        return false;
    }
    // A pipe or a device would block the read (or never end): only plain files are read.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        *error = "the play script " + path + " is not a plain file";
        return false;
    }
    // The size first: a huge file is refused before anything of it is read.
    if (const std::uintmax_t bytes = std::filesystem::file_size(path, ec); !ec && bytes > kMaxScriptBytes) {
        *error = "the play script " + path + " holds " + std::to_string(bytes) + " bytes; a play script may hold at most " +
                 std::to_string(kMaxScriptBytes) + " bytes";
        return false;
    }
    // Binary mode leaves the \r of Windows line ends in the text; SplitWords skips it as a blank.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read play script " + path;
        return false;
    }
    std::stringstream ss;
    // An empty file sets the fail bit of ss, not of in, so it goes on to Parse and is reported
    // there as a script without commands.
    ss << in.rdbuf();
    if (in.bad()) {
        *error = "cannot read play script " + path;
        return false;
    }
    return Parse(ss.str(), path, error);
}

// Replaces whatever was parsed before and stops at the first bad line. The commands ahead of that
// line stay in commands_, so a script must not be run after a false result. After true there is at
// least one command, and the number words have passed their checks.
bool PlayScript::Parse(const std::string& text, const std::string& name, std::string* error) {
    commands_.clear();
    name_ = name;
    std::istringstream lines(text);
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        ++n;
        std::vector<std::string> words;
        std::string why;
        // Puts "name:line: " before the reason and returns false, so a check can report and leave
        // in one statement. It holds n by reference and so names the line being read.
        auto bad = [&](const std::string& w) {
            *error = name + ":" + std::to_string(n) + ": " + w;
            return false;
        };
        if (!SplitWords(line, &words, &why)) return bad(why);
        // Blank and comment lines give no command but still count in n, which keeps the line
        // numbers true to the file.
        if (words.empty()) continue;
        PlayCommand c;
        c.line = n;
        c.verb = words[0];
        c.args.assign(words.begin() + 1, words.end());
        const VerbSpec* shape = nullptr;
        for (auto& v : kVerbs)
            if (c.verb == v.verb) shape = &v;
        if (!shape) return bad("unknown command \"" + c.verb + "\"");
        if (c.args.size() < shape->minArgs || c.args.size() > shape->maxArgs)
            return bad("\"" + c.verb + "\" takes " + std::to_string(shape->minArgs) +
                       (shape->maxArgs == kRestOfLine ? " or more" : shape->maxArgs == shape->minArgs ? "" : "-" + std::to_string(shape->maxArgs)) +
                       " argument(s)");
        // Scratch for the checks below. The values are dropped: a command keeps its words, and
        // Execute converts them once more.
        double num = 0;
        int ival = 0;
        if (c.verb == "wait" && (!ParseNumber(c.args[0], &num) || num < 0))
            return bad("\"wait\" needs a number of seconds, not \"" + c.args[0] + "\"");
        // num still holds what the check above read from the same word.
        if (c.verb == "wait" && num > kMaxWaitSeconds)
            return bad("\"wait\" waits at most " + std::to_string(int(kMaxWaitSeconds)) + " seconds, not " + c.args[0]);
        if (c.verb == "waitfor") {
            if (std::find_if(std::begin(kWaitForKinds), std::end(kWaitForKinds),
                             [&](const char* k) { return c.args[0] == k; }) == std::end(kWaitForKinds))
                return bad("\"waitfor\" waits for shown, hidden, interactable or scene, not \"" + c.args[0] + "\"");
            // A scene's name of several words needs quotes here, unlike in `start`: in `waitfor
            // scene Main Menu` the word Menu is taken for the seconds and refused.
            if (c.args.size() > 2 && (!ParseNumber(c.args[2], &num) || num < 0 || num > kMaxWaitSeconds))
                return bad("\"waitfor\" needs at most " + std::to_string(int(kMaxWaitSeconds)) +
                           " seconds to wait, not \"" + c.args[2] + "\"");
        }
        // Filled only to test the word; Execute parses it again into the provider's own script and
        // relies on this check.
        HouseAdProvider::Script adScript;
        if (c.verb == "advert" && !HouseAdProvider::ParseScript(c.args[0], &adScript))
            return bad("\"advert\" takes watch, skippable, no-fill or offline, not \"" + c.args[0] + "\"");
        if (c.verb == "timescale" && (!ParseNumber(c.args[0], &num) || num < 0))
            return bad("\"timescale\" needs a number, 0 or more, not \"" + c.args[0] + "\"");
        if (c.verb == "frames" && (!ParseInt(c.args[0], &ival) || ival < 0 || ival > kMaxFrames))
            return bad("\"frames\" needs a count from 0 to " + std::to_string(kMaxFrames) + ", not \"" + c.args[0] + "\"");
        if (c.verb == "key" && !ParseInt(c.args[1], &ival)) return bad("\"key\" needs an integer value");
        if (c.verb == "keyf" && !ParseFloat(c.args[1], &num))
            return bad("\"keyf\" needs a number within float range, not \"" + c.args[1] + "\"");
        if (c.verb == "walkto" || c.verb == "look" || c.verb == "drag" || (c.verb == "hold" && c.args.size() > 1)) {
            // The table lets one to three words through, but two would be an X without its Y.
            if (c.verb == "hold" && c.args.size() != 3) return bad("\"hold\" takes an object and, optionally, X and Y");
            // `hold` and `drag` name an object first, so their numbers start at index 1; those of
            // `walkto` and `look` start at 0.
            for (size_t i = c.verb == "hold" || c.verb == "drag" ? 1 : 0; i < c.args.size(); ++i)
                if (!ParseFloat(c.args[i], &num))
                    return bad("\"" + c.verb + "\" needs numbers within float range, not \"" + c.args[i] + "\"");
        }
        if (c.verb == "expect") {
            bool known = false;
            for (auto* k : kExpectKinds) known |= c.args[0] == k;
            if (!known) return bad("unknown check \"expect " + c.args[0] + "\"");
            // The counts below include the kind itself: `expect key Coins 5` has three words.
            const std::string& k = c.args[0];
            if (k == "scene" && c.args.size() < 2) return bad("\"expect scene\" takes a scene's name");
            if (k == "quit" && c.args.size() != 1) return bad("\"expect quit\" takes nothing more");
            if ((k == "text" || k == "key" || k == "keyf") && c.args.size() != 3)
                return bad("\"expect " + k + "\" takes a name and a value");
            if ((k == "shown" || k == "hidden" || k == "interactable" || k == "not-interactable" || k == "nokey" ||
                 k == "url" || k == "timescale") && c.args.size() != 2)
                return bad("\"expect " + k + "\" takes one name");
            if (k == "key" && !ParseInt(c.args[2], &ival)) return bad("\"expect key\" needs an integer value");
            if ((k == "keyf" && !ParseFloat(c.args[2], &num)) || (k == "timescale" && !ParseNumber(c.args[1], &num)))
                return bad("\"expect " + k + "\" needs a number" + (k == "keyf" ? " within float range" : ""));
            if (k == "ui") {
                static const char* const props[] = {"x", "y", "w", "h", "font", "alpha", "plate"};
                // `expect ui Title font 24 0.1` has five words, of which the last, the tolerance,
                // may be left out.
                if (c.args.size() < 4 || c.args.size() > 5)
                    return bad("\"expect ui\" takes an object, a property, a value and, optionally, a tolerance");
                if (std::find_if(std::begin(props), std::end(props), [&](const char* p) { return c.args[2] == p; }) ==
                    std::end(props))
                    return bad("\"expect ui\" knows x, y, w, h, font, alpha and plate, not \"" + c.args[2] + "\"");
                for (size_t i = 3; i < c.args.size(); ++i)
                    if (!ParseFloat(c.args[i], &num))
                        return bad("\"expect ui\" needs numbers within float range, not \"" + c.args[i] + "\"");
            }
            if (k == "position" || k == "yaw" || k == "pitch") {
                const bool angle = k != "position";
                // With the kind counted, `yaw 90` is two words, and `position` has four, or five
                // with a tolerance.
                const size_t lo = angle ? 2 : 4, hi = angle ? 2 : 5;
                if (c.args.size() < lo || c.args.size() > hi)
                    return bad(angle ? "\"expect " + k + "\" takes degrees" : "\"expect position\" takes X Y Z and, optionally, a tolerance");
                for (size_t i = 1; i < c.args.size(); ++i)
                    if (!ParseFloat(c.args[i], &num))
                        return bad("\"expect " + k + "\" needs numbers within float range, not \"" + c.args[i] + "\"");
            }
        }
        commands_.push_back(std::move(c));
    }
    // A script of nothing but blanks and comments is an error, so an emptied file can't count as a
    // passed play.
    if (commands_.empty()) {
        *error = name + ": the play script has no commands";
        return false;
    }
    return true;
}

// The flag lets one pointer type hold both an engine of our own and the window's, which must
// survive when the pointer is reset.
void PlayRunner::EngineDeleter::operator()(Engine* e) const {
    if (owned) delete e;
}

PlayRunner::PlayRunner(const Options& o) : options_(o) {}
// The engine is shut down while its platform still exists. The members then go in reverse order of
// declaration: driver_, engine_, platform_; keep that order, since each is built on the one after
// it. After a finished Run this is another Shutdown of the same engine, so Shutdown has to accept
// being called twice.
PlayRunner::~PlayRunner() {
    if (engine_ && !attached_) engine_->Shutdown();
}

// Has to come before Run, because Boot looks at attached_ to decide whether to build an engine.
// Engine and platform are only borrowed and must outlive the play. The frame given here replaces
// one set with SetFrame.
void PlayRunner::Attach(Engine& engine, Platform& platform, std::function<void()> frame,
                        std::function<bool(const std::string&, std::string*)> screenshot) {
    engine_ = std::unique_ptr<Engine, EngineDeleter>(&engine, EngineDeleter{false});
    host_ = &platform;
    attached_ = true;
    frame_ = std::move(frame);
    screenshot_ = std::move(screenshot);
}

// Called at the start of a run and by `restart`. The old engine is shut down and deleted before
// platform_ is replaced, because it was built on that platform. Until the last line makes a new
// one, driver_ still refers to the deleted engine, so nothing in between may use it.
void PlayRunner::Boot() {
    if (attached_) {  // the window set its engine up
        driver_ = std::make_unique<PlayDriver>(*engine_, frame_);
        Observe();
        return;
    }
    if (engine_) {
        engine_->Shutdown();
        // Added only after Shutdown: the observer sums framesBefore_ and the engine's own count,
        // so a change stored while shutting down would otherwise have its frames counted twice. If
        // the first engine ran 120 frames, a change 30 frames into the next one is stamped 2.500.
        framesBefore_ += engine_->time.frameCount;
    }
    engine_.reset();
    platform_ = std::make_unique<HeadlessPlatform>();
    host_ = platform_.get();
    engine_ = std::unique_ptr<Engine, EngineDeleter>(new Engine(*platform_), EngineDeleter{true});
    // Made after the engine because it takes a reference to it. The `advert` command finds it
    // again through host_.
    platform_->rewardedAds = std::make_unique<HouseAdProvider>(*engine_);
    std::string dir = options_.dataDir.empty() ? platform_->DefaultDataDir() : options_.dataDir;
    if (options_.fresh)
        engine_->settings.OpenFresh(dir);
    else
        engine_->settings.Open(dir);
    options_.fresh = false;  // a restart keeps what the first run stored
    Observe();
    RegisterGameScenes(engine_->scenes);
    if (extraScenes) extraScenes(engine_->scenes);
    // The driver gets its own copy of frame_, so a SetFrame made later takes effect only at the
    // next boot.
    driver_ = std::make_unique<PlayDriver>(*engine_, frame_);
}

void PlayRunner::Frames(long n) { driver_->Frames(n); }

void PlayRunner::Observe() {
    Engine* e = engine_.get();
    // The callback keeps `this` and the bare engine pointer, so it must be removed before either
    // goes away; Run does so at its end.
    e->settings.SetObserver([this, e](std::string_view key, std::string_view value) {
        if (scripted_) return;
        char when[32];
        // Fixed to three decimals because traces are compared as text: frame 90 becomes "1.500".
        std::snprintf(when, sizeof when, "%.3f", double(framesBefore_ + e->time.frameCount) * PlayDriver::kStep);
        const Scene* s = e->scene();
        trace_.push_back(std::string(when) + "\t" + (s ? s->name() : std::string("-")) + "\t" + std::string(key) +
                         "\t" + std::string(value));
    });
}

namespace {

// Skips empty lines and those starting with #, which drops the header FinishTrace writes. Lines
// are added to what the vector already holds.
bool ReadLines(const std::string& file, std::vector<std::string>* lines) {
    std::ifstream in(file);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') lines->push_back(line);
    // The loop also ends with the fail bit at a normal end of file, so only the bad bit tells a
    // read error.
    return !in.bad();
}

}  // namespace

// The trace is written for a failed play too, but compared only after a passed one: a play cut
// short would differ anyway.
bool PlayRunner::FinishTrace(bool passed) {
    const std::string header = "# commit trace of " + scriptName_ + ": game time (s)\tscene\tkey\tvalue";
    if (!options_.traceFile.empty()) {
        std::ofstream out(options_.traceFile, std::ios::trunc);
        out << header << "\n";
        for (const std::string& l : trace_) out << l << "\n";
        // Closing flushes the buffer, so a write that fails only then, as on a full disk, still
        // shows in the test below.
        out.close();
        if (!out) {
            failure_ = "can't write the commit trace to " + options_.traceFile;
            return false;
        }
    }
    if (options_.traceExpect.empty() || !passed) return true;
    std::vector<std::string> want;
    if (!ReadLines(options_.traceExpect, &want)) {
        failure_ = "can't read the expected commit trace " + options_.traceExpect;
        return false;
    }
    if (want == trace_) return true;
    // Counts the lines that agree from the start. With three lines expected and only the first two
    // made, i is 2, and the message says change 3 of 3 and "the end of the trace" for the play.
    size_t i = 0;
    while (i < want.size() && i < trace_.size() && want[i] == trace_[i]) ++i;
    auto show = [](const std::vector<std::string>& v, size_t i) {
        return i < v.size() ? "\"" + v[i] + "\"" : std::string("the end of the trace");
    };
    failure_ = "the commit trace differs from " + options_.traceExpect + " at change " + std::to_string(i + 1) +
               " of " + std::to_string(want.size()) + ": expected " + show(want, i) + ", the play made " +
               show(trace_, i) + " (" + std::to_string(trace_.size()) +
               " changes in all). If the game's behaviour changed on purpose, record the traces again: "
               "scripts/record-traces.sh";
    return false;
}

// Bridges the driver's convention, where an empty string means done, to the true and false of
// Execute.
bool PlayRunner::Done(const PlayCommand& c, const std::string& why) { return why.empty() ? true : Fail(c, why); }

// Rebuilds the command for the message, with quotes put back around words that are empty or hold a
// space. The result is always false, so callers can return it directly.
bool PlayRunner::Fail(const PlayCommand& c, const std::string& why) {
    std::string text = c.verb;
    for (auto& a : c.args) text += " " + (a.find(' ') != std::string::npos || a.empty() ? "\"" + a + "\"" : a);
    failure_ = scriptName_ + ":" + std::to_string(c.line) + ": " + text + ": " + why;
    return false;
}

namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// snprintf cuts text beyond 31 characters instead of overrunning the buffer.
std::string Fixed2(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

// Expects a command that passed Parse: words are indexed and converted here without checks of
// their own. s is the scene as the command begins; only the checks use it, and they run no frames
// that could replace it.
bool PlayRunner::Execute(const PlayCommand& c) {
    Scene* s = engine_->scene();
    const auto& a = c.args;
    if (c.verb == "key" || c.verb == "keyf") {
        // Keeps the script's own preset out of the trace. This works only while the settings call
        // the observer from inside the setter, before the flag drops again.
        scripted_ = true;
        if (c.verb == "key")
            engine_->settings.SetInt(a[0], std::stoi(a[1]));
        else
            engine_->settings.SetFloat(a[0], Float(a[1]));
        scripted_ = false;
        return true;
    }
    if (c.verb == "start") {
        std::string name = Join(a, 0);
        int i = engine_->scenes.BuildIndexOf(name);
        if (i < 0) return Fail(c, "no scene named " + Quote(name));
        engine_->settings.Flush();
        engine_->scenes.LoadNow(i);
        return true;
    }
    if (c.verb == "restart") {
        if (attached_) return Fail(c, "a restart needs --headless (the window owns its engine)");
        // Boot deletes the engine that s belongs to, so nothing here may touch s afterwards.
        Boot();
        return true;
    }
    if (c.verb == "screenshot") {
        // Skipping counts as success, so a script with screenshots also plays without a window.
        if (!screenshot_) {
            LogInfo(scriptName_ + ":" + std::to_string(c.line) + ": screenshot skipped (no window)");
            return true;
        }
        std::string error;
        return screenshot_(a[0], &error) ? true : Fail(c, "can't write it: " + error);
    }
    if (c.verb == "wait") {
        // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s (0.6 of a frame) gives one,
        // and 0.005 s gives none.
        Frames(std::lround(Double(a[0]) / PlayDriver::kStep));
        return true;
    }
    if (c.verb == "waitfor") return WaitFor(c);
    if (c.verb == "frames") {
        Frames(std::stol(a[0]));
        return true;
    }
    if (c.verb == "advert") {
        // The cast gives null both for another kind of provider and for none at all.
        auto* house = dynamic_cast<HouseAdProvider*>(host_->rewardedAds.get());
        if (!house) return Fail(c, "this platform serves no house adverts");
        HouseAdProvider::ParseScript(a[0], &house->script);
        return true;
    }
    if (c.verb == "timescale") {
        // Belongs to the current engine: after a `restart` the new engine has its own time, and a
        // script must set the scale again.
        engine_->time.timeScale = Double(a[0]);
        return true;
    }
    if (c.verb == "press") return Done(c, driver_->Press(a[0]));
    if (c.verb == "look") return Done(c, driver_->Look(Float(a[0]), Float(a[1])));
    if (c.verb == "aim") return Done(c, driver_->Aim(a[0]));
    if (c.verb == "walk") return Done(c, driver_->Walk(a[0]));
    if (c.verb == "walkto") return Done(c, driver_->WalkTo(glm::vec3(Float(a[0]), Float(a[1]), Float(a[2]))));
    if (c.verb == "hold")
        return Done(c, driver_->Hold(a[0], a.size() == 3 ? glm::vec2(Float(a[1]), Float(a[2])) : glm::vec2(0.0f)));
    if (c.verb == "release") return Done(c, driver_->Release(a[0]));
    if (c.verb == "drag") return Done(c, driver_->Drag(a[0], glm::vec2(Float(a[1]), Float(a[2]))));
    if (c.verb == "expect") {
        const std::string& k = a[0];
        if (k == "scene") {
            std::string want = Join(a, 1);
            std::string have = s ? s->name() : "(none)";
            // Tells a scene that failed to build apart from one that was never started.
            if (!s && !engine_->scenes.buildFailure().empty())
                return Fail(c, "no scene is loaded: building it failed: " + engine_->scenes.buildFailure());
            // The added words also make the comparison fail, so a pending load fails the check
            // even when the current scene has the wanted name.
            if (engine_->scenes.loadPending()) have += " (a load is still pending)";
            return have == want ? true : Fail(c, "the loaded scene is " + Quote(have));
        }
        if (k == "key" || k == "keyf" || k == "nokey") {
            auto& st = engine_->settings;
            if (k == "nokey") return !st.HasKey(a[1]) ? true : Fail(c, "the key is stored");
            if (!st.HasKey(a[1])) return Fail(c, "no key " + Quote(a[1]) + " is stored");
            if (k == "key") {
                // INT32_MIN is the fallback for a key that holds no int, but it could also be a
                // stored value. The second read settles it: NaN is unequal to itself, so the
                // comparison is true only if the key does hold a float.
                int want = std::stoi(a[2]), have = st.GetInt(a[1], INT32_MIN);
                if (have == INT32_MIN && st.GetFloat(a[1], NAN) == st.GetFloat(a[1], NAN))
                    return Fail(c, "the key holds a float");
                return have == want ? true : Fail(c, "stored value is " + std::to_string(have));
            }
            // The key is known to exist here, so getting the NaN fallback back means it is not a
            // float.
            float want = Float(a[2]), have = st.GetFloat(a[1], NAN);
            if (std::isnan(have)) return Fail(c, "the key holds an int");
            // The tolerance grows with the wanted value: 0.0001 up to 1, and 0.025 for 250.
            return std::fabs(have - want) <= 1e-4f * std::max(1.0f, std::fabs(want)) ? true
                                                                                    : Fail(c, "stored value is " + std::to_string(have));
        }
        if (k == "url") {
            auto* headless = dynamic_cast<HeadlessPlatform*>(host_);
            if (!headless) return Fail(c, "opened web addresses are only known headless");
            // One match anywhere in the list is enough; the message shows the latest address. A
            // restart makes a new platform and with it a new list.
            for (auto& u : headless->openedUrls)
                if (u == a[1]) return true;
            return Fail(c, headless->openedUrls.empty() ? "no web address was opened"
                                                        : "opened " + Quote(headless->openedUrls.back()));
        }
        if (k == "quit") return host_->quitRequested() ? true : Fail(c, "the game did not quit");
        if (k == "timescale") {
            double want = Double(a[1]);
            return std::fabs(engine_->time.timeScale - want) < 1e-9 ? true
                                                                  : Fail(c, "time scale is " + std::to_string(engine_->time.timeScale));
        }
        if (k == "position" || k == "yaw" || k == "pitch") {
            CharacterControl* cc = driver_->Player();
            if (!cc) return Fail(c, "there is no player in scene " + Quote(s ? s->name() : "(none)"));
            const Transform& body = cc->gameObject->transform;
            if (k == "yaw") {
                float have = YawOf(body);
                // The difference is wrapped, not the angles: 179.9 against -179.9 differs by
                // 359.8, which wraps to -0.2 and passes.
                return std::fabs(WrapDegrees(have - Float(a[1]))) <= 0.5f ? true : Fail(c, "the player faces yaw " + Fixed2(have));
            }
            if (k == "pitch") {
                const float have = -cc->rotationX;  // degrees above the horizon
                return std::fabs(have - Float(a[1])) <= 0.5f ? true : Fail(c, "the view is at pitch " + Fixed2(have));
            }
            glm::vec3 want(Float(a[1]), Float(a[2]), Float(a[3])), have = body.position();
            // A straight distance, so a difference in height counts as well.
            float tolerance = a.size() > 4 ? Float(a[4]) : 0.05f;
            return glm::distance(have, want) <= tolerance ? true
                                                          : Fail(c, "the player stands at (" + Fixed2(have.x) + ", " +
                                                                        Fixed2(have.y) + ", " + Fixed2(have.z) + ")");
        }
        // The kinds left all name an object in a[1]. It has to exist even for `hidden`: a missing
        // object fails that check.
        if (!s) return Fail(c, "no scene is loaded");
        GameObject* g = driver_->Find(a[1]);
        if (!g) return Fail(c, "no object named " + Quote(a[1]) + " in scene " + Quote(s->name()));
        if (k == "shown") return g->activeInHierarchy() ? true : Fail(c, "it is hidden");
        if (k == "hidden") return !g->activeInHierarchy() ? true : Fail(c, "it is shown");
        if (k == "interactable" || k == "not-interactable") {
            auto* b = g->GetComponent<Button>();
            if (!b) return Fail(c, Quote(a[1]) + " is not a button");
            bool want = k == "interactable";
            // Looks at the button's flag alone, so a hidden button can pass, whereas `waitfor
            // interactable` also wants it shown.
            return b->interactable == want ? true : Fail(c, want ? "it is not interactable" : "it is interactable");
        }
        if (k == "text") {
            auto* t = g->GetComponent<Text>();
            if (!t) t = g->GetComponentInChildren<Text>();
            if (!t) return Fail(c, Quote(a[1]) + " has no label");
            return t->text == a[2] ? true : Fail(c, "the label shows " + Quote(t->text));
        }
        if (k == "ui") {
            const std::string& prop = a[2];
            const float want = Float(a[3]);
            // Half a unit suits sizes and places, but `alpha 1` would then accept 0.6; checks of
            // alpha or plate need a tolerance of their own.
            const float tolerance = a.size() > 4 ? Float(a[4]) : 0.5f;
            float have = 0.0f;
            if (prop == "font" || prop == "plate") {
                auto* t = g->GetComponent<Text>();
                if (!t) t = g->GetComponentInChildren<Text>();
                if (!t) return Fail(c, Quote(a[1]) + " has no label");
                have = prop == "font" ? t->fontSize : t->backdrop.a;
            } else if (prop == "alpha") {
                auto* pic = g->GetComponent<Graphic>();
                if (!pic) return Fail(c, Quote(a[1]) + " has no picture or label");
                have = pic->color.a;
            } else {
                auto* rt = g->GetComponent<RectTransform>();
                if (!rt) return Fail(c, Quote(a[1]) + " is not a screen element");
                const Rect r = rt->CanvasRect();
                // x and y are the centre of the rectangle, not a corner. The last case is h, as
                // Parse lets no other property through.
                have = prop == "x" ? r.center().x : prop == "y" ? r.center().y : prop == "w" ? r.size().x : r.size().y;
            }
            return std::fabs(have - want) <= tolerance ? true : Fail(c, "its " + prop + " is " + Fixed2(have));
        }
    }
    return Fail(c, "cannot run this command");
}

bool PlayRunner::WaitFor(const PlayCommand& c) {
    const std::string& kind = c.args[0];
    const std::string& name = c.args[1];
    // Looks the name up anew each time, since the frames between two tests may replace the scene
    // or its objects.
    auto holds = [&] {
        if (kind == "scene") {
            const Scene* s = engine_->scene();
            return s && s->name() == name && !engine_->scenes.loadPending();
        }
        if (kind == "hidden") return !driver_->Shown(name);
        if (!driver_->Shown(name)) return false;
        if (kind == "shown") return true;
        const GameObject* g = driver_->Find(name);
        const Button* b = g ? g->GetComponent<Button>() : nullptr;
        return b && b->interactable;
    };
    const double most = c.args.size() > 2 ? Double(c.args[2]) : kWaitForDefaultSeconds;
    const long frames = std::lround(most / PlayDriver::kStep);
    // Tests before each frame, so a condition that already holds costs no game time. With 0
    // seconds no frame runs and the state is judged as it is.
    for (long i = 0; i < frames && !holds(); ++i) Frames(1);
    // Needed after the loop, which can end on its count without having tested the state left by
    // the last frame.
    if (holds()) return true;
    if (kind == "scene") {
        const Scene* s = engine_->scene();
        return Fail(c, "after " + Fixed2(most) + " s the loaded scene is " + Quote(s ? s->name() : "(none)"));
    }
    return Fail(c, Quote(name) + " is not " + kind + " after " + Fixed2(most) + " s");
}

// Clears what an earlier run left, then boots, since Execute needs both engine_ and driver_.
// Returns the exit code: 1 if a command fails or the trace can't be written or differs, else 0.
int PlayRunner::Run(const PlayScript& script) {
    scriptName_ = script.name();
    failure_.clear();
    trace_.clear();
    framesBefore_ = 0;
    Boot();
    int checks = 0;
    bool passed = true;
    for (const PlayCommand& c : script.commands()) {
        bool ok = Execute(c);
        // Called for a failed command too, before the loop stops.
        if (afterCommand) afterCommand(c);
        if (!ok) {
            passed = false;
            break;
        }
        // Only `expect` counts as a check; a `waitfor` can fail the play but is not in the number
        // printed.
        if (c.verb == "expect") ++checks;
    }
    // What the game stores as it shuts down is part of the trace.
    if (!attached_) engine_->Shutdown();
    // Removed only after the shutdown, whose changes belong in the trace. It can't stay longer,
    // because a window's engine may outlive this runner and the callback points to it.
    engine_->settings.SetObserver(nullptr);
    if (!passed) {
        // Printed before FinishTrace, which may put its own reason into failure_. Its result can
        // be ignored, as the play has failed already.
        std::fprintf(stderr, "play failed: %s\n", failure_.c_str());
        FinishTrace(false);
        return 1;
    }
    if (!FinishTrace(true)) {
        std::fprintf(stderr, "play failed: %s\n", failure_.c_str());
        return 1;
    }
    std::printf("play %s: %d checks passed\n", scriptName_.c_str(), checks);
    return 0;
}

}  // namespace nl
