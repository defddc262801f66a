// The "busy chapter" engine workload: CPU time per frame of game logic and physics with
// no rendering and no audio, on the real engine (Scene, behaviours, routines, PhysicsWorld,
// CharacterMover, NavSystem).
//
// The scene: a 60 m floor with 5 x 5 rooms of 12 m (walls 0.3 m thick, 3 m doors) and four
// pieces of furniture per room placed by a fixed random sequence; a player capsule walking
// a 22-room loop at 7.5 m/s; 60 trigger zones of 2 m (40 on the loop, 20 off it) that
// compare their tag with 20 action names while the player is inside; five chaser capsules
// that ask the nav mesh for a path to the player every 0.5 s and follow it at 3 m/s; 40
// per-frame and 20 per-step logic behaviours that keep ten counters and format a label
// when their flag turns; 30 routines waiting 7 to 181 frames in a loop. Physics runs at
// 50 Hz on 60 Hz frames (5 steps in 6 frames).
//
// Prints the workload's counters, microseconds per frame (median, min and max of 5 runs of
// 20,000 frames after a warm-up run of 2,000), CPU time per frame, start-up time and peak
// memory. `--frames N` shortens the runs (for profiling), `--runs N` changes their number.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using namespace nl;

// Build switches off contacts between most pairs of these layers. What remains is the player and
// the chasers against the world, the player against the zones, and the world against itself.
constexpr int kWorldLayer = 0, kPlayerLayer = 1, kChaserLayer = 2, kZoneLayer = 3;

// How much work a run did, as opposed to how long it took. The behaviours write here through
// pointers, so the object must outlive the scene; the figures show whether two measurements did
// the same work.
struct Counters {
    long waypoints = 0;
    double playerDistance = 0;
    long enters = 0, exits = 0, checks = 0, toggles = 0;
    long routineTicks = 0;
    long pathQueries = 0, pathPoints = 0, emptyPaths = 0;
    double chaserDistance = 0;
    long frameChanges = 0, stepChanges = 0;
};

// ---- layout ------------------------------------------------------------------------------

struct BoxSpec {
    glm::vec3 center, size;
};

// Everything Build needs, made once and shared unchanged by all runs. Positions are in metres; the
// route lies at floor height, while zones and chasers are given by their centres at y = 1.
struct Layout {
    std::vector<BoxSpec> boxes;  // walls, then furniture
    std::vector<glm::vec3> route;
    std::vector<glm::vec3> zones;
    std::vector<glm::vec3> chasers{{54, 1, 54}, {42, 1, 54}, {30, 1, 54}, {30, 1, 30}, {54, 1, 18}};
    std::array<int, 30> periods{7,  13, 18, 24, 30, 36, 42, 49,  55,  61,  67,  73,  79,  85,  91,
                                97, 103, 109, 115, 121, 127, 133, 139, 145, 151, 157, 163, 169, 175, 181};
};

