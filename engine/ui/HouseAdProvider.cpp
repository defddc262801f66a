#include "engine/ui/HouseAdProvider.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace nl {

namespace {

GameObject* Element(Scene& s, const char* name, GameObject* parent, float ax, float ay, float x, float y, float w,
                    float h) {
    GameObject* o = s.CreateObject(name, parent);
    o->AddComponent<RectTransform>()->Place(ax, ay, x, y, w, h);
    return o;
}

Text* Label(GameObject* o, const std::string& text, float size, glm::vec4 color) {
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    return t;
}

}  // namespace

HouseAdProvider::~HouseAdProvider() = default;

bool HouseAdProvider::ParseScript(const std::string& word, Script* out) {
    static const std::pair<const char*, Script> kWords[] = {
        {"watch", Script::Watch}, {"skippable", Script::Skippable}, {"no-fill", Script::NoFill}, {"offline", Script::Offline}};
    for (auto& [w, s] : kWords)
        if (word == w) {
            *out = s;
            return true;
        }
    return false;
}

void HouseAdProvider::Initialize(const Config&, std::function<void()> done) {
    // Nothing to reach: our adverts are built in. The identifiers are not needed here.
    initialised_ = true;
    if (done) done();
}

void HouseAdProvider::Load(std::function<void(LoadError)> done) {
    if (!initialised_) {
        if (done) done(LoadError::NotInitialised);
        return;
    }
    if (loadDone_) {  // a load is under way: the newer caller hears its end
        loadDone_ = std::move(done);
        return;
    }
    loaded_ = false;
    loadDone_ = std::move(done);
    loadLeft_ = kLoadSeconds;
}

void HouseAdProvider::Show(ShowEvents events) {
    if (!loaded_ || panel_ || !engine_.scene()) {
        if (events.closed) events.closed(Outcome::FailedToShow);
        return;
    }
    loaded_ = false;  // an advert is shown once
    events_ = std::move(events);
    left_ = kSeconds;
    BuildPanel(*engine_.scene());
    if (events_.opened) events_.opened();
}

void HouseAdProvider::Pump(double realSeconds) {
    if (loadDone_) {
        loadLeft_ -= realSeconds;
        if (loadLeft_ <= 0) {
            auto done = std::move(loadDone_);
            loadDone_ = nullptr;
            LoadError e = script == Script::NoFill    ? LoadError::NoFill
                          : script == Script::Offline ? LoadError::NoNetwork
                                                      : LoadError::None;
            loaded_ = e == LoadError::None;
            if (done) done(e);
        }
    }
    if (!panel_) return;
    if (SceneGone()) {
        // The scene went, and the panel with it: the advert was cut short.
        panel_ = close_ = nullptr;
        countdown_ = nullptr;
        Finish(Outcome::ClosedEarly);
        return;
    }
    left_ = std::max(0.0, left_ - realSeconds);
    // The whole seconds still to run (a hair's rounding of the summed frames aside).
    countdown_->text = left_ > 1e-6 ? std::to_string(int(std::ceil(left_ - 1e-6))) : "";
    if (left_ <= 1e-6) close_->SetActive(true);
}

bool HouseAdProvider::SceneGone() const {
    // A new scene may sit where the old one was: the count of loads tells them apart.
    return engine_.scene() != panelScene_ || engine_.scenes.loadsCompleted() != panelLoad_;
}

void HouseAdProvider::Close() {
    if (!panel_ || SceneGone()) return;
    Outcome o = left_ <= 1e-6 ? Outcome::Watched : Outcome::ClosedEarly;
    panelScene_->Destroy(panel_);
    panel_ = close_ = nullptr;
    countdown_ = nullptr;
    Finish(o);
}

void HouseAdProvider::Finish(Outcome outcome) {
    ShowEvents e = std::move(events_);
    events_ = {};
    if (outcome == Outcome::Watched && e.rewarded) e.rewarded(1);
    if (e.closed) e.closed(outcome);
}

void HouseAdProvider::BuildPanel(Scene& s) {
    panelScene_ = &s;
    panelLoad_ = engine_.scenes.loadsCompleted();
    panel_ = s.CreateObject("HouseAdPanel");
    panel_->AddComponent<Canvas>()->sortOrder = 1000;  // over every layer of the game
    panel_->AddComponent<RectTransform>()->Stretch();
    auto* bg = panel_->AddComponent<Image>();
    bg->color = {0.02f, 0.02f, 0.03f, 1.0f};
    bg->raycastTarget = true;  // the game beneath takes no touches while it shows
    // The advert: a lit door in the dark, our own trailer card.
    GameObject* door = Element(s, "HouseAdDoor", panel_, 0.5f, 0.5f, 0, -60, 260, 480);
    door->AddComponent<Image>()->color = {0.75f, 0.62f, 0.3f, 1.0f};
    GameObject* gap = Element(s, "HouseAdGap", door, 0.5f, 0.5f, 40, 0, 150, 460);
    gap->AddComponent<Image>()->color = {0.05f, 0.04f, 0.03f, 1.0f};
    Label(Element(s, "HouseAdTitle", panel_, 0.5f, 1.0f, 0, -200, 1400, 140), "NIGHTLATCH", 110,
          {0.85f, 0.1f, 0.08f, 1.0f});
    countdown_ = Label(Element(s, "HouseAdCountdown", panel_, 1.0f, 0.0f, -270, 90, 140, 120),
                       std::to_string(int(std::ceil(kSeconds))), 80, {0.9f, 0.9f, 0.9f, 1.0f});
    close_ = Element(s, "HouseAdCloseButton", panel_, 1.0f, 0.0f, -110, 90, 140, 120);
    auto* plate = close_->AddComponent<Image>();
    plate->color = {0.2f, 0.2f, 0.22f, 0.95f};
    auto* b = close_->AddComponent<Button>();
    b->targetGraphic = plate;
    b->Bind(this, &HouseAdProvider::Close, "HouseAdProvider::Close");
    GameObject* x = s.CreateObject("Caption", close_);
    x->AddComponent<RectTransform>()->Stretch();
    Label(x, "X", 70, {0.95f, 0.95f, 0.95f, 1.0f});
    close_->SetActive(script == Script::Skippable);
}

}  // namespace nl
