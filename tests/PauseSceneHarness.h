#pragma once
// A small chapter-like room for the pause menu and achievements tests: a language record,
// a camera with five ambient-occlusion effects, a canvas, and the two prefabs. The game
// runs in-process on a real engine with its stored settings in a temporary folder, and
// can be quit and started again on the same folder.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/ScreenEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"
#include "game/meta/Basarimlar.h"
#include "game/prefabs/AchievementsPrefab.h"
#include "game/prefabs/PauseMenuPrefab.h"
#include "game/shell/DilNumber.h"
#include "game/shell/GraphicPref.h"
#include "game/shell/MouseSensivity.h"
#include "game/shell/PauseMenu.h"
#include "tests/TestEngine.h"

namespace nl::testing_pause {

struct PauseGame {
    // Authoring choices of the room, read when it is built.
    std::optional<Lang> lang = Lang::English;  // none: every language flag 0
    bool authoredAmbientOcclusion = false;
    bool deleteStore = false;

    HeadlessPlatform platform;
    std::unique_ptr<Engine> engine;
    std::string dir;

    // What the last build made.
    PauseMenuPrefab pause;
    AchievementsPrefab ach;
    std::array<ScreenEffect*, 5> ao{};
    DilNumber* dns = nullptr;

    explicit PauseGame(const std::string& name) {
        dir = test::TempDir("pause-" + name);
    }
    ~PauseGame() {
        Quit();
        std::filesystem::remove_all(dir);
    }

    // Starts the game on the data folder (a fresh install the first time) without a scene.
    void Boot() {
        engine = std::make_unique<Engine>(platform);
        engine->settings.Open(dir);
        engine->scenes.Register("0menu", [](Scene& s) { s.CreateObject("MenuMarker"); });
        engine->scenes.Register("test-pause", [this](Scene& s) { Build(s); });
    }
    // Boots if needed and loads the room.
    void Start() {
        if (!engine) Boot();
        engine->scenes.LoadNow(engine->scenes.BuildIndexOf("test-pause"));
    }
    // Quits as a player closing the app does: the store flushes what it holds in memory.
    void Quit() {
        if (!engine) return;
        engine->Shutdown();
        engine.reset();
    }
    void Restart() {
        Quit();
        Start();
    }

    void Build(Scene& s) {
        dns = s.CreateObject("DilNumber")->AddComponent<DilNumber>();
        if (lang) dns->Select(*lang);
        else dns->English = 0;
        GameObject* cam = s.CreateObject("PlayerCamera");
        for (auto& e : ao) {
            e = cam->AddComponent<ScreenEffect>();
            e->kind = ScreenEffectKind::AmbientOcclusion;
            e->enabled = authoredAmbientOcclusion;
        }
        GameObject* canvas = s.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        pause = PauseMenuPrefab::Build(s, canvas, dns, ao);
        ach = AchievementsPrefab::Build(s, canvas, dns, &pause);
        ach.basarimlar->delete_ = deleteStore;
    }

    Scene& scene() const { return *engine->scene(); }
    GameObject* Find(const std::string& name) const { return scene().Find(name); }
    Basarimlar& bs() const { return *ach.basarimlar; }
    Settings& settings() const { return engine->settings; }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60);
    }
    void Run(double seconds) { Frames(int(std::lround(seconds * 60))); }

    // Presses an on-screen button as a finger would: only if it is shown and interactable.
    ::testing::AssertionResult Press(const std::string& name) {
        GameObject* o = Find(name);
        if (!o) return ::testing::AssertionFailure() << "no object " << name;
        auto* b = o->GetComponent<Button>();
        if (!b) return ::testing::AssertionFailure() << name << " is not a button";
        if (!o->activeInHierarchy()) return ::testing::AssertionFailure() << name << " is not shown";
        if (!b->interactable) return ::testing::AssertionFailure() << name << " is not interactable";
        if (!b->Click()) return ::testing::AssertionFailure() << name << " did not run a handler";
        return ::testing::AssertionSuccess();
    }
    bool Shown(const std::string& name) const {
        GameObject* o = Find(name);
        return o && o->activeInHierarchy();
    }
    bool Interactable(const std::string& name) const { return Find(name)->GetComponent<Button>()->interactable; }
    size_t ClickCount() const { return pause.root->GetComponent<AudioSource>()->PlayCount("click"); }
    size_t ChimeCount() const { return bs().gameObject->GetComponent<AudioSource>()->PlayCount("achievement"); }
};

}  // namespace nl::testing_pause
