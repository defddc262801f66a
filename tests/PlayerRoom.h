#pragma once
// The test room on the tests' game harness, with the player's pieces at hand and the
// finger moves the controls' tests make by hand: drags on the look area, a thumb on the
// stick (taps are the harness's presses).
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
#include "tests/GameHarness.h"

namespace nl::test {

struct PlayerRoom : GameHarness {
    // `extra` adds to the room after it is built (a creature's attack box, a ledge).
    // `preset` writes stored settings first, as an earlier session would have.
    // `build` and `room` choose another test room (the arena).
    explicit PlayerRoom(const std::string& dir = TempDir("player"), std::function<void(Scene&)> extra = nullptr,
                        std::function<void(Settings&)> preset = nullptr, void (*build)(Scene&) = BuildTestRoom,
                        const char* room = "TestRoom")
        : GameHarness(
              [extra, build, room](SceneManager& m) {
                  m.Register(room, [extra, build](Scene& s) {
                      build(s);
                      if (extra) extra(s);
                  });
              },
              dir) {
        if (preset) preset(settings());
        GameHarness::Start(room);
    }

    Input& input() { return engine().input; }
    void Seconds(double s) { Run(s); }

    GameObject* Obj(const std::string& name) { return scene().Find(name); }
    CharacterControl& cc() { return *Get<CharacterControl>("Player"); }
    CharacterMover& mover() { return *Get<CharacterMover>("Player"); }
    PlayerHealth& health() { return *Get<PlayerHealth>("Player"); }
    PlayerPrefHealt& pphs() { return *Get<PlayerPrefHealt>("GameManager"); }
    Medkit& ms() { return *Get<Medkit>("ActionCol"); }
    GunsPrefaps& gps() { return *Get<GunsPrefaps>("GameManager"); }
    AmmoPrefapScript& apps() { return *Get<AmmoPrefapScript>("GameManager"); }
    Transform& body() { return Obj("Player")->transform; }

    UISystem& ui() { return scene().System<UISystem>(); }
    glm::vec2 Center(const std::string& name) { return ui().ScreenCenterOf(*Obj(name)); }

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
        engine().Frame(dt);
        for (int i = 1; i <= frames; ++i) {
            input().pointerEvents.push_back({kFinger, PointerPhase::Move, at + glm::vec2(1, -1) * pixels * (float(i) / frames)});
            engine().Frame(dt);
        }
        input().pointerEvents.push_back({kFinger, PointerPhase::Up, at + glm::vec2(1, -1) * pixels});
        engine().Frame(dt);
        engine().Frame(dt);
    }

    float Yaw() { return YawOf(body()); }
    // Puts the player's feet at p (a teleport the mover picks up at its next move).
    void Teleport(glm::vec3 feet) { body().localPosition = feet + glm::vec3(0, mover().height * 0.5f, 0); }
};

}  // namespace nl::test