Layout MakeLayout() {
    Layout L;
    // The centres sit half a wall thickness inside the edge, so the outer faces lie exactly on 0
    // and 60, flush with the floor's border.
    for (int i = 0; i < 5; ++i) {
        L.boxes.push_back({{12 * i + 6, 1.5f, 0.15f}, {12, 3, 0.3f}});
        L.boxes.push_back({{12 * i + 6, 1.5f, 59.85f}, {12, 3, 0.3f}});
    }
    for (int j = 0; j < 5; ++j) {
        L.boxes.push_back({{0.15f, 1.5f, 12 * j + 6}, {0.3f, 3, 12}});
        L.boxes.push_back({{59.85f, 1.5f, 12 * j + 6}, {0.3f, 3, 12}});
    }
    // Each 12 m inner wall is two pieces of 4.5 m centred at 2.25 and 9.75. They cover 0 to 4.5
    // and 7.5 to 12, which leaves a 3 m door around 6, where the route passes.
    for (int k = 1; k <= 4; ++k)
        for (int j = 0; j < 5; ++j) {
            L.boxes.push_back({{12 * k, 1.5f, 12 * j + 2.25f}, {0.3f, 3, 4.5f}});
            L.boxes.push_back({{12 * k, 1.5f, 12 * j + 9.75f}, {0.3f, 3, 4.5f}});
        }
    for (int k = 1; k <= 4; ++k)
        for (int i = 0; i < 5; ++i) {
            L.boxes.push_back({{12 * i + 2.25f, 1.5f, 12 * k}, {4.5f, 3, 0.3f}});
            L.boxes.push_back({{12 * i + 9.75f, 1.5f, 12 * k}, {4.5f, 3, 0.3f}});
        }
    // A generator of its own keeps the furniture the same on every run. The unsigned product wraps
    // at 2^32 by definition, and the division brings it into the range from 0 up to but not
    // including 1.
    uint32_t s = 20240601u;
    auto u = [&s] {
        s = 1664525u * s + 1013904223u;
        return double(s) / 4294967296.0;
    };
    for (int j = 0; j < 5; ++j)
        for (int i = 0; i < 5; ++i)
            for (int q = 0; q < 4; ++q) {
                // The order of the draws is part of the layout: five per piece, and one more or
                // fewer would move all the furniture after it. Half widths run from 0.25 to 0.8 m,
                // heights from 0.5 to 2 m.
                double hx = 0.25 + 0.55 * u(), hz = 0.25 + 0.55 * u(), h = 0.5 + 1.5 * u();
                double lx = q % 2 == 0 ? 0.8 : 8.0, lz = q < 2 ? 0.8 : 8.0;
                // Keeps the piece inside a 3.2 m square in its corner of the room, from 0.8 to 4
                // or from 8 to 11.2. With hx = 0.5 the left centre falls between 1.3 and 3.5. The
                // strip from 4 to 8 stays free for the player's route through the doors.
                double cx = lx + hx + (3.2 - 2 * hx) * u(), cz = lz + hz + (3.2 - 2 * hz) * u();
                L.boxes.push_back(
                    {{float(12 * i + cx), float(h / 2), float(12 * j + cz)}, {float(2 * hx), float(h), float(2 * hz)}});
            }
    // Consecutive rooms are neighbours, and the last is next to the first, so the loop closes
    // after 22 legs of 12 m, or 264 m. Changing the list means changing that length here and in
    // main's lap count.
    const int rooms[22][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {1, 2}, {2, 2},
                              {3, 2}, {4, 2}, {4, 3}, {3, 3}, {2, 3}, {1, 3}, {1, 4}, {0, 4}, {0, 3}, {0, 2}, {0, 1}};
    for (auto& r : rooms) L.route.push_back({12.0f * r[0] + 6, 0, 12.0f * r[1] + 6});
    for (int k = 0; k < 40; ++k) {
        // Spaces the 40 zones evenly, 6.6 m apart. For k = 0 the arc is 3.3 m, on leg 0 at 0.275
        // of its way, so x = 9.3. For k = 39 it is 260.7 m, on leg 21, whose end wraps round to
        // the first room.
        double arc = (k + 0.5) * 264.0 / 40.0;
        int leg = int(arc / 12.0);
        double f = (arc - leg * 12.0) / 12.0;
        glm::vec3 a = L.route[size_t(leg) % 22], b = L.route[size_t(leg + 1) % 22];
        glm::vec3 p = a + (b - a) * float(f);
        L.zones.push_back({p.x, 1, p.z});
    }
    for (int k = 0; k < 20; ++k) {
        // Rooms 5 to 24, each with one zone in a corner. The centre is 3.6 m off the room's middle
        // lines, so the box ends 2.6 m short of them and the player walking there doesn't touch
        // it.
        int r = k + 5, i = r % 5, j = r / 5, q = k % 4;
        float lx = q % 2 == 0 ? 2.4f : 9.6f, lz = q < 2 ? 2.4f : 9.6f;
        L.zones.push_back({12.0f * i + lx, 1, 12.0f * j + lz});
    }
    return L;
}

// ---- behaviours --------------------------------------------------------------------------

