#include "app/PlayScript.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsCollider.h"
#include "game/GameScenes.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField2.h"
#include "game/player/JoyStick.h"

namespace nl {

namespace {

constexpr double kStep = 1.0 / 60.0;

// Splits a line into words; "double quoted text" is one word (\" and \\ escape).
bool SplitWords(const std::string& line, std::vector<std::string>* out, std::string* error) {
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= line.size()) break;
        if (line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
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
        out->push_back(w);
    }
    return true;
}

std::string Join(const std::vector<std::string>& v, size_t from) {
    std::string s;
    for (size_t i = from; i < v.size(); ++i) s += (i > from ? " " : "") + v[i];
    return s;
}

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
    return ParseNumber(s, out) && std::fabs(*out) <= double(std::numeric_limits<float>::max());
}

// The value of a number the parser has checked (a tiny one becomes 0, nothing throws).
float Float(const std::string& s) { return float(std::strtod(s.c_str(), nullptr)); }
double Double(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

bool ParseInt(const std::string& s, int* out) {
    try {
        size_t used = 0;
        *out = std::stoi(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

struct VerbSpec {
    const char* verb;
    size_t minArgs, maxArgs;  // maxArgs 99: the rest of the line
};
// The longest `wait` and `frames` a script may ask for: an hour of game time.
constexpr double kMaxWaitSeconds = 3600;
constexpr int kMaxFrames = int(kMaxWaitSeconds * 60);

constexpr VerbSpec kVerbs[] = {
    {"start", 1, 99}, {"key", 2, 2},    {"keyf", 2, 2},    {"press", 1, 1},   {"wait", 1, 1},
    {"frames", 1, 1}, {"expect", 2, 99}, {"restart", 0, 0}, {"timescale", 1, 1}, {"screenshot", 1, 1},
    {"walk", 1, 1},   {"walkto", 3, 3},  {"look", 2, 2},    {"hold", 1, 3},    {"release", 1, 1},
};

const char* const kExpectKinds[] = {"scene", "text", "shown", "hidden", "interactable", "not-interactable",
                                    "key", "keyf", "nokey", "url", "quit", "timescale", "position", "yaw"};

}  // namespace

bool PlayScript::LoadFile(const std::string& path, std::string* error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        *error = "the play script " + path + " is a folder, not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read play script " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        *error = "cannot read play script " + path;
        return false;
    }
    return Parse(ss.str(), path, error);
}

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
        auto bad = [&](const std::string& w) {
            *error = name + ":" + std::to_string(n) + ": " + w;
            return false;
        };
        if (!SplitWords(line, &words, &why)) return bad(why);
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
                       (shape->maxArgs == 99 ? " or more" : shape->maxArgs == shape->minArgs ? "" : "-" + std::to_string(shape->maxArgs)) +
                       " argument(s)");
        double num = 0;
        int ival = 0;
        if (c.verb == "wait" && (!ParseNumber(c.args[0], &num) || num < 0))
            return bad("\"wait\" needs a number of seconds, not \"" + c.args[0] + "\"");
        if (c.verb == "wait" && num > kMaxWaitSeconds)
            return bad("\"wait\" waits at most " + std::to_string(int(kMaxWaitSeconds)) + " seconds, not " + c.args[0]);
        if (c.verb == "timescale" && (!ParseNumber(c.args[0], &num) || num < 0))
            return bad("\"timescale\" needs a number, 0 or more, not \"" + c.args[0] + "\"");
        if (c.verb == "frames" && (!ParseInt(c.args[0], &ival) || ival < 0 || ival > kMaxFrames))
            return bad("\"frames\" needs a count from 0 to " + std::to_string(kMaxFrames) + ", not \"" + c.args[0] + "\"");
        if (c.verb == "key" && !ParseInt(c.args[1], &ival)) return bad("\"key\" needs an integer value");
        if (c.verb == "keyf" && !ParseFloat(c.args[1], &num))
            return bad("\"keyf\" needs a number within float range, not \"" + c.args[1] + "\"");
        if (c.verb == "walkto" || c.verb == "look" || (c.verb == "hold" && c.args.size() > 1)) {
            if (c.verb == "hold" && c.args.size() != 3) return bad("\"hold\" takes an object and, optionally, X and Y");
            for (size_t i = c.verb == "hold" ? 1 : 0; i < c.args.size(); ++i)
                if (!ParseFloat(c.args[i], &num))
                    return bad("\"" + c.verb + "\" needs numbers within float range, not \"" + c.args[i] + "\"");
        }
        if (c.verb == "expect") {
            bool known = false;
            for (auto* k : kExpectKinds) known |= c.args[0] == k;
            if (!known) return bad("unknown check \"expect " + c.args[0] + "\"");
            const std::string& k = c.args[0];
            if ((k == "text" || k == "key" || k == "keyf") && c.args.size() != 3)
                return bad("\"expect " + k + "\" takes a name and a value");
            if ((k == "shown" || k == "hidden" || k == "interactable" || k == "not-interactable" || k == "nokey" ||
                 k == "url" || k == "timescale") && c.args.size() != 2)
                return bad("\"expect " + k + "\" takes one name");
            if (k == "key" && !ParseInt(c.args[2], &ival)) return bad("\"expect key\" needs an integer value");
            if ((k == "keyf" && !ParseFloat(c.args[2], &num)) || (k == "timescale" && !ParseNumber(c.args[1], &num)))
                return bad("\"expect " + k + "\" needs a number" + (k == "keyf" ? " within float range" : ""));
            if (k == "position" || k == "yaw") {
                const size_t lo = k == "yaw" ? 2 : 4, hi = k == "yaw" ? 2 : 5;
                if (c.args.size() < lo || c.args.size() > hi)
                    return bad(k == "yaw" ? "\"expect yaw\" takes degrees" : "\"expect position\" takes X Y Z and, optionally, a tolerance");
                for (size_t i = 1; i < c.args.size(); ++i)
                    if (!ParseNumber(c.args[i], &num)) return bad("\"expect " + k + "\" needs numbers, not \"" + c.args[i] + "\"");
            }
        }
        commands_.push_back(std::move(c));
    }
    if (commands_.empty()) {
        *error = name + ": the play script has no commands";
        return false;
    }
    return true;
}

