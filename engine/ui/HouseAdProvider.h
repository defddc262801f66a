#pragma once
// Our own rewarded advert, for desktop and headless runs where no advertising SDK exists:
// a full-screen panel ("HouseAdPanel") that counts down kSeconds of real time and only
// then offers its close button ("HouseAdCloseButton"); closing it then is a watched
// advert. Tests and plays pick how the next adverts behave (`script`).
#include <string>

#include "engine/core/RewardedAdProvider.h"

namespace nl {

class Engine;
class GameObject;
class Scene;
class Text;

class HouseAdProvider : public RewardedAdProvider {
public:
    // How the adverts behave: watched to the end; closable from the start (a close before
    // the end forfeits the reward); no advert to serve; no network at all.
    enum class Script { Watch, Skippable, NoFill, Offline };
    static constexpr double kSeconds = 5.0;      // the advert's length
    static constexpr double kLoadSeconds = 0.5;  // how long a load takes

    explicit HouseAdProvider(Engine& engine) : engine_(engine) {}
    ~HouseAdProvider() override;

    Script script = Script::Watch;
    // "watch", "skippable", "no-fill", "offline"; false for any other word.
    static bool ParseScript(const std::string& word, Script* out);

    void Initialize(const Config& config, std::function<void()> done) override;
    void Load(std::function<void(LoadError)> done) override;
    bool ready() const override { return loaded_; }
    void Show(ShowEvents events) override;
    void Pump(double realSeconds) override;

    bool showing() const { return panel_ != nullptr; }
    // The close button's handler.
    void Close();

private:
    void Finish(Outcome outcome);
    void BuildPanel(Scene& scene);
    bool SceneGone() const;

    Engine& engine_;
    bool initialised_ = false;
    bool loaded_ = false;
    std::function<void(LoadError)> loadDone_;
    double loadLeft_ = 0;
    ShowEvents events_;
    double left_ = 0;  // seconds of the advert still to run
    Scene* panelScene_ = nullptr;
    long panelLoad_ = 0;
    GameObject* panel_ = nullptr;
    GameObject* close_ = nullptr;
    Text* countdown_ = nullptr;
};

}  // namespace nl