float FlatDistance(glm::vec3 a, glm::vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class Player : public Behaviour {
public:
    CharacterMover* mover = nullptr;
    const std::vector<glm::vec3>* route = nullptr;
    Counters* counters = nullptr;
    // The player starts in the room of route[0], so the first target is the next one.
    size_t wp = 1;
    glm::vec3 velocity{0.0f};

    void FixedUpdate() override {
        const float dt = float(time().deltaTime);
        Transform& t = gameObject->transform;
        glm::vec3 p = t.localPosition;
        // One step at 50 Hz covers 0.15 m, less than the 0.5 m width of this circle, so the player
        // can't step right over a waypoint and miss it.
        if (FlatDistance(p, (*route)[wp]) < 0.25f) {
            wp = (wp + 1) % route->size();
            ++counters->waypoints;
        }
        glm::vec3 to = (*route)[wp] - p;
        to.y = 0;
        float len = glm::length(to);
        // Guards the division when the player stands exactly on the target.
        glm::vec3 dir = len > 1e-6f ? to / len : glm::vec3(0.0f);
        velocity.x = 7.5f * dir.x;
        velocity.z = 7.5f * dir.z;
        velocity.y -= 9.8f * dt;
        mover->Move(velocity * dt);
        // Without this reset gravity would add up for as long as the player stands. With it each
        // grounded step starts again from zero and presses down only lightly, which keeps the
        // contact.
        if (mover->isGrounded() && velocity.y < 0) velocity.y = 0;
        // Here p is the copy taken before the move, so this counts the distance really covered,
        // not the one asked for, when a wall holds the player back.
        counters->playerDistance += FlatDistance(p, t.localPosition);
    }
};

// The per-step check runs while the player stays inside (the step it entered included).
class Zone : public Behaviour {
public:
    const std::vector<std::string>* actions = nullptr;
    Counters* counters = nullptr;
    bool button = false;

    void OnTriggerEnter(Collider&) override { ++counters->enters; }
    void OnTriggerStay(Collider&) override {
        ++counters->checks;
        bool matched = false;
        // Deliberately no early exit: all 20 names are compared whether one matches or not, so
        // each check costs the same number of comparisons.
        for (const std::string& a : *actions) matched |= gameObject->tag == a;
        if (matched != button) {
            button = matched;
            ++counters->toggles;
        }
    }
    void OnTriggerExit(Collider&) override {
        ++counters->exits;
        // A zone whose tag matches turns on at its first check and off here, two toggles per
        // visit. One without a match adds none.
        if (button) {
            button = false;
            ++counters->toggles;
        }
    }
};

class Chaser : public Behaviour {
public:
    int k = 0;
    CharacterMover* mover = nullptr;
    Transform* player = nullptr;
    NavSystem* nav = nullptr;
    Counters* counters = nullptr;
    long step = 0;
    std::vector<glm::vec3> path;
    size_t next = 0;
    glm::vec3 velocity{0.0f};

    // The transform is the centre of a 1.8 m capsule, while the nav mesh lies at floor height, so
    // half the height comes off before a query.
    static glm::vec3 Feet(const glm::vec3& center) { return center - glm::vec3(0, 0.9f, 0); }

    void FixedUpdate() override {
        const float dt = float(time().deltaTime);
        Transform& t = gameObject->transform;
        glm::vec3 p = t.localPosition, target = player->localPosition;
        // A query every 25 steps, half a second, shifted by 5 steps per chaser so that no two of
        // the five ask in the same step. Chaser 0 asks at steps 0 and 25, chaser 1 at 20 and 45,
        // chaser 4 at 5 and 30.
        if ((step + 5 * k) % 25 == 0) {
            NavPath found = nav->FindPath(Feet(p), Feet(target));
            ++counters->pathQueries;
            counters->pathPoints += long(found.corners.size());
            if (found.corners.empty()) ++counters->emptyPaths;
            // The corners are moved out, so the counts above have to be read first.
            path = std::move(found.corners);
            // Corner 0 is where the path starts, at the chaser itself, so walking begins with
            // corner 1. With an empty path this index is already past the end and the chaser
            // stands until its next query.
            next = 1;
        }
        ++step;
        velocity.x = velocity.z = 0;
        // Within 1.2 m of the player the chaser stops walking, but it still falls and still renews
        // its path on schedule.
        if (FlatDistance(p, target) > 1.2f) {
            while (next < path.size() && FlatDistance(p, path[next]) < 0.15f) ++next;
            if (next < path.size()) {
                glm::vec3 to = path[next] - p;
                to.y = 0;
                float len = glm::length(to);
                if (len > 1e-6f) {
                    velocity.x = 3 * to.x / len;
                    velocity.z = 3 * to.z / len;
                }
            }
        }
        velocity.y -= 9.8f * dt;
        mover->Move(velocity * dt);
        if (mover->isGrounded() && velocity.y < 0) velocity.y = 0;
        counters->chaserDistance += FlatDistance(p, t.localPosition);
    }
};

// Ten counters and a label that is rewritten when the flag turns.
struct LogicState {
    int id = 0;
    int a[10] = {};
    bool flag = false;
    std::string label;

    // The entries from 1 to 9 get k + i, at least 1, and nothing lowers them later. Tick still
    // reads them all on each call, which is the work wanted here.
    void Init(int i) {
        id = i;
        a[0] = 3 * i;
        for (int k = 1; k < 10; ++k) a[k] = k + i;
    }
    // With nine positive entries c reaches 10 just when the first test holds, so the flag is on
    // for half of each period. For period 50 it is on while a[0] % 50 is below 25, and the label
    // is rebuilt twice in 50 ticks. Returns whether the flag turned.
    bool Tick(int period, const char* name) {
        a[0] += 1;
        int c = (a[0] % period < period / 2);
        for (int k = 1; k < 10; ++k) c += a[k] > 0;
        bool f = c == 10;
        if (f == flag) return false;
        flag = f;
        label = name + std::to_string(id) + (f ? ": on (" : ": off (") + std::to_string(a[0]) + ")";
        return true;
    }
};

class FrameLogic : public Behaviour {
public:
    LogicState s;
    Counters* counters = nullptr;
    // The returned bool adds 0 or 1, so this counts turns of the flag, not ticks.
    void Update() override { counters->frameChanges += s.Tick(50, "Item "); }
};

class StepLogic : public Behaviour {
public:
    LogicState s;
    Counters* counters = nullptr;
    void FixedUpdate() override { counters->stepChanges += s.Tick(40, "Probe "); }
};

class Ticker : public Behaviour {
public:
    int frames = 7;
    bool on = false;
    Counters* counters = nullptr;
    void Awake() override { StartRoutine(Loop(), "Loop"); }
    Routine Loop() {
        for (;;) {
            // The wait is given in seconds; with RunOnce's frames of 1/60 s, a value of 7 waits
            // about 0.117 s.
            co_await Wait(frames / 60.0);
            on = !on;
            ++counters->routineTicks;
        }
    }
};

// ---- the scene -------------------------------------------------------------------------------

void Build(Scene& s, const Layout& L, Counters& c, const std::vector<std::string>& actions) {
    PhysicsWorld& world = s.System<PhysicsWorld>();
    world.IgnoreLayerCollision(kChaserLayer, kChaserLayer);
    world.IgnoreLayerCollision(kPlayerLayer, kChaserLayer);
    world.IgnoreLayerCollision(kChaserLayer, kZoneLayer);
    world.IgnoreLayerCollision(kWorldLayer, kZoneLayer);
    world.IgnoreLayerCollision(kZoneLayer, kZoneLayer);
    NavSystem& nav = s.System<NavSystem>();
    // Radius and height match the capsules made below, so a path found here is one a chaser fits
    // through. The climb of 0.3 m is below the lowest furniture, 0.5 m, so paths lead round it,
    // not over it.
    NavBuildSettings& ns = nav.settings;
    ns.cellSize = 0.25f;
    ns.cellHeight = 0.1f;
    ns.agentHeight = 1.8f;
    ns.agentRadius = 0.4f;
    ns.agentMaxClimb = 0.3f;
    ns.agentMaxSlope = 45;
    ns.regionMinSize = 8;
    ns.regionMergeSize = 20;
    ns.edgeMaxLength = 12;
    ns.edgeMaxError = 1.3f;
    ns.vertsPerPoly = 6;
    ns.detailSampleDistance = 6;
    ns.detailSampleMaxError = 1;

    GameObject* root = s.CreateObject("BusyChapter");
    GameObject* worldGroup = s.CreateObject("World", root);
    auto solid = [&](const char* name, const BoxSpec& b) {
        GameObject* o = s.CreateObject(name, worldGroup);
        o->transform.localPosition = b.center;
        o->layer = kWorldLayer;
        o->AddComponent<BoxCollider>()->size = b.size;
    };
    // A slab 1 m thick centred at -0.5 has its top at y = 0, the height that the walls, the
    // furniture and the route are measured from.
    solid("Floor", {{30, -0.5f, 30}, {60, 1, 60}});
    for (const BoxSpec& b : L.boxes) solid("Box", b);
    s.CreateObject("Navigation", root);

    // Gives an object its layer and a mover with the same body for the player and the chasers; the
    // caller hands the returned pointer to its behaviour.
    auto capsule = [&](GameObject* o, int layer) {
        o->layer = layer;
        auto* m = o->AddComponent<CharacterMover>();
        m->height = 1.8f;
        m->radius = 0.4f;
        return m;
    };
    GameObject* player = s.CreateObject("Player", root);
    // The middle of the first room. A standing capsule's centre is at 0.9, so the player drops the
    // last 0.1 m in the first steps.
    player->transform.localPosition = {6, 1, 6};
    player->tag = "Player";
    auto* pb = player->AddComponent<Player>();
    pb->mover = capsule(player, kPlayerLayer);
    pb->route = &L.route;
    pb->counters = &c;

    GameObject* triggers = s.CreateObject("Triggers", root);
    char tag[16];
    for (size_t n = 0; n < L.zones.size(); ++n) {
        GameObject* z = s.CreateObject("Zone", triggers);
        // The tags run from zone_00 to zone_29 and then repeat, while the action names stop at
        // zone_19. So 40 of the 60 zones can match, and 20 do all the comparisons for nothing.
        std::snprintf(tag, sizeof tag, "zone_%02d", int(n % 30));
        z->tag = tag;
        z->layer = kZoneLayer;
        z->transform.localPosition = L.zones[n];
        auto* box = z->AddComponent<BoxCollider>();
        box->size = {2, 2, 2};
        box->isTrigger = true;
        auto* zb = z->AddComponent<Zone>();
        zb->actions = &actions;
        zb->counters = &c;
    }

    GameObject* chasers = s.CreateObject("Chasers", root);
    for (size_t k = 0; k < L.chasers.size(); ++k) {
        GameObject* o = s.CreateObject("Chaser", chasers);
        o->transform.localPosition = L.chasers[k];
        auto* cb = o->AddComponent<Chaser>();
        // The index also sets the chaser's turn for path queries, so it has to differ between
        // them.
        cb->k = int(k);
        cb->mover = capsule(o, kChaserLayer);
        cb->player = &player->transform;
        cb->nav = &nav;
        cb->counters = &c;
    }

    GameObject* logic = s.CreateObject("Logic", root);
    for (int id = 0; id < 40; ++id) {
        auto* b = s.CreateObject("FrameLogic", logic)->AddComponent<FrameLogic>();
        b->s.Init(id);
        b->counters = &c;
    }
    for (int id = 0; id < 20; ++id) {
        auto* b = s.CreateObject("StepLogic", logic)->AddComponent<StepLogic>();
        b->s.Init(id);
        b->counters = &c;
    }
    GameObject* routines = s.CreateObject("Routines", root);
    for (int n = 0; n < 30; ++n) {
        auto* b = s.CreateObject("Routine", routines)->AddComponent<Ticker>();
        b->frames = L.periods[size_t(n)];
        b->counters = &c;
    }
}

// ---- measurement -------------------------------------------------------------------------

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Processor time of the whole process, all threads added up. It can exceed the elapsed time when
// several threads work and leaves out the time spent waiting.
double CpuNow() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

struct Run {
    double usPerFrame, cpuUsPerFrame, startupMs;
    Counters counters;
    long steps, polygons;
};

// One complete measurement on a new engine, from start-up to the last frame. The caller must pass
// at least one frame, as the times are divided by the number.
Run RunOnce(const Layout& L, int frames) {
    // Built on the first call only and before the clock starts, so it isn't part of the start-up
    // time.
    static const std::vector<std::string> actions = [] {
        std::vector<std::string> a;
        char buf[16];
        for (int i = 0; i < 20; ++i) {
            std::snprintf(buf, sizeof buf, "zone_%02d", i);
            a.push_back(buf);
        }
        return a;
    }();
    // Declared before the engine so that it is destroyed after it: the behaviours hold pointers to
    // the counters in it.
    Run r{};
    double t0 = Now();
    HeadlessPlatform platform;
    Engine engine(platform);
    // Only registers the builder; Build runs when LoadNow asks for scene 0, the only one
    // registered, so its cost falls into the start-up time.
    engine.scenes.Register("BusyChapter", [&](Scene& s) { Build(s, L, r.counters, actions); });
    engine.scenes.LoadNow(0);
    Scene& scene = *engine.scene();
    r.startupMs = (Now() - t0) * 1e3;
    const double dt = 1.0 / 60.0;
    // Both clocks are read right around the loop, so neither the load before it nor reading the
    // statistics after it counts towards a frame.
    double w0 = Now(), c0 = CpuNow();
    for (int f = 0; f < frames; ++f) engine.Frame(dt);
    double w1 = Now(), c1 = CpuNow();
    r.usPerFrame = (w1 - w0) * 1e6 / frames;
    r.cpuUsPerFrame = (c1 - c0) * 1e6 / frames;
    r.steps = scene.System<PhysicsWorld>().stats().steps;
    r.polygons = scene.System<NavSystem>().polygonCount();
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 20000, runs = 5, warmup = 2000;
    // The bound guarantees a value after each option, and an option standing last is ignored. Text
    // that isn't a number reads as 0, which the lower limit raises to 1 for frames and runs.
    for (int i = 1; i + 1 < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames")) frames = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--runs")) runs = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--warmup")) warmup = std::max(0, std::atoi(argv[++i]));
    }
    const Layout L = MakeLayout();
    // The result is thrown away. The run is there to load code and fill caches before anything is
    // measured, and --warmup 0 skips it.
    if (warmup > 0) RunOnce(L, warmup);
    std::vector<Run> all;
    for (int i = 0; i < runs; ++i) all.push_back(RunOnce(L, frames));

    // Each run starts from the same layout and uses the same frame time, so the first run's
    // counters stand for the others.
    const Counters& c = all.front().counters;
    std::printf("engine workload: %d frames, %d runs after a warm-up of %d frames\n", frames, runs, warmup);
    std::printf("physics steps          %ld\n", all.front().steps);
    std::printf("player distance        %.1f m (%.2f laps, %ld waypoints)\n", c.playerDistance, c.playerDistance / 264.0,
                c.waypoints);
    std::printf("trigger enters/exits   %ld / %ld\n", c.enters, c.exits);
    std::printf("per-step checks        %ld\n", c.checks);
    std::printf("button toggles         %ld\n", c.toggles);
    std::printf("routine ticks          %ld\n", c.routineTicks);
    std::printf("path queries           %ld, %.1f points per path (%ld in all), %ld empty\n", c.pathQueries,
                c.pathQueries ? double(c.pathPoints) / double(c.pathQueries) : 0.0, c.pathPoints, c.emptyPaths);
    std::printf("chaser distance        %.1f m\n", c.chaserDistance);
    std::printf("flag changes           %ld per frame, %ld per step\n", c.frameChanges, c.stepChanges);
    std::printf("nav mesh polygons      %ld\n", all.front().polygons);

    std::vector<double> us, cpu, start;
    for (const Run& r : all) {
        us.push_back(r.usPerFrame);
        cpu.push_back(r.cpuUsPerFrame);
        start.push_back(r.startupMs);
    }
    // Takes a copy, so sorting leaves the caller's list alone. With an even number it picks the
    // upper of the two middle values: the third smallest of four.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("frame time             median %.2f us, min %.2f, max %.2f (per frame)\n", median(us),
                *std::min_element(us.begin(), us.end()), *std::max_element(us.begin(), us.end()));
    std::printf("cpu time               median %.2f us per frame\n", median(cpu));
    std::printf("start-up               median %.1f ms (scene build, colliders, nav mesh)\n", median(start));
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    // Linux reports this in kilobytes. It is the peak over the whole process, so it covers the
    // warm-up and all runs together.
    std::printf("peak memory            %.1f MB (max resident set)\n", double(ru.ru_maxrss) / 1024.0);
    return 0;
}
