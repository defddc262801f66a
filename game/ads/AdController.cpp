#include "game/ads/AdController.h"

#include <mutex>
#include <utility>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"

namespace nl {

struct AdController::Inbox {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
};

namespace {

// A call-back of the service that hands its work to the controller's inbox; once the
// controller's scene is gone it finds no inbox and does nothing.
template <class... A, class In, class F>
std::function<void(A...)> Forwarded(const std::shared_ptr<In>& inbox, F f) {
    return [weak = std::weak_ptr<In>(inbox), f = std::move(f)](A... a) {
        if (auto in = weak.lock()) {
            std::lock_guard lock(in->mutex);
            in->work.push_back([f, a...] { f(a...); });
        }
    };
}

}  // namespace

void AdController::Start() {
    inbox_ = std::make_shared<Inbox>();
    provider_ = platform().rewardedAds.get();
    if (!provider_) {
        LogWarning("AdController: no advertising service on this platform");
        return;
    }
    RewardedAdProvider::Config config{rewardedAdUnitId, adKeyword, testDeviceIds, true};
    provider_->Initialize(config, Forwarded<>(inbox_, [] { LogInfo("Initialization complete."); }));
    RequestRewardedAd();
}

void AdController::RequestRewardedAd() {
    if (!provider_ || loading_) return;
    loading_ = true;
    provider_->Load(Forwarded<RewardedAdProvider::LoadError>(inbox_, [this](RewardedAdProvider::LoadError e) { OnLoaded(e); }));
}

// A failed load is not tried again by itself: the next request comes with the next close
// of an advert or the next scene start.
void AdController::OnLoaded(RewardedAdProvider::LoadError error) {
    loading_ = false;
    if (error != RewardedAdProvider::LoadError::None || !provider_->ready()) {
        LogInfo("Rewarded ad failed to load (" + std::to_string(int(error)) + ")");
        rewardedAd = nullptr;
        return;
    }
    rewardedAd = provider_;
}

void AdController::Update() {
    std::vector<std::function<void()>> work;
    if (inbox_) {
        std::lock_guard lock(inbox_->mutex);
        work.swap(inbox_->work);
    }
    for (auto& w : work) w();
    // The grant's commit window: the bullet store writes at least one whole frame, then
    // goes back to how it was.
    if (commitFrames_ > 0 && --commitFrames_ == 0 && aps) aps->enabled = apsWasEnabled_;
}

void AdController::ShowRewardedAd() {
    if (showing_) return;  // a second press while the video opens
    if (!rewardedAd) {
        // Nothing on screen: the offer stays open as it was.
        LogInfo("Rewarded ad is not ready yet.");
        return;
    }
    rewardedAd = nullptr;  // an advert is shown once
    showing_ = true;
    rewarded_ = false;
    weaponAtShow_ = gps ? gps->WeaponNumber : 0;
    RewardedAdProvider::ShowEvents events;
    events.opened = Forwarded<>(inbox_, [this] { OnOpened(); });
    events.rewarded = Forwarded<int>(inbox_, [this](int amount) { OnUserEarnedReward(amount); });
    events.closed = Forwarded<RewardedAdProvider::Outcome>(inbox_, [this](RewardedAdProvider::Outcome o) { OnClosed(o); });
    provider_->Show(std::move(events));
}

void AdController::OnOpened() {
    if (!showing_ || paused_) return;
    // The game stands still under the advert: no game time, no sound.
    paused_ = true;
    savedTimeScale_ = time().timeScale;
    time().timeScale = 0;
    if (AudioOutput* out = AudioOutput::current) {
        savedSoundPaused_ = out->paused();
        out->SetPaused(true);
    }
    if (OnAdOpeningEvent) OnAdOpeningEvent();
}

void AdController::OnUserEarnedReward(int amount) {
    // One grant per showing, and only for the showing under way.
    if (!showing_ || rewarded_) return;
    rewarded_ = true;
    LogInfo("Rewarded ad paid " + std::to_string(amount));
    if (!gps || !aps) return;
    if (commitFrames_ == 0) apsWasEnabled_ = aps->enabled;
    aps->enabled = true;
    // The weapon in hand when the video was asked for: a switch under the advert does not
    // move the refill to another weapon.
    if (weaponAtShow_ == 2 && gps->SawoffPref == 1) aps->SawoffMagazine += kSawoffRefill;
    else if (weaponAtShow_ == 1 && gps->RevolverPref == 1) aps->RevolverMagazine += kRevolverRefill;
}

void AdController::OnClosed(RewardedAdProvider::Outcome outcome) {
    if (!showing_) return;
    showing_ = false;
    Resume();
    // Closed before the end (or never shown): no grant, and the offer stays as it was.
    if (outcome == RewardedAdProvider::Outcome::FailedToShow) LogInfo("Rewarded ad failed to show.");
    if (rewarded_) {
        Show(MermiReklamPanel, false);
        if (aps) commitFrames_ = 2;
    }
    RequestRewardedAd();
    if (OnAdClosedEvent) OnAdClosedEvent();
}

void AdController::Resume() {
    if (!paused_) return;
    paused_ = false;
    time().timeScale = savedTimeScale_;
    if (AudioOutput* out = AudioOutput::current) out->SetPaused(savedSoundPaused_);
}

void AdController::OnDestroy() {
    // Leaving the scene under the advert: the next scene must not start frozen or mute.
    if (showing_) Resume();
    showing_ = false;
    inbox_.reset();
}

}  // namespace nl
