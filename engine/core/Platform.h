#pragma once
// What the game asks of the operating system. The SDL platform implements it for a
// window; HeadlessPlatform records the requests and launches nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/RewardedAdProvider.h"

namespace nl {

class Platform {
public:
    virtual ~Platform() = default;
    virtual void OpenURL(const std::string& url) = 0;
    virtual void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The per-user folder for stored settings.
    virtual std::string DefaultDataDir() const = 0;
    virtual bool headless() const = 0;

    // The rewarded-video advertising service, or null where none is installed (the game
    // then says the video is unavailable). The engine pumps it every frame.
    std::unique_ptr<RewardedAdProvider> rewardedAds;

protected:
    bool quitRequested_ = false;
};

class HeadlessPlatform : public Platform {
public:
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    std::string DefaultDataDir() const override;
    bool headless() const override { return true; }

    std::vector<std::string> openedUrls;
};

// $XDG_DATA_HOME/nightlatch, else ~/.local/share/nightlatch, else ./nightlatch-data.
std::string UserDataDir();

}  // namespace nl
