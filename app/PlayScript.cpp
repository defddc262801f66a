#include "app/PlayScript.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "game/GameScenes.h"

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
constexpr VerbSpec kVerbs[] = {
    {"start", 1, 99}, {"key", 2, 2},    {"keyf", 2, 2},    {"press", 1, 1},   {"wait", 1, 1},
    {"frames", 1, 1}, {"expect", 2, 99}, {"restart", 0, 0}, {"timescale", 1, 1},
};

const char* const kExpectKinds[] = {"scene", "text", "shown", "hidden", "interactable", "not-interactable",
                                    "key", "keyf", "nokey", "url", "quit", "timescale"};

}  // namespace

bool PlayScript::LoadFile(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        *error = "cannot read play script " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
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
        if ((c.verb == "wait" || c.verb == "timescale") && (!ParseNumber(c.args[0], &num) || num < 0))
            return bad("\"" + c.verb + "\" needs a number of seconds, not \"" + c.args[0] + "\"");
        if (c.verb == "frames" && (!ParseInt(c.args[0], &ival) || ival < 0)) return bad("\"frames\" needs a count");
        if (c.verb == "key" && !ParseInt(c.args[1], &ival)) return bad("\"key\" needs an integer value");
        if (c.verb == "keyf" && !ParseNumber(c.args[1], &num)) return bad("\"keyf\" needs a number");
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
            if ((k == "keyf" && !ParseNumber(c.args[2], &num)) || (k == "timescale" && !ParseNumber(c.args[1], &num)))
                return bad("\"expect " + k + "\" needs a number");
        }
        commands_.push_back(std::move(c));
    }
    return true;
}

PlayRunner::PlayRunner(const Options& o) : options_(o) {}
PlayRunner::~PlayRunner() {
    if (engine_) engine_->Shutdown();
}

void PlayRunner::Boot() {
    if (engine_) engine_->Shutdown();
    engine_.reset();
    platform_ = std::make_unique<HeadlessPlatform>();
    engine_ = std::make_unique<Engine>(*platform_);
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
    for (long i = 0; i < n && !platform_->quitRequested(); ++i) engine_->Frame(kStep);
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

}  // namespace

bool PlayRunner::Execute(const PlayCommand& c) {
    Scene* s = engine_->scene();
    const auto& a = c.args;
    if (c.verb == "key") {
        engine_->settings.SetInt(a[0], std::stoi(a[1]));
        return true;
    }
    if (c.verb == "keyf") {
        engine_->settings.SetFloat(a[0], std::stof(a[1]));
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
        Boot();
        return true;
    }
    if (c.verb == "wait") {
        Frames(std::lround(std::stod(a[0]) / kStep));
        return true;
    }
    if (c.verb == "frames") {
        Frames(std::stol(a[0]));
        return true;
    }
    if (c.verb == "timescale") {
        engine_->time.timeScale = std::stod(a[0]);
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
            float want = std::stof(a[2]), have = st.GetFloat(a[1], NAN);
            if (std::isnan(have)) return Fail(c, "the key holds an int");
            return std::fabs(have - want) <= 1e-4f * std::max(1.0f, std::fabs(want)) ? true
                                                                                    : Fail(c, "stored value is " + std::to_string(have));
        }
        if (k == "url") {
            for (auto& u : platform_->openedUrls)
                if (u == a[1]) return true;
            return Fail(c, platform_->openedUrls.empty() ? "no web address was opened"
                                                         : "opened " + Quote(platform_->openedUrls.back()));
        }
        if (k == "quit") return platform_->quitRequested() ? true : Fail(c, "the game did not quit");
        if (k == "timescale") {
            double want = std::stod(a[1]);
            return std::fabs(engine_->time.timeScale - want) < 1e-9 ? true
                                                                  : Fail(c, "time scale is " + std::to_string(engine_->time.timeScale));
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

int PlayRunner::Run(const PlayScript& script) {
    scriptName_ = script.name();
    failure_.clear();
    Boot();
    int checks = 0;
    for (const PlayCommand& c : script.commands()) {
        if (!Execute(c)) {
            std::fprintf(stderr, "play failed: %s\n", failure_.c_str());
            engine_->Shutdown();
            return 1;
        }
        if (c.verb == "expect") ++checks;
    }
    engine_->Shutdown();
    std::printf("play %s: %d checks passed\n", scriptName_.c_str(), checks);
    return 0;
}

}  // namespace nl