void PlayRunner::EngineDeleter::operator()(Engine* e) const {
    if (owned) delete e;
}

PlayRunner::PlayRunner(const Options& o) : options_(o) {}
PlayRunner::~PlayRunner() {
    if (engine_ && !attached_) engine_->Shutdown();
}

void PlayRunner::Attach(Engine& engine, Platform& platform, std::function<void()> frame,
                        std::function<bool(const std::string&, std::string*)> screenshot) {
    engine_ = std::unique_ptr<Engine, EngineDeleter>(&engine, EngineDeleter{false});
    host_ = &platform;
    attached_ = true;
    frame_ = std::move(frame);
    screenshot_ = std::move(screenshot);
}

void PlayRunner::Boot() {
    held_.clear();
    if (attached_) return;  // the window set its engine up
    if (engine_) engine_->Shutdown();
    engine_.reset();
    platform_ = std::make_unique<HeadlessPlatform>();
    host_ = platform_.get();
    engine_ = std::unique_ptr<Engine, EngineDeleter>(new Engine(*platform_), EngineDeleter{true});
    std::string dir = options_.dataDir.empty() ? platform_->DefaultDataDir() : options_.dataDir;
    if (options_.fresh)
        engine_->settings.OpenFresh(dir);
    else
        engine_->settings.Open(dir);
    options_.fresh = false;  // a restart keeps what the first run stored
    RegisterGameScenes(engine_->scenes);
    if (extraScenes) extraScenes(engine_->scenes);
}

void PlayRunner::Frames(long n) {
    for (long i = 0; i < n && !host_->quitRequested(); ++i) {
        if (frame_)
            frame_();
        else
            engine_->Frame(kStep);
    }
}

bool PlayRunner::Fail(const PlayCommand& c, const std::string& why) {
    std::string text = c.verb;
    for (auto& a : c.args) text += " " + (a.find(' ') != std::string::npos || a.empty() ? "\"" + a + "\"" : a);
    failure_ = scriptName_ + ":" + std::to_string(c.line) + ": " + text + ": " + why;
    return false;
}

