#pragma once
// A small chapter-like room for the pause menu and achievements tests: a language record,
// a camera with five ambient-occlusion effects, a canvas, and the two prefabs, on the
// tests' game harness (quit and started again on the same data folder, buttons pressed
// through the hit test).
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
#include "tests/GameHarness.h"

namespace nl::testing_pause {

struct PauseGame : test::GameHarness {
    // Authoring choices of the room, read when it is built.
    std::optional<Lang> lang = Lang::English;  // none: every language flag 0
    bool authoredAmbientOcclusion = false;
    bool deleteStore = false;

    // What the last build made.
    PauseMenuPrefab pause;
    AchievementsPrefab ach;
    std::array<ScreenEffect*, 5> ao{};
    DilNumber* dns = nullptr;

    explicit PauseGame(const std::string& name)
        : GameHarness(
              [this](SceneManager& m) {
                  m.Register("0menu", [](Scene& s) { s.CreateObject("MenuMarker"); });
                  m.Register("test-pause", [this](Scene& s) { Build(s); });
              },
              test::TempDir("pause-" + name)) {}
    ~PauseGame() {
        Quit();
        std::filesystem::remove_all(dataDir());
    }

    // Boots if needed and loads the room.
    void Start() {
        if (!running()) Boot();
        GameHarness::Start("test-pause");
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

    Basarimlar& bs() const { return *ach.basarimlar; }
    size_t ClickCount() const { return pause.root->GetComponent<AudioSource>()->PlayCount("click"); }
    size_t ChimeCount() const { return bs().gameObject->GetComponent<AudioSource>()->PlayCount("achievement"); }
};

}  // namespace nl::testing_pause
