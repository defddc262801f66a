#pragma once
// The test room on a real headless engine, with the player's pieces at hand and the
// fingers a player has: taps, drags on the look area, a thumb on the stick.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "app/TestRooms.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterMover.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/player/CharacterControl.h"
#include "game/player/FixedTouchField2.h"
#include "game/player/JoyStick.h"
#include "game/player/Medkit.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerPrefHealt.h"
#include "tests/TestEngine.h"

namespace nl::test {

struct PlayerRoom {
    // `extra` adds to the room after it is built (a creature's attack box, a ledge).
    // `preset` writes stored settings first, as an earlier session would have.
    // `build` and `room` choose another test room (the arena).
    explicit PlayerRoom(const std::string& dir = TempDir("player"), std::function<void(Scene&)> extra = nullptr,
                        std::function<void(Settings&)> preset = nullptr, void (*build)(Scene&) = BuildTestRoom,
                        const char* room = "TestRoom")
        : t(dir) {
        if (preset) preset(t.engine.settings);
        t.engine.scenes.Register(room, [extra, build](Scene& s) {
            build(s);
            if (extra) extra(s);
        });
        t.engine.scenes.LoadNow(t.engine.scenes.BuildIndexOf(room));
    }

    Engine& engine() { return t.engine; }
    Scene& scene() { return *t.engine.scene(); }
    Input& input() { return t.engine.input; }
    void Frames(int n) { t.Frames(n); }
    void Seconds(double s) { t.Seconds(s); }

    GameObject* Obj(const std::string& name) { return scene().Find(name); }
    bool Shown(const std::string& name) {
        GameObject* o = Obj(name);
        return o && o->activeInHierarchy();
    }
    template <class T>
    T* Get(const std::string& object) {
        GameObject* o = Obj(object);
        return o ? o->GetComponent<T>() : nullptr;
    }
    CharacterControl& cc() { return *Get<CharacterControl>("Player"); }
    CharacterMover& mover() { return *Get<CharacterMover>("Player"); }
    PlayerHealth& health() { return *Get<PlayerHealth>("Player"); }
    PlayerPrefHealt& pphs() { return *Get<PlayerPrefHealt>("GameManager"); }
    Medkit& ms() { return *Get<Medkit>("ActionCol"); }
    GunsPrefaps& gps() { return *Get<GunsPrefaps>("GameManager"); }
    AmmoPrefapScript& apps() { return *Get<AmmoPrefapScript>("GameManager"); }
    Transform& body() { return Obj("Player")->transform; }
    std::string TextOf(const std::string& name) {
        auto* txt = Get<Text>(name);
        return txt ? txt->text : "<no label " + name + ">";
    }

    UISystem& ui() { return scene().System<UISystem>(); }
    glm::vec2 Center(const std::string& name) { return ui().ScreenCenterOf(*Obj(name)); }

    // A tap as a finger makes it, on the element's centre (it must be shown and on top).
    testing::AssertionResult Tap(const std::string& name) {
        GameObject* o = Obj(name);
        if (!o || !o->activeInHierarchy()) return testing::AssertionFailure() << name << " is not shown";
        glm::vec2 at = Center(name);
        if (ui().PressTargetAt(at) != o) return testing::AssertionFailure() << name << " is covered";
        long before = ui().clicks;
        input().pointerEvents.push_back({0, PointerPhase::Down, at});
        Frames(1);
        input().pointerEvents.push_back({0, PointerPhase::Up, at});
        Frames(1);
        if (ui().clicks == before) return testing::AssertionFailure() << name << " did not click";
        return testing::AssertionSuccess();
    }

    // The thumb on the stick: pushes to (x, y) of its range (y forward), or lets go.
    static constexpr int kThumb = 3;
    bool thumbDown = false;
    void Stick(float x, float y) {
        glm::vec2 c = Center("JoyStick");
        auto* rt = Get<RectTransform>("JoyStick");
        glm::vec2 half = rt->CanvasRect().size() * 0.5f * ui().ScaleOf(*Obj("JoyStick"));
        glm::vec2 at = c + glm::vec2(x * half.x, -y * half.y);
        // The thumb lands on the stick's middle and slides out from there.
        if (!thumbDown) input().pointerEvents.push_back({kThumb, PointerPhase::Down, c});
        input().pointerEvents.push_back({kThumb, PointerPhase::Move, at});
        thumbDown = true;
    }
    void LetGoStick() {
        input().pointerEvents.push_back({kThumb, PointerPhase::Up, Center("JoyStick")});
        thumbDown = false;
    }

    // A finger on the look area's free top part, dragged by `pixels` over `frames` frames
    // (screen pixels, y up the screen), then lifted.
    static constexpr int kFinger = 4;
    glm::vec2 LookStart() {
        auto* area = Get<FixedTouchField2>("LookArea");
        Rect r = Get<RectTransform>("LookArea")->CanvasRect();
        return (r.min + r.size() * area->freePoint) * ui().ScaleOf(*Obj("LookArea"));
    }
    void Drag(glm::vec2 pixels, int frames, double dt = 1.0 / 60.0) {
        glm::vec2 at = LookStart();
        input().pointerEvents.push_back({kFinger, PointerPhase::Down, at});
        t.engine.Frame(dt);
        for (int i = 1; i <= frames; ++i) {
            input().pointerEvents.push_back({kFinger, PointerPhase::Move, at + glm::vec2(1, -1) * pixels * (float(i) / frames)});
            t.engine.Frame(dt);
        }
        input().pointerEvents.push_back({kFinger, PointerPhase::Up, at + glm::vec2(1, -1) * pixels});
        t.engine.Frame(dt);
        t.engine.Frame(dt);
    }

    float Yaw() {
        glm::vec3 f = body().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    // Puts the player's feet at p (a teleport the mover picks up at its next move).
    void Teleport(glm::vec3 feet) { body().localPosition = feet + glm::vec3(0, mover().height * 0.5f, 0); }

    TestEngine t;
};

}  // namespace nl::test
