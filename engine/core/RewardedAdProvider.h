#pragma once
// What the game asks of a rewarded-video advertising service: configure and initialise it,
// load one advert, show it, and hear how the showing ended. On a phone the advertising SDK
// sits behind this interface (its Android adapter is not part of this build); desktop and
// headless runs install HouseAdProvider, our own full-screen advert.
//
// Call-backs may come on any thread and at any time, as an SDK's do; the caller forwards
// them to its main-thread frame before it changes game state.
#include <functional>
#include <string>
#include <vector>

namespace nl {

class RewardedAdProvider {
public:
    struct Config {
        std::string adUnitId;                 // the rewarded ad unit to load from
        std::string keyword;                  // added to every ad request
        std::vector<std::string> testDevices;  // devices served test adverts
        bool pauseInBackground = true;        // the service holds the app while it is in the background
    };
    // Why there is no advert.
    enum class LoadError { None, NoFill, NoNetwork, NotInitialised };
    // How a showing ended. Watched: to the end, the reward was earned. ClosedEarly: shut
    // before the end. FailedToShow: the advert could not be put on screen.
    enum class Outcome { Watched, ClosedEarly, FailedToShow };
    struct ShowEvents {
        std::function<void()> opened;
        std::function<void(int amount)> rewarded;  // at most once, before closed
        std::function<void(Outcome)> closed;       // exactly once per Show that opened or failed
    };

    virtual ~RewardedAdProvider() = default;
    virtual void Initialize(const Config& config, std::function<void()> done) = 0;
    // Loads one advert; `done` says whether one is held now.
    virtual void Load(std::function<void(LoadError)> done) = 0;
    virtual bool ready() const = 0;
    // Shows the held advert (its events as above); without one, closed(FailedToShow) at once.
    virtual void Show(ShowEvents events) = 0;
    // The main loop's beat, with the real seconds since the last one: our own advert counts
    // down on it; an SDK running on its own threads ignores it.
    virtual void Pump(double realSeconds) {}
};

}  // namespace nl
