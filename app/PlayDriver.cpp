#include "app/PlayDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField2.h"
#include "game/player/JoyStick.h"

namespace nl {

namespace {

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

template <class T>
T* FirstShown(Scene* s) {
    if (!s) return nullptr;
    for (GameObject* o : s->Objects())
        if (o->activeInHierarchy())
            if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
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

// Fingers of the driver: 0 taps, 1.. hold, 9 turns the view, 8 walks.
constexpr int kLookFinger = 9;
constexpr int kWalkFinger = 8;

// A point of the element where it takes a tap (it is on top there), on a grid over it.
std::optional<glm::vec2> ShownPointOf(UISystem& ui, GameObject& g) {
    auto* rt = g.GetComponent<RectTransform>();
    if (!rt) return std::nullopt;
    const glm::vec2 center = ui.ScreenCenterOf(g);
    const glm::vec2 half = rt->CanvasRect().size() * 0.5f * ui.ScaleOf(g);
    constexpr int kSteps = 8;
    for (int y = 0; y <= kSteps; ++y)
        for (int x = 0; x <= kSteps; ++x) {
            glm::vec2 at = center + half * glm::vec2(float(2 * x - kSteps) / kSteps, float(2 * y - kSteps) / kSteps) * 0.95f;
            if (ui.PressTargetAt(at) == &g) return at;
        }
    return std::nullopt;
}

std::string Where(glm::vec3 p) { return "(" + Number(p.x) + ", " + Number(p.y) + ", " + Number(p.z) + ")"; }

}  // namespace
float YawOf(const Transform& t) {
    glm::vec3 f = t.forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

float WrapDegrees(float d) {
    d = std::fmod(d + 180.0f, 360.0f);
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}

PlayDriver::PlayDriver(Engine& engine, std::function<void()> frame) : engine_(engine), frame_(std::move(frame)) {}

void PlayDriver::Frames(long n) {
    for (long i = 0; i < n && !engine_.platform.quitRequested(); ++i) {
        if (frame_)
            frame_();
        else
            engine_.Frame(kStep);
    }
}

void PlayDriver::Seconds(double s) { Frames(std::lround(s / kStep)); }

GameObject* PlayDriver::Find(const std::string& name) const {
    Scene* s = engine_.scene();
    if (!s) return nullptr;
    if (name.find('/') != std::string::npos) return s->Find(name);
    GameObject* first = nullptr;
    for (GameObject* g : s->FindAll(name)) {
        if (g->activeInHierarchy()) return g;
        if (!first) first = g;
    }
    return first;
}

bool PlayDriver::Shown(const std::string& name) const {
    GameObject* g = Find(name);
    return g && g->activeInHierarchy();
}

std::string PlayDriver::TextOf(const std::string& name) const {
    GameObject* g = Find(name);
    Text* t = g ? g->GetComponent<Text>() : nullptr;
    if (g && !t) t = g->GetComponentInChildren<Text>();
    return t ? t->text : "<no label " + name + ">";
}

CharacterControl* PlayDriver::Player() const { return FirstShown<CharacterControl>(engine_.scene()); }

std::string PlayDriver::Walk(const std::string& tag) { return Move(glm::vec3(0.0f), tag); }
std::string PlayDriver::WalkTo(glm::vec3 feet) { return Move(feet, ""); }

std::string PlayDriver::Press(const std::string& name) {
    Scene* s = engine_.scene();
    if (!s) return "no scene is loaded";
    GameObject* g = Find(name);
    if (!g) return "no object named " + Quote(name) + " in scene " + Quote(s->name());
    auto* b = g->GetComponent<Button>();
    if (!b) return Quote(name) + " is not a button";
    if (!g->activeInHierarchy()) return Quote(name) + " is not shown";
    if (!b->interactable) return Quote(name) + " is not interactable";
    auto& ui = s->System<UISystem>();
    glm::vec2 at = ui.ScreenCenterOf(*g);
    if (ui.PressTargetAt(at) != g) {
        // A finger taps where the button shows: a large one may be covered in the middle.
        std::optional<glm::vec2> open = ShownPointOf(ui, *g);
        if (!open) {
            GameObject* hit = ui.HitTest(at);
            return Quote(name) + " is covered by " + (hit ? Quote(hit->name) : std::string("nothing that takes a tap"));
        }
        at = *open;
    }
    long before = ui.clicks;
    engine_.input.pointerEvents.push_back({0, PointerPhase::Down, at});
    Frames(1);
    if (engine_.scene() != s) return {};
    engine_.input.pointerEvents.push_back({0, PointerPhase::Up, at});
    Frames(1);
    if (engine_.scene() == s && ui.clicks == before) return "the tap on " + Quote(name) + " did not click it";
    return {};
}

std::string PlayDriver::Look(float yaw, float pitch) {
    Scene* s = engine_.scene();
    CharacterControl* cc = FirstShown<CharacterControl>(s);
    if (!cc) return "there is no player in scene " + Quote(s ? s->name() : "(none)");
    FixedTouchField2* area = FirstShown<FixedTouchField2>(s);
    if (!area) return "there is no look area on the screen";
    auto& ui = s->System<UISystem>();
    auto* rt = area->gameObject->GetComponent<RectTransform>();
    if (!rt) return "the look area has no place on the screen";
    Rect r = rt->CanvasRect();
    glm::vec2 at = (r.min + r.size() * area->freePoint) * ui.ScaleOf(*area->gameObject);
    if (ui.PressTargetAt(at) != area->gameObject) {
        GameObject* hit = ui.HitTest(at);
        return "the look area is covered by " + (hit ? Quote(hit->name) : std::string("nothing"));
    }
    // A scene may change the sensitivity while the view passes over something (the yard's
    // keypad slows the look): what is left of the turn is dragged again, up to six times.
    const glm::vec2 from = at;
    for (int pass = 0;; ++pass) {
        at = from;  // each drag starts on the free point of the look area
        const float sens = cc->Sensitivity();
        if (!(sens > 0) || !std::isfinite(sens)) return "the look sensitivity is " + Number(sens);
        const float wantPitch = std::clamp(pitch, -cc->lookXLimit, cc->lookXLimit);
        // Drag as a finger does, at most 40 pixels a frame, then let the last move apply; a
        // turn that would take more than 10 s of dragging fails instead of dragging for ever.
        constexpr float kPixelsPerFrame = 40.0f;
        constexpr int kMaxDragFrames = 600;
        // A player who inverted the vertical look drags the other way for the same tilt.
        const float up = cc->VerticalLookSign();
        glm::vec2 left(WrapDegrees(yaw - YawOf(cc->gameObject->transform)) / sens, up * (wantPitch + cc->rotationX) / sens);
        const float dragFrames = std::ceil(glm::length(left) / kPixelsPerFrame);
        if (!(dragFrames <= kMaxDragFrames))
            return "the look sensitivity " + Value(sens) + " is too low: the turn would take more than " +
                   std::to_string(kMaxDragFrames) + " frames of dragging";
        engine_.input.pointerEvents.push_back({kLookFinger, PointerPhase::Down, at});
        Frames(1);
        for (int i = 0; i < int(dragFrames) && engine_.scene() == s; ++i) {
            glm::vec2 step = left;
            if (glm::length(step) > kPixelsPerFrame) step *= kPixelsPerFrame / glm::length(step);
            left -= step;
            at += glm::vec2(step.x, -step.y);  // dragging up the screen looks up
            engine_.input.pointerEvents.push_back({kLookFinger, PointerPhase::Move, at});
            Frames(1);
        }
        engine_.input.pointerEvents.push_back({kLookFinger, PointerPhase::Up, at});
        Frames(2);
        if (engine_.scene() != s) return "the scene changed while turning";
        float haveYaw = YawOf(cc->gameObject->transform), havePitch = -cc->rotationX;
        const bool off = std::fabs(WrapDegrees(haveYaw - yaw)) > 0.5f || std::fabs(havePitch - wantPitch) > 0.5f;
        if (off && pass < 5) continue;
        // Still off: the sensitivity keeps changing under the finger (a key zone's edge
        // slows the look and the next step leaves it). Settle in short drags of half the
        // remaining turn each, measured after every drag, which closes in whatever the
        // sensitivity does from one step to the next.
        for (int settle = 0; off && settle < 90; ++settle) {
            const float yawLeft = WrapDegrees(yaw - haveYaw), pitchLeft = wantPitch - havePitch;
            if (std::fabs(yawLeft) <= 0.25f && std::fabs(pitchLeft) <= 0.25f) break;
            const float now = cc->Sensitivity();
            if (!(now > 0) || !std::isfinite(now)) return "the look sensitivity is " + Number(now);
            glm::vec2 step = 0.5f * glm::vec2(yawLeft, cc->VerticalLookSign() * pitchLeft) / now;
            if (glm::length(step) > kPixelsPerFrame) step *= kPixelsPerFrame / glm::length(step);
            engine_.input.pointerEvents.push_back({kLookFinger, PointerPhase::Down, from});
            Frames(1);
            engine_.input.pointerEvents.push_back({kLookFinger, PointerPhase::Move, from + glm::vec2(step.x, -step.y)});
            Frames(1);
            engine_.input.pointerEvents.push_back({kLookFinger, PointerPhase::Up, from + glm::vec2(step.x, -step.y)});
            Frames(2);
            if (engine_.scene() != s) return "the scene changed while turning";
            haveYaw = YawOf(cc->gameObject->transform);
            havePitch = -cc->rotationX;
        }
        if (std::fabs(WrapDegrees(haveYaw - yaw)) > 0.5f || std::fabs(havePitch - pitch) > 0.5f)
            return "the view turned to yaw " + Number(haveYaw) + " pitch " + Number(havePitch) +
                   (std::fabs(pitch) > cc->lookXLimit ? " (the tilt stops at " + Number(cc->lookXLimit) + ")" : "");
        return {};
    }
}

std::string PlayDriver::Aim(const std::string& name) {
    Scene* s = engine_.scene();
    if (!s) return "no scene is loaded";
    GameObject* g = Find(name);
    if (!g) return "no object named " + Quote(name) + " in scene " + Quote(s->name());
    if (!g->activeInHierarchy()) return Quote(name) + " is not shown";
    if (g->GetComponent<RectTransform>()) return Quote(name) + " is on the screen, not in the world";
    CharacterControl* cc = FirstShown<CharacterControl>(s);
    if (!cc) return "there is no player in scene " + Quote(s->name());
    if (!cc->playerCamera) return "the player has no camera to aim with";
    auto point = [&] {
        auto* c = g->GetComponent<PhysicsCollider>();
        return c ? c->ComputeShape().center : g->transform.position();
    };
    // The angles from the eye to the point and how far the line of sight is off it.
    struct Sight {
        float yaw = 0, pitch = 0, off = 0;
        bool ok = false;
    };
    auto sight = [&] {
        Sight v;
        Transform& eye = cc->playerCamera->gameObject->transform;
        glm::vec3 d = point() - eye.position();
        if (glm::length(d) < 1e-3f) return v;
        d = glm::normalize(d);
        v.yaw = glm::degrees(std::atan2(d.x, d.z));
        v.pitch = glm::degrees(std::asin(std::clamp(d.y, -1.0f, 1.0f)));
        v.off = glm::degrees(std::acos(std::clamp(glm::dot(d, glm::normalize(eye.forward())), -1.0f, 1.0f)));
        v.ok = true;
        return v;
    };
    // The eye sits on the body's turning axis, so one look is near; a few more close in
    // on whatever the tilt or a slowing zone left over.
    // Once on it, two physics steps let the zones report what the line of sight now lies
    // in: a key left in the step that enters the next reports its exit after the entry.
    auto settle = [&] {
        const double until = engine_.time.fixedTime + 2 * engine_.time.fixedDeltaTime - 1e-9;
        for (int i = 0; i < 12 && engine_.time.fixedTime < until && engine_.scene() == s; ++i) Frames(1);
        return std::string();
    };
    for (int pass = 0; pass < 4; ++pass) {
        Sight v = sight();
        if (!v.ok) return "the eye is at the centre of " + Quote(name);
        if (v.off <= kAimTolerance) return settle();
        if (std::fabs(v.pitch) > cc->lookXLimit + kAimTolerance)
            return Quote(name) + " is out of the tilt's reach: it lies " + Number(std::fabs(v.pitch)) + " degrees " +
                   (v.pitch > 0 ? "above" : "below") + " the horizon and the tilt stops at " + Number(cc->lookXLimit);
        std::string why = Look(v.yaw, std::clamp(v.pitch, -cc->lookXLimit, cc->lookXLimit));
        if (!why.empty()) return "the view did not settle on " + Quote(name) + ": " + why;
    }
    Sight v = sight();
    if (v.ok && v.off <= kAimTolerance) return settle();
    return "the view did not settle on " + Quote(name) + ": the crosshair is " + Number(v.off) + " degrees off it";
}

std::string PlayDriver::Hold(const std::string& name, glm::vec2 slide) {
    Scene* s = engine_.scene();
    if (!s) return "no scene is loaded";
    if (held_.count(name)) return Quote(name) + " is already held";
    GameObject* g = Find(name);
    if (!g) return "no object named " + Quote(name) + " in scene " + Quote(s->name());
    if (!g->activeInHierarchy()) return Quote(name) + " is not shown";
    auto& ui = s->System<UISystem>();
    auto* rt = g->GetComponent<RectTransform>();
    if (!rt) return Quote(name) + " is not on the screen";
    const glm::vec2 off = slide;
    // The finger lands on the centre and slides to (X right, Y up), in halves of the
    // element's size, as a thumb pushes a stick.
    glm::vec2 half = rt->CanvasRect().size() * 0.5f * ui.ScaleOf(*g);
    glm::vec2 center = ui.ScreenCenterOf(*g);
    glm::vec2 at = center + glm::vec2(off.x * half.x, -off.y * half.y);
    GameObject* top = ui.PressTargetAt(center);
    if (top != g) {
        GameObject* hit = ui.HitTest(center);
        return Quote(name) + " is covered by " + (hit ? Quote(hit->name) : std::string("nothing that takes a touch"));
    }
    if (auto* b = g->GetComponent<Button>(); b && !b->interactable) return Quote(name) + " is not interactable";
    int finger = 1;
    for (bool used = true; used; ++finger) {
        used = false;
        for (auto& [n, h] : held_) used |= h.finger == finger;
        if (!used) break;
    }
    held_[name] = Held{finger, at};
    engine_.input.pointerEvents.push_back({finger, PointerPhase::Down, center});
    if (at != center) engine_.input.pointerEvents.push_back({finger, PointerPhase::Move, at});
    Frames(1);
    return {};
}

std::string PlayDriver::Drag(const std::string& name, glm::vec2 slide) {
    if (std::string err = Hold(name); !err.empty()) return err;
    Held& h = held_[name];
    GameObject* g = Find(name);
    auto& ui = engine_.scene()->System<UISystem>();
    const glm::vec2 half = g->GetComponent<RectTransform>()->CanvasRect().size() * 0.5f * ui.ScaleOf(*g);
    h.at += glm::vec2(slide.x * half.x, -slide.y * half.y);
    engine_.input.pointerEvents.push_back({h.finger, PointerPhase::Move, h.at});
    Frames(1);
    return Release(name);
}

std::string PlayDriver::Release(const std::string& name) {
    auto it = held_.find(name);
    if (it == held_.end()) return Quote(name) + " is not held";
    Held h = it->second;
    held_.erase(it);
    engine_.input.pointerEvents.push_back({h.finger, PointerPhase::Up, h.at});
    Frames(1);
    return {};
}

namespace {

// The trigger zone with the tag nearest to `from`, or null; with `hidden`, a zone that is
// switched off counts too.
PhysicsCollider* ZoneTagged(Scene* s, const std::string& tag, glm::vec3 from, bool hidden = false) {
    PhysicsCollider* best = nullptr;
    float bestDist = 0;
    for (GameObject* o : s->Objects()) {
        if ((!hidden && !o->activeInHierarchy()) || o->tag != tag) continue;
        auto* c = o->GetComponent<PhysicsCollider>();
        if (!c || !c->isTrigger || (!hidden && !c->enabled)) continue;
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


}  // namespace

// Walks as a thumb on the stick and a finger on the look area would: the body turns
// towards the next corner of the nav-mesh path while the stick pushes towards it.
std::string PlayDriver::Move(glm::vec3 goal, const std::string& zoneTag) {
    constexpr double kStuckSeconds = 3.0;
    constexpr float kTurnPerFrame = 9.0f;  // degrees
    constexpr float kArrive = 0.35f;       // metres from the last corner
    Scene* s = engine_.scene();
    CharacterControl* cc = FirstShown<CharacterControl>(s);
    if (!cc) return "there is no player in scene " + Quote(s ? s->name() : "(none)");
    auto* mover = cc->gameObject->GetComponent<CharacterMover>();
    if (!mover) return "the player has no character mover";
    JoyStick* stick = FirstShown<JoyStick>(s);
    FixedTouchField2* area = FirstShown<FixedTouchField2>(s);
    if (!stick || !area) return "the movement stick or the look area is not on the screen";
    if (!cc->enabled || !cc->canMove) return "the player cannot move now";
    auto& ui = s->System<UISystem>();
    Transform& body = cc->gameObject->transform;
    auto feet = [&] { return body.position() - glm::vec3(0.0f, mover->height * 0.5f - mover->center.y, 0.0f); };

    PhysicsCollider* zone = nullptr;
    PhysicsCollider* reach = ReachOf(*cc);
    if (!zoneTag.empty()) {
        zone = ZoneTagged(s, zoneTag, feet());
        if (!zone) return "there is no trigger zone tagged " + Quote(zoneTag) + " in scene " + Quote(s->name());
        if (!reach) return "the player has no collider to feel zones with";
    }
    auto arrivedInZone = [&] { return zone && reach && zone->ComputeShape().Overlaps(reach->ComputeShape()); };
    if (arrivedInZone()) return {};

    NavSystem& nav = s->System<NavSystem>();
    if (zone) {
        glm::vec3 center = zone->ComputeShape().center;
        Aabb box = zone->ComputeShape().Bounds();
        if (!nav.SamplePosition(glm::vec3(center.x, box.min.y, center.z), goal, 2.5f))
            return "the zone " + Quote(zoneTag) + " is not near walkable ground";
    }
    NavPath path = nav.FindPath(feet(), goal);
    if (!path.ok()) return "cannot walk to " + Where(goal) + ": " + path.error();
    if (!zone) {
        // The path ends on the walkable ground nearest the place asked for.
        glm::vec3 end = path.corners.back();
        float off = glm::distance(glm::vec2(end.x, end.z), glm::vec2(goal.x, goal.z));
        if (off > 0.6f)
            return "cannot walk to " + Where(goal) + ": the nearest walkable ground is " + Number(off) + " m away";
        goal = end;
    }

    // Thumb on the stick, finger on the look area.
    const glm::vec2 stickAt = ui.ScreenCenterOf(*stick->gameObject);
    if (ui.PressTargetAt(stickAt) != stick->gameObject) {
        GameObject* hit = ui.HitTest(stickAt);
        return "the movement stick is covered by " + (hit ? Quote(hit->name) : std::string("nothing"));
    }
    auto* art = area->gameObject->GetComponent<RectTransform>();
    Rect ar = art->CanvasRect();
    const glm::vec2 lookFrom = (ar.min + ar.size() * area->freePoint) * ui.ScaleOf(*area->gameObject);
    if (ui.PressTargetAt(lookFrom) != area->gameObject) return "the look area is covered";
    const float sens = cc->Sensitivity();
    if (!(sens > 0) || !std::isfinite(sens) || kTurnPerFrame / sens > 1000.0f)  // pixels a frame
        return "the look sensitivity " + Value(sens) + " is too low to turn while walking";
    const glm::vec2 stickHalf = stick->gameObject->GetComponent<RectTransform>()->CanvasRect().size() * 0.5f *
                                ui.ScaleOf(*stick->gameObject);
    auto& events = engine_.input.pointerEvents;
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

    // The walk is over only where the player stands still with his hands in the zone (or
    // his feet at the point). The step in, or a turn on the way, can carry the hands out
    // again: then he walks on towards the goal and stops at once, a few times.
    constexpr int kAttempts = 3;
    for (int attempt = 1;; ++attempt) {
        lookAt = lookFrom;
        events.push_back({kWalkFinger, PointerPhase::Down, stickAt});
        events.push_back({kLookFinger, PointerPhase::Down, lookAt});
        if (attempt > 1) path = nav.FindPath(feet(), goal);
        if (!path.ok()) {
            letGo();
            return "cannot walk to " + Where(goal) + ": " + path.error();
        }
        size_t next = 1;
        float best = PathLength(feet(), path.corners, next);
        long frame = 0, lastProgress = 0;
        const long limit = long((best / std::max(0.5f, cc->walkingSpeed * 0.25f) + 20.0) * 60.0);
        while (true) {
            if (engine_.scene() != s) return "the scene changed while walking";
            glm::vec3 at = feet();
            if (arrived()) {
                if (zone && attempt == 1) {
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
                return "the player was stopped at " + Where(at);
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
                return "stuck at " + Where(at) + " for " + Number(kStuckSeconds) + " s, " + Number(remaining) +
                       " m short of " + Where(goal);
            }
            if (frame > limit) {
                letGo();
                return "did not arrive in time; at " + Where(at) + ", " + Number(remaining) + " m to go";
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
        if (engine_.scene() != s) return "the scene changed while walking";
        if (arrived()) return {};
        if (attempt == kAttempts) break;
    }
    glm::vec3 at = feet();
    if (!zone)
        return "stopped at " + Where(at) + ", " +
               Number(glm::distance(glm::vec2(at.x, at.z), glm::vec2(goal.x, goal.z))) + " m from " + Where(goal);
    return "stopped at " + Where(at) + " with the interaction collider " +
           Number(Gap(reach->ComputeShape().Bounds(), zone->ComputeShape().Bounds())) + " m outside the zone " +
           Quote(zoneTag);
}


std::string PlayDriver::Stand(const std::string& tag) {
    Scene* s = engine_.scene();
    CharacterControl* cc = Player();
    if (!cc) return "there is no player in scene " + Quote(s ? s->name() : "(none)");
    auto* mover = cc->gameObject->GetComponent<CharacterMover>();
    if (!mover) return "the player has no character mover";
    Transform& body = cc->gameObject->transform;
    const glm::vec3 lift(0.0f, mover->height * 0.5f - mover->center.y, 0.0f);
    // A zone switched off still marks its place: standing there, nothing reports it.
    PhysicsCollider* zone = ZoneTagged(s, tag, body.position() - lift);
    const bool live = zone != nullptr;
    if (!zone) zone = ZoneTagged(s, tag, body.position() - lift, true);
    if (!zone) return "there is no trigger zone tagged " + Quote(tag) + " in scene " + Quote(s->name());
    PhysicsCollider* reach = ReachOf(*cc);
    if (!reach) return "the player has no collider to feel zones with";
    const glm::vec3 middle = zone->ComputeShape().center;
    glm::vec3 spot;
    if (!s->System<NavSystem>().SamplePosition(glm::vec3(middle.x, zone->ComputeShape().Bounds().min.y, middle.z), spot, 2.5f))
        return "the zone " + Quote(tag) + " is not near walkable ground";
    glm::vec2 to(middle.x - spot.x, middle.z - spot.z);
    float yaw = glm::length(to) > 0.05f ? glm::degrees(std::atan2(to.x, to.y)) : YawOf(body);
    body.localPosition = spot + lift;
    body.SetLocalEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
    Frames(2);  // a physics step at least
    if (live && !zone->ComputeShape().Overlaps(reach->ComputeShape()))
        return "standing at " + Where(spot) + " the interaction collider is " +
               Number(Gap(reach->ComputeShape().Bounds(), zone->ComputeShape().Bounds())) + " m outside the zone";
    return {};
}

}  // namespace nl
