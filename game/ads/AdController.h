#pragma once
// The rewarded ammunition video of a chapter scene: initialises the platform's advertising
// service when the scene starts, keeps one rewarded advert loaded, shows it when the
// offer's watch button asks, and when it was watched to the end adds a refill to the
// reserve of the weapon that was in hand (12 revolver rounds or 6 shells) and lets the
// bullet store write it. The game (its time and its sound) stands still while the advert
// covers the screen, so nothing can hurt the player unseen. When there is no advert, or it
// is closed before the end, nothing pays out and nothing is said: the offer stays open.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RewardedAdProvider.h"

namespace nl {

class AmmoPrefapScript;
class GameObject;
class GunsPrefaps;

class AdController : public Behaviour {
public:
    GunsPrefaps* gps = nullptr;
    AmmoPrefapScript* aps = nullptr;
    // The service holding a loaded advert, or null while none is held.
    RewardedAdProvider* rewardedAd = nullptr;
    std::function<void()> OnAdOpeningEvent, OnAdClosedEvent;

    // Settings of the ad requests (authored; never shown to the player).
    std::string rewardedAdUnitId = "nightlatch-rewarded-ammo";
    std::string adKeyword = "horror";
    std::vector<std::string> testDeviceIds;

    // The offer's panel, closed once a video paid out.
    GameObject* MermiReklamPanel = nullptr;

    static constexpr int kRevolverRefill = 12;
    static constexpr int kSawoffRefill = 6;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The watch button of the offer.
    void ShowRewardedAd();
    bool showing() const { return showing_; }

private:
    // Call-backs of the service land here from any thread; Update runs them in the frame.
    struct Inbox;
    void RequestRewardedAd();
    void OnLoaded(RewardedAdProvider::LoadError error);
    void OnOpened();
    void OnUserEarnedReward(int amount);
    void OnClosed(RewardedAdProvider::Outcome outcome);
    void Resume();

    std::shared_ptr<Inbox> inbox_;
    RewardedAdProvider* provider_ = nullptr;
    bool loading_ = false;
    bool showing_ = false;
    bool paused_ = false;     // this controller holds the game still
    bool rewarded_ = false;   // the showing's reward is granted
    int weaponAtShow_ = 0;    // the weapon in hand when the video was asked for
    double savedTimeScale_ = 1;
    bool savedSoundPaused_ = false;
    bool apsWasEnabled_ = false;
    int commitFrames_ = 0;    // frames the bullet store still writes after a grant
};

}  // namespace nl