namespace {

// The object a player would mean by a name: the first shown one, else the first.
GameObject* Lookup(Scene* s, const std::string& name) {
    if (!s) return nullptr;
    if (name.find('/') != std::string::npos) return s->Find(name);
    GameObject* first = nullptr;
    for (GameObject* g : s->FindAll(name)) {
        if (g->activeInHierarchy()) return g;
        if (!first) first = g;
    }
    return first;
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

template <class T>
T* FirstShown(Scene* s) {
    if (!s) return nullptr;
    for (GameObject* o : s->Objects())
        if (o->activeInHierarchy())
            if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

// Heading of the body in degrees: 0 along +z, 90 along +x.
float YawOf(const Transform& t) {
    glm::vec3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

float WrapDegrees(float d) {
    d = std::fmod(d + 180.0f, 360.0f);
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}

std::string Number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// A value that may be tiny or huge, in its shortest form.
std::string Value(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Fingers of the script: 0 taps, 1.. hold, 9 turns the view, 8 walks.
constexpr int kLookFinger = 9;
constexpr int kWalkFinger = 8;

}  // namespace

bool PlayRunner::Execute(const PlayCommand& c) {
    Scene* s = engine_->scene();
    const auto& a = c.args;
    if (c.verb == "key") {
        engine_->settings.SetInt(a[0], std::stoi(a[1]));
        return true;
    }
    if (c.verb == "keyf") {
        engine_->settings.SetFloat(a[0], Float(a[1]));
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
        Boot();
        return true;
    }
    if (c.verb == "screenshot") {
        if (!screenshot_) {
            LogInfo(scriptName_ + ":" + std::to_string(c.line) + ": screenshot skipped (no window)");
            return true;
        }
        std::string error;
        return screenshot_(a[0], &error) ? true : Fail(c, "can't write it: " + error);
    }
    if (c.verb == "wait") {
        Frames(std::lround(Double(a[0]) / kStep));
        return true;
    }
    if (c.verb == "frames") {
        Frames(std::stol(a[0]));
        return true;
    }
    if (c.verb == "timescale") {
        engine_->time.timeScale = Double(a[0]);
        return true;
    }
    if (c.verb == "press") {
        if (!s) return Fail(c, "no scene is loaded");
        GameObject* g = Lookup(s, a[0]);
        if (!g) return Fail(c, "no object named " + Quote(a[0]) + " in scene " + Quote(s->name()));
        auto* b = g->GetComponent<Button>();
        if (!b) return Fail(c, Quote(a[0]) + " is not a button");
        if (!g->activeInHierarchy()) return Fail(c, Quote(a[0]) + " is not shown");
        if (!b->interactable) return Fail(c, Quote(a[0]) + " is not interactable");
        auto& ui = s->System<UISystem>();
        glm::vec2 at = ui.ScreenCenterOf(*g);
        GameObject* top = ui.PressTargetAt(at);
        if (top != g) {
            GameObject* hit = ui.HitTest(at);
            return Fail(c, Quote(a[0]) + " is covered by " + (hit ? Quote(hit->name) : std::string("nothing that takes a tap")));
        }
        long before = ui.clicks;
        engine_->input.pointerEvents.push_back({0, PointerPhase::Down, at});
        Frames(1);
        if (engine_->scene() != s) return true;
        engine_->input.pointerEvents.push_back({0, PointerPhase::Up, at});
        Frames(1);
        if (engine_->scene() == s && ui.clicks == before) return Fail(c, "the tap on " + Quote(a[0]) + " did not click it");
        return true;
    }
    if (c.verb == "look") return Look(c, Float(a[0]), Float(a[1]));
    if (c.verb == "walk") return WalkTo(c, glm::vec3(0.0f), a[0]);
    if (c.verb == "walkto") return WalkTo(c, glm::vec3(Float(a[0]), Float(a[1]), Float(a[2])), "");
    if (c.verb == "hold") return Hold(c);
    if (c.verb == "release") return Release(c);
    if (c.verb == "expect") {
        const std::string& k = a[0];
        if (k == "scene") {
            std::string want = Join(a, 1);
            std::string have = s ? s->name() : "(none)";
            if (engine_->scenes.loadPending()) have += " (a load is still pending)";
            return have == want ? true : Fail(c, "the loaded scene is " + Quote(have));
        }
        if (k == "key" || k == "keyf" || k == "nokey") {
            auto& st = engine_->settings;
            if (k == "nokey") return !st.HasKey(a[1]) ? true : Fail(c, "the key is stored");
            if (!st.HasKey(a[1])) return Fail(c, "no key " + Quote(a[1]) + " is stored");
            if (k == "key") {
                int want = std::stoi(a[2]), have = st.GetInt(a[1], INT32_MIN);
                if (have == INT32_MIN && st.GetFloat(a[1], NAN) == st.GetFloat(a[1], NAN))
                    return Fail(c, "the key holds a float");
                return have == want ? true : Fail(c, "stored value is " + std::to_string(have));
            }
            float want = Float(a[2]), have = st.GetFloat(a[1], NAN);
            if (std::isnan(have)) return Fail(c, "the key holds an int");
            return std::fabs(have - want) <= 1e-4f * std::max(1.0f, std::fabs(want)) ? true
                                                                                    : Fail(c, "stored value is " + std::to_string(have));
        }
        if (k == "url") {
            if (!platform_) return Fail(c, "opened web addresses are only known headless");
            for (auto& u : platform_->openedUrls)
                if (u == a[1]) return true;
            return Fail(c, platform_->openedUrls.empty() ? "no web address was opened"
                                                         : "opened " + Quote(platform_->openedUrls.back()));
        }
        if (k == "quit") return host_->quitRequested() ? true : Fail(c, "the game did not quit");
        if (k == "timescale") {
            double want = Double(a[1]);
            return std::fabs(engine_->time.timeScale - want) < 1e-9 ? true
                                                                  : Fail(c, "time scale is " + std::to_string(engine_->time.timeScale));
        }
        if (k == "position" || k == "yaw") {
            CharacterControl* cc = FirstShown<CharacterControl>(s);
            if (!cc) return Fail(c, "there is no player in scene " + Quote(s ? s->name() : "(none)"));
            const Transform& body = cc->gameObject->transform;
            if (k == "yaw") {
                float have = YawOf(body);
                return std::fabs(WrapDegrees(have - std::stof(a[1]))) <= 0.5f ? true : Fail(c, "the player faces yaw " + Number(have));
            }
            glm::vec3 want(std::stof(a[1]), std::stof(a[2]), std::stof(a[3])), have = body.position();
            float tolerance = a.size() > 4 ? std::stof(a[4]) : 0.05f;
            return glm::distance(have, want) <= tolerance ? true
                                                          : Fail(c, "the player stands at (" + Number(have.x) + ", " + Number(have.y) +
                                                                        ", " + Number(have.z) + ")");
        }
        if (!s) return Fail(c, "no scene is loaded");
        GameObject* g = Lookup(s, a[1]);
        if (!g) return Fail(c, "no object named " + Quote(a[1]) + " in scene " + Quote(s->name()));
        if (k == "shown") return g->activeInHierarchy() ? true : Fail(c, "it is hidden");
        if (k == "hidden") return !g->activeInHierarchy() ? true : Fail(c, "it is shown");
        if (k == "interactable" || k == "not-interactable") {
            auto* b = g->GetComponent<Button>();
            if (!b) return Fail(c, Quote(a[1]) + " is not a button");
            bool want = k == "interactable";
            return b->interactable == want ? true : Fail(c, want ? "it is not interactable" : "it is interactable");
        }
        if (k == "text") {
            auto* t = g->GetComponent<Text>();
            if (!t) t = g->GetComponentInChildren<Text>();
            if (!t) return Fail(c, Quote(a[1]) + " has no label");
            return t->text == a[2] ? true : Fail(c, "the label shows " + Quote(t->text));
        }
    }
    return Fail(c, "cannot run this command");
}

bool PlayRunner::Look(const PlayCommand& c, float yaw, float pitch) {
    Scene* s = engine_->scene();
    CharacterControl* cc = FirstShown<CharacterControl>(s);
    if (!cc) return Fail(c, "there is no player in scene " + Quote(s ? s->name() : "(none)"));
    FixedTouchField2* area = FirstShown<FixedTouchField2>(s);
    if (!area) return Fail(c, "there is no look area on the screen");
    auto& ui = s->System<UISystem>();
    auto* rt = area->gameObject->GetComponent<RectTransform>();
    if (!rt) return Fail(c, "the look area has no place on the screen");
    Rect r = rt->CanvasRect();
    glm::vec2 at = (r.min + r.size() * area->freePoint) * ui.ScaleOf(*area->gameObject);
    if (ui.PressTargetAt(at) != area->gameObject) {
        GameObject* hit = ui.HitTest(at);
        return Fail(c, "the look area is covered by " + (hit ? Quote(hit->name) : std::string("nothing")));
    }
    const float sens = cc->Sensitivity();
    if (!(sens > 0) || !std::isfinite(sens)) return Fail(c, "the look sensitivity is " + Number(sens));
    const float wantPitch = std::clamp(pitch, -cc->lookXLimit, cc->lookXLimit);
    // Drag as a finger does, at most 40 pixels a frame, then let the last move apply; a
    // turn that would take more than 10 s of dragging fails instead of dragging for ever.
    constexpr float kPixelsPerFrame = 40.0f;
    constexpr int kMaxDragFrames = 600;
    glm::vec2 left(WrapDegrees(yaw - YawOf(cc->gameObject->transform)) / sens, (wantPitch + cc->rotationX) / sens);
    const float dragFrames = std::ceil(glm::length(left) / kPixelsPerFrame);
    if (!(dragFrames <= kMaxDragFrames))
        return Fail(c, "the look sensitivity " + Value(sens) + " is too low: the turn would take more than " +
                           std::to_string(kMaxDragFrames) + " frames of dragging");
    engine_->input.pointerEvents.push_back({kLookFinger, PointerPhase::Down, at});
    Frames(1);
    for (int i = 0; i < int(dragFrames) && engine_->scene() == s; ++i) {
        glm::vec2 step = left;
        if (glm::length(step) > kPixelsPerFrame) step *= kPixelsPerFrame / glm::length(step);
        left -= step;
        at += glm::vec2(step.x, -step.y);  // dragging up the screen looks up
        engine_->input.pointerEvents.push_back({kLookFinger, PointerPhase::Move, at});
        Frames(1);
    }
    engine_->input.pointerEvents.push_back({kLookFinger, PointerPhase::Up, at});
    Frames(2);
    if (engine_->scene() != s) return Fail(c, "the scene changed while turning");
    float haveYaw = YawOf(cc->gameObject->transform), havePitch = -cc->rotationX;
    if (std::fabs(WrapDegrees(haveYaw - yaw)) > 0.5f || std::fabs(havePitch - pitch) > 0.5f)
        return Fail(c, "the view turned to yaw " + Number(haveYaw) + " pitch " + Number(havePitch) +
                           (std::fabs(pitch) > cc->lookXLimit ? " (the tilt stops at " + Number(cc->lookXLimit) + ")" : ""));
    return true;
}

bool PlayRunner::Hold(const PlayCommand& c) {
    Scene* s = engine_->scene();
    if (!s) return Fail(c, "no scene is loaded");
    const std::string& name = c.args[0];
    if (held_.count(name)) return Fail(c, Quote(name) + " is already held");
    GameObject* g = Lookup(s, name);
    if (!g) return Fail(c, "no object named " + Quote(name) + " in scene " + Quote(s->name()));
    if (!g->activeInHierarchy()) return Fail(c, Quote(name) + " is not shown");
    auto& ui = s->System<UISystem>();
    auto* rt = g->GetComponent<RectTransform>();
    if (!rt) return Fail(c, Quote(name) + " is not on the screen");
    glm::vec2 off(0.0f);
    if (c.args.size() == 3) off = glm::vec2(Float(c.args[1]), Float(c.args[2]));
    // The finger lands on the centre and slides to (X right, Y up), in halves of the
    // element's size, as a thumb pushes a stick.
    glm::vec2 half = rt->CanvasRect().size() * 0.5f * ui.ScaleOf(*g);
    glm::vec2 center = ui.ScreenCenterOf(*g);
    glm::vec2 at = center + glm::vec2(off.x * half.x, -off.y * half.y);
    GameObject* top = ui.PressTargetAt(center);
    if (top != g) {
        GameObject* hit = ui.HitTest(center);
        return Fail(c, Quote(name) + " is covered by " + (hit ? Quote(hit->name) : std::string("nothing that takes a touch")));
    }
    if (auto* b = g->GetComponent<Button>(); b && !b->interactable) return Fail(c, Quote(name) + " is not interactable");
    int finger = 1;
    for (bool used = true; used; ++finger) {
        used = false;
        for (auto& [n, h] : held_) used |= h.finger == finger;
        if (!used) break;
    }
    held_[name] = Held{finger, at};
    engine_->input.pointerEvents.push_back({finger, PointerPhase::Down, center});
    if (at != center) engine_->input.pointerEvents.push_back({finger, PointerPhase::Move, at});
    Frames(1);
    return true;
}

bool PlayRunner::Release(const PlayCommand& c) {
    auto it = held_.find(c.args[0]);
    if (it == held_.end()) return Fail(c, Quote(c.args[0]) + " is not held");
    Held h = it->second;
    held_.erase(it);
    engine_->input.pointerEvents.push_back({h.finger, PointerPhase::Up, h.at});
    Frames(1);
    return true;
}

namespace {

// The trigger zone with the tag nearest to `from`, or null.
PhysicsCollider* ZoneTagged(Scene* s, const std::string& tag, glm::vec3 from) {
    PhysicsCollider* best = nullptr;
    float bestDist = 0;
    for (GameObject* o : s->Objects()) {
        if (!o->activeInHierarchy() || o->tag != tag) continue;
        auto* c = o->GetComponent<PhysicsCollider>();
        if (!c || !c->isTrigger || !c->enabled) continue;
        float d = glm::distance(c->ComputeShape().center, from);
        if (!best || d < bestDist) best = c, bestDist = d;
    }
    return best;
}

// The player's interaction collider (tagged "actioncol" under the body), else the body.
PhysicsCollider* ReachOf(CharacterControl& cc) {
    for (Transform* t : cc.gameObject->transform.children())
        if (t->gameObject->CompareTag("actioncol") && t->gameObject->activeInHierarchy())
            if (auto* c = t->gameObject->GetComponent<PhysicsCollider>()) return c;
    return cc.gameObject->GetComponent<PhysicsCollider>();
}

float PathLength(glm::vec3 from, const std::vector<glm::vec3>& corners, size_t next) {
    float len = 0;
    glm::vec3 p = from;
    for (size_t i = next; i < corners.size(); ++i) {
        len += glm::distance(glm::vec2(p.x, p.z), glm::vec2(corners[i].x, corners[i].z));
        p = corners[i];
    }
    return len;
}

// How far apart two boxes are (0 when they touch).
float Gap(const Aabb& a, const Aabb& b) {
    return glm::length(glm::max(glm::vec3(0.0f), glm::max(a.min - b.max, b.min - a.max)));
}

std::string Where(glm::vec3 p) { return "(" + Number(p.x) + ", " + Number(p.y) + ", " + Number(p.z) + ")"; }

}  // namespace

// Walks as a thumb on the stick and a finger on the look area would: the body turns
// towards the next corner of the nav-mesh path while the stick pushes towards it.
bool PlayRunner::WalkTo(const PlayCommand& c, glm::vec3 goal, const std::string& zoneTag) {
    constexpr double kStuckSeconds = 3.0;
    constexpr float kTurnPerFrame = 9.0f;  // degrees
    constexpr float kArrive = 0.35f;       // metres from the last corner
    Scene* s = engine_->scene();
    CharacterControl* cc = FirstShown<CharacterControl>(s);
    if (!cc) return Fail(c, "there is no player in scene " + Quote(s ? s->name() : "(none)"));
    auto* mover = cc->gameObject->GetComponent<CharacterMover>();
    if (!mover) return Fail(c, "the player has no character mover");
    JoyStick* stick = FirstShown<JoyStick>(s);
    FixedTouchField2* area = FirstShown<FixedTouchField2>(s);
    if (!stick || !area) return Fail(c, "the movement stick or the look area is not on the screen");
    if (!cc->enabled || !cc->canMove) return Fail(c, "the player cannot move now");
    auto& ui = s->System<UISystem>();
    Transform& body = cc->gameObject->transform;
    auto feet = [&] { return body.position() - glm::vec3(0.0f, mover->height * 0.5f - mover->center.y, 0.0f); };

    PhysicsCollider* zone = nullptr;
    PhysicsCollider* reach = ReachOf(*cc);
    if (!zoneTag.empty()) {
        zone = ZoneTagged(s, zoneTag, feet());
        if (!zone) return Fail(c, "there is no trigger zone tagged " + Quote(zoneTag) + " in scene " + Quote(s->name()));
        if (!reach) return Fail(c, "the player has no collider to feel zones with");
    }
    auto arrivedInZone = [&] { return zone && reach && zone->ComputeShape().Overlaps(reach->ComputeShape()); };
    if (arrivedInZone()) return true;

    NavSystem& nav = s->System<NavSystem>();
    if (zone) {
        glm::vec3 center = zone->ComputeShape().center;
        Aabb box = zone->ComputeShape().Bounds();
        if (!nav.SamplePosition(glm::vec3(center.x, box.min.y, center.z), goal, 2.5f))
            return Fail(c, "the zone " + Quote(zoneTag) + " is not near walkable ground");
    }
    NavPath path = nav.FindPath(feet(), goal);
    if (!path.ok()) return Fail(c, "cannot walk to " + Where(goal) + ": " + path.error());
    if (!zone) {
        // The path ends on the walkable ground nearest the place asked for.
        glm::vec3 end = path.corners.back();
        float off = glm::distance(glm::vec2(end.x, end.z), glm::vec2(goal.x, goal.z));
        if (off > 0.6f)
            return Fail(c, "cannot walk to " + Where(goal) + ": the nearest walkable ground is " + Number(off) + " m away");
        goal = end;
    }

    // Thumb on the stick, finger on the look area.
    const glm::vec2 stickAt = ui.ScreenCenterOf(*stick->gameObject);
    if (ui.PressTargetAt(stickAt) != stick->gameObject) {
        GameObject* hit = ui.HitTest(stickAt);
        return Fail(c, "the movement stick is covered by " + (hit ? Quote(hit->name) : std::string("nothing")));
    }
    auto* art = area->gameObject->GetComponent<RectTransform>();
    Rect ar = art->CanvasRect();
    const glm::vec2 lookFrom = (ar.min + ar.size() * area->freePoint) * ui.ScaleOf(*area->gameObject);
    if (ui.PressTargetAt(lookFrom) != area->gameObject) return Fail(c, "the look area is covered");
    const float sens = cc->Sensitivity();
    if (!(sens > 0) || !std::isfinite(sens) || kTurnPerFrame / sens > 1000.0f)  // pixels a frame
        return Fail(c, "the look sensitivity " + Value(sens) + " is too low to turn while walking");
    const glm::vec2 stickHalf = stick->gameObject->GetComponent<RectTransform>()->CanvasRect().size() * 0.5f *
                                ui.ScaleOf(*stick->gameObject);
    auto& events = engine_->input.pointerEvents;
    glm::vec2 lookAt = lookFrom;
    auto letGo = [&] {
        events.push_back({kWalkFinger, PointerPhase::Up, stickAt});
        events.push_back({kLookFinger, PointerPhase::Up, lookAt});
        Frames(3);  // the body stops at the next physics step
    };
    auto arrived = [&] {
        glm::vec3 at = feet();
        return zone ? arrivedInZone() : glm::distance(glm::vec2(at.x, at.z), glm::vec2(goal.x, goal.z)) < kArrive;
    };

    events.push_back({kWalkFinger, PointerPhase::Down, stickAt});
    events.push_back({kLookFinger, PointerPhase::Down, lookAt});
    size_t next = 1;
    float best = PathLength(feet(), path.corners, next);
    long frame = 0, lastProgress = 0;
    const long limit = long((best / std::max(0.5f, cc->walkingSpeed * 0.25f) + 20.0) * 60.0);
    while (true) {
        if (engine_->scene() != s) return Fail(c, "the scene changed while walking");
        glm::vec3 at = feet();
        if (arrived()) {
            if (zone) {
                // At the zone's edge: stop turning and take a short step further in, so
                // that the last turn (applied until the next physics step) does not carry
                // the hands out of it again.
                events.push_back({kLookFinger, PointerPhase::Up, lookAt});
                Frames(4);
            }
            break;
        }
        if (!cc->enabled || !cc->canMove) {
            letGo();
            return Fail(c, "the player was stopped at " + Where(at));
        }
        // Follow the path again now and then: sliding along a jamb drifts off it.
        if (frame > 0 && frame % 30 == 0) {
            NavPath again = nav.FindPath(at, goal);
            if (again.ok()) path = again, next = 1;
        }
        while (next + 1 < path.corners.size() &&
               glm::distance(glm::vec2(at.x, at.z), glm::vec2(path.corners[next].x, path.corners[next].z)) < kArrive)
            ++next;
        glm::vec3 target = next < path.corners.size() ? path.corners[next] : goal;
        glm::vec2 to(target.x - at.x, target.z - at.z);
        float dist = glm::length(to);
        float remaining = PathLength(at, path.corners, next);
        if (remaining < best - 0.1f) best = remaining, lastProgress = frame;
        if (frame - lastProgress > long(kStuckSeconds * 60)) {
            letGo();
            return Fail(c, "stuck at " + Where(at) + " for " + Number(kStuckSeconds) + " s, " + Number(remaining) +
                               " m short of " + Where(goal));
        }
        if (frame > limit) {
            letGo();
            return Fail(c, "did not arrive in time; at " + Where(at) + ", " + Number(remaining) + " m to go");
        }
        // Turn towards the corner ...
        float yawErr = WrapDegrees(glm::degrees(std::atan2(to.x, to.y)) - YawOf(body));
        float turn = std::clamp(yawErr, -kTurnPerFrame, kTurnPerFrame);
        lookAt.x += turn / sens;
        events.push_back({kLookFinger, PointerPhase::Move, lookAt});
        // ... and push the stick towards it, gently on the last metre.
        glm::vec3 f = body.forward(), r = body.right();
        glm::vec2 dir = dist > 1e-4f ? to / dist : glm::vec2(0.0f);
        glm::vec2 local(dir.x * r.x + dir.y * r.z, dir.x * f.x + dir.y * f.z);
        if (next + 1 >= path.corners.size()) local *= std::clamp(dist / 1.5f, 0.3f, 1.0f);
        events.push_back({kWalkFinger, PointerPhase::Move, stickAt + glm::vec2(local.x * stickHalf.x, -local.y * stickHalf.y)});
        Frames(1);
        ++frame;
    }
    letGo();
    // The walk is over only where the player stands still. The step in can carry the
    // hands through a shallow zone: then he steps back slowly, without turning, until
    // they are in it again.
    if (zone && !arrived() && engine_->scene() == s) {
        events.push_back({kWalkFinger, PointerPhase::Down, stickAt});
        for (int i = 0; i < 60 && !arrived(); ++i) {
            events.push_back({kWalkFinger, PointerPhase::Move, stickAt + glm::vec2(0.0f, 0.3f * stickHalf.y)});
            Frames(1);
        }
        events.push_back({kWalkFinger, PointerPhase::Up, stickAt});
        Frames(3);
    }
    if (engine_->scene() != s) return Fail(c, "the scene changed while walking");
    if (arrived()) return true;
    glm::vec3 at = feet();
    if (!zone)
        return Fail(c, "stopped at " + Where(at) + ", " +
                           Number(glm::distance(glm::vec2(at.x, at.z), glm::vec2(goal.x, goal.z))) + " m from " + Where(goal));
    return Fail(c, "stopped at " + Where(at) + " with the interaction collider " +
                       Number(Gap(reach->ComputeShape().Bounds(), zone->ComputeShape().Bounds())) + " m outside the zone " +
                       Quote(zoneTag));
}

int PlayRunner::Run(const PlayScript& script) {
    scriptName_ = script.name();
    failure_.clear();
    Boot();
    int checks = 0;
    for (const PlayCommand& c : script.commands()) {
        if (!Execute(c)) {
            std::fprintf(stderr, "play failed: %s\n", failure_.c_str());
            if (!attached_) engine_->Shutdown();
            return 1;
        }
        if (c.verb == "expect") ++checks;
    }
    if (!attached_) engine_->Shutdown();
    std::printf("play %s: %d checks passed\n", scriptName_.c_str(), checks);
    return 0;
}

}  // namespace nl
