// The rewarded ammunition video: the offer's watch button, our house advert and what the
// player gets (or is told) at its end, in the arena; and the controller against a service
// that misbehaves (a double reward, call-backs from another thread or after the scene).
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "app/TestArena.h"
#include "engine/audio/AudioMixer.h"
#include "engine/ui/HouseAdProvider.h"
#include "game/ads/AdController.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/text/WeaponText.h"
#include "tests/PlayerRoom.h"

namespace nl::test {

namespace {

using Script = HouseAdProvider::Script;

struct Arena : PlayerRoom {
    explicit Arena(std::function<void(Settings&)> preset) : PlayerRoom(TempDir("ads"), nullptr, std::move(preset), BuildArena, "Arena") {}
    HouseAdProvider& house() { return *dynamic_cast<HouseAdProvider*>(platform().rewardedAds.get()); }
    AdController& ads() { return *Get<AdController>("AdController"); }
};

// Both firearms owned, the one `inHand` empty in clip and reserve (the other full).
std::function<void(Settings&)> Empty(int inHand, bool owned = true, const char* lang = nullptr) {
    return [=](Settings& s) {
        s.SetInt("rvp", inHand == 1 && !owned ? 0 : 1);
        s.SetInt("sop", inHand == 2 && !owned ? 0 : 1);
        s.SetInt("wn", inHand);
        s.SetInt("rb", 0);
        s.SetInt("rm", 0);
        s.SetInt("sob", 0);
        s.SetInt("som", 0);
        if (lang) {
            s.SetInt("English", 0);
            s.SetInt(lang, 1);
        }
    };
}

}  // namespace

// One press of the offer's watch button for each way the video can go: what the reserves
// become and what is stored. A grant closes the offer; otherwise it stays open, its text
// as it was, and nothing else is said.
TEST(AdController, OfferOutcomes) {
    struct Case {
        const char* what;
        Script script;
        int inHand;
        bool owned;
        const char* lang;
        double pressAt;    // seconds after the start
        double closeAfter;  // seconds of advert before the close is pressed (< 0: no advert)
        int revolver, sawoff;  // reserves after
        bool offerOpen;        // the offer's panel is still there after
        Lang in = Lang::English;
    };
    const Case cases[] = {
        {"watched, revolver", Script::Watch, 1, true, nullptr, 2, 5.1, 12, 0, false},
        {"watched, shotgun", Script::Watch, 2, true, nullptr, 2, 5.1, 0, 6, false},
        {"revolver in hand but not owned", Script::Watch, 1, false, nullptr, 2, 5.1, 0, 0, false},
        {"bat in hand", Script::Watch, 0, true, nullptr, 2, 5.1, 0, 0, false},
        {"closed early", Script::Skippable, 1, true, nullptr, 2, 2, 0, 0, true},
        {"closed early, Chinese", Script::Skippable, 1, true, "cin", 2, 2, 0, 0, true, Lang::Cince},
        {"skippable but watched", Script::Skippable, 1, true, nullptr, 2, 5.1, 12, 0, false},
        {"no advert to serve", Script::NoFill, 1, true, nullptr, 2, -1, 0, 0, true},
        {"offline, Russian", Script::Offline, 1, true, "ruski", 2, -1, 0, 0, true, Lang::ruski},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Arena a(Empty(c.inHand, c.owned, c.lang));
        a.house().script = c.script;
        a.Frames(1);
        a.Seconds(c.pressAt);
        ASSERT_TRUE(a.Press("MermiReklamButton"));
        ASSERT_TRUE(a.Shown("MermiReklamPanel"));
        const std::string offer = a.TextOf("MermiReklamText");
        EXPECT_FALSE(offer.empty());
        ASSERT_TRUE(a.Press("MermiReklamWatchButton"));
        a.Frames(1);
        if (c.closeAfter >= 0) {
            ASSERT_TRUE(a.Shown("HouseAdPanel"));
            EXPECT_EQ(a.engine().time.timeScale, 0.0);
            a.Seconds(c.closeAfter);
            ASSERT_TRUE(a.Press("HouseAdCloseButton"));
            a.Frames(3);
            EXPECT_EQ(a.engine().time.timeScale, 1.0);
        } else {
            EXPECT_EQ(a.Find("HouseAdPanel"), nullptr);
            EXPECT_EQ(a.engine().time.timeScale, 1.0);
        }
        EXPECT_EQ(a.apps().RevolverMagazine, c.revolver);
        EXPECT_EQ(a.apps().SawoffMagazine, c.sawoff);
        EXPECT_EQ(a.settings().GetInt("rm", -1), c.revolver);
        EXPECT_EQ(a.settings().GetInt("som", -1), c.sawoff);
        if (c.closeAfter >= 0) EXPECT_FALSE(a.apps().enabled) << "the commit window stays open";
        EXPECT_EQ(a.Shown("MermiReklamPanel"), c.offerOpen);
        if (c.offerOpen) {
            EXPECT_EQ(a.TextOf("MermiReklamText"), offer) << "something was written on the offer";
            EXPECT_TRUE(a.Interactable("MermiReklamWatchButton"));
        }
    }
}

// Two videos in a row, the revolver's clip full: two refills.
TEST(AdController, TwoVideosInARow) {
    Arena a([](Settings& s) {
        s.SetInt("rvp", 1);
        s.SetInt("wn", 1);
        s.SetInt("rb", 6);
        s.SetInt("rm", 0);
    });
    a.Seconds(2);
    for (int i = 0; i < 2; ++i) {
        a.ads().ShowRewardedAd();
        a.Seconds(5.1);
        ASSERT_TRUE(a.Press("HouseAdCloseButton")) << "video " << i;
        a.Seconds(1);  // the next advert loads
    }
    EXPECT_EQ(a.apps().RevolverMagazine, 24);
    EXPECT_EQ(a.settings().GetInt("rm", -1), 24);
}

// The scene is loaded again under the house advert (as the pause menu's restart would):
// the advert ends unpaid, the new scene runs, and its own video pays as usual.
TEST(AdController, HouseAdvertCutShortBySceneReload) {
    Arena a(Empty(1));
    a.Seconds(2);
    a.ads().ShowRewardedAd();
    a.Seconds(1);
    ASSERT_TRUE(a.house().showing());
    a.engine().scenes.LoadNow(a.engine().scenes.BuildIndexOf("Arena"));
    a.Frames(2);
    EXPECT_FALSE(a.house().showing());
    EXPECT_EQ(a.engine().time.timeScale, 1.0);
    EXPECT_EQ(a.apps().RevolverMagazine, 0);
    a.Seconds(2);
    a.ads().ShowRewardedAd();
    a.Seconds(5.1);
    ASSERT_TRUE(a.Press("HouseAdCloseButton"));
    a.Frames(2);
    EXPECT_EQ(a.apps().RevolverMagazine, 12);
}

namespace {

// A service the test drives by hand, as an SDK's threads would.
struct HandAds : RewardedAdProvider {
    int loads = 0, shows = 0;
    std::function<void(LoadError)> loaded;
    ShowEvents events;
    void Initialize(const Config& c, std::function<void()> done) override {
        config = c;
        done();
    }
    void Load(std::function<void(LoadError)> done) override {
        ++loads;
        loaded = std::move(done);
    }
    bool ready() const override { return held; }
    void Show(ShowEvents e) override {
        ++shows;
        held = false;
        events = std::move(e);
        events.opened();
    }
    bool held = false;
    Config config;
};

struct Bare {
    TestEngine t;
    HandAds* hand = nullptr;
    AdController* ads = nullptr;
    GunsPrefaps* gps = nullptr;
    AmmoPrefapScript* aps = nullptr;
    Bare() {
        auto h = std::make_unique<HandAds>();
        hand = h.get();
        t.platform.rewardedAds = std::move(h);
        t.engine.scenes.Register("Other", [](Scene&) {});
        t.Load("Room", [this](Scene& s) {
            GameObject* m = s.CreateObject("GameManager");
            gps = m->AddComponent<GunsPrefaps>();
            aps = m->AddComponent<AmmoPrefapScript>();
            ads = m->AddComponent<AdController>();
            ads->gps = gps;
            ads->aps = aps;
        });
        t.Frames(1);
        gps->RevolverPref = gps->SawoffPref = 1;
        gps->WeaponNumber = 1;
        aps->RevolverMagazine = aps->SawoffMagazine = 0;
        aps->enabled = false;
    }
    // The advert arrives, from another thread.
    void Deliver() {
        hand->held = true;
        std::thread([f = hand->loaded] { f(RewardedAdProvider::LoadError::None); }).join();
        t.Frames(1);
    }
};

}  // namespace

TEST(AdController, SettingsReachTheService) {
    Bare b;
    EXPECT_EQ(b.hand->config.adUnitId, b.ads->rewardedAdUnitId);
    EXPECT_EQ(b.hand->config.keyword, b.ads->adKeyword);
    EXPECT_FALSE(b.hand->config.adUnitId.empty());
    EXPECT_EQ(b.hand->loads, 1);
}

// A service that reports the reward twice grants once; a switch of weapon under the
// advert leaves the refill with the weapon it was asked for; time and sound stand still
// under it and come back as they were (slow motion stays slow motion).
TEST(AdController, OneGrantToTheWeaponAskedFor) {
    Bare b;
    AudioMixer mixer;
    mixer.SetFrameClock(true);
    mixer.Install();
    b.t.engine.time.timeScale = 0.3;
    b.Deliver();
    b.ads->ShowRewardedAd();
    b.t.Frames(1);
    EXPECT_EQ(b.t.engine.time.timeScale, 0.0);
    EXPECT_TRUE(mixer.paused());
    b.gps->WeaponNumber = 2;  // the switch key pressed under the advert
    std::thread([&] {
        b.hand->events.rewarded(1);
        b.hand->events.rewarded(1);
    }).join();
    EXPECT_EQ(b.aps->RevolverMagazine, 0) << "granted off the main thread";
    b.t.Frames(1);
    EXPECT_EQ(b.aps->RevolverMagazine, 12);
    EXPECT_EQ(b.aps->SawoffMagazine, 0);
    EXPECT_TRUE(b.aps->enabled);
    b.hand->events.rewarded(1);
    b.hand->events.closed(RewardedAdProvider::Outcome::Watched);
    b.t.Frames(3);
    EXPECT_EQ(b.aps->RevolverMagazine, 12);
    EXPECT_FALSE(b.aps->enabled);
    EXPECT_EQ(b.t.engine.time.timeScale, 0.3);
    EXPECT_FALSE(mixer.paused());
    EXPECT_EQ(b.hand->loads, 2) << "the next advert is asked for on close";
    mixer.Uninstall();
}

// The scene goes while the advert shows: the next scene runs and is heard, and the
// advert's late call-backs change nothing and do not crash.
TEST(AdController, SceneChangeUnderTheAdvert) {
    Bare b;
    AudioMixer mixer;
    mixer.SetFrameClock(true);
    mixer.Install();
    b.Deliver();
    b.ads->ShowRewardedAd();
    b.t.Frames(1);
    ASSERT_EQ(b.t.engine.time.timeScale, 0.0);
    auto events = b.hand->events;
    b.t.engine.scenes.LoadNow(b.t.engine.scenes.BuildIndexOf("Other"));
    b.t.Frames(1);
    EXPECT_EQ(b.t.engine.time.timeScale, 1.0);
    EXPECT_FALSE(mixer.paused());
    events.rewarded(1);
    events.closed(RewardedAdProvider::Outcome::Watched);
    b.t.Frames(2);
    EXPECT_EQ(b.t.engine.time.timeScale, 1.0);
    mixer.Uninstall();
}

// A press while the advert loads, or after its load failed, shows nothing and asks for no
// new advert; the next close of an advert asks again. A second press while the video is
// opening does not show a second one.
TEST(AdController, NoRetryOnPressAndNoSecondShow) {
    Bare b;
    // Pressed while the first advert still loads: nothing happens, no second request.
    b.ads->ShowRewardedAd();
    b.t.Frames(1);
    EXPECT_EQ(b.hand->shows, 0);
    EXPECT_EQ(b.hand->loads, 1);
    EXPECT_EQ(b.t.engine.time.timeScale, 1.0);
    b.hand->loaded(RewardedAdProvider::LoadError::NoFill);
    b.t.Frames(1);
    b.ads->ShowRewardedAd();
    b.ads->ShowRewardedAd();
    b.t.Frames(2);
    EXPECT_EQ(b.hand->shows, 0);
    EXPECT_EQ(b.hand->loads, 1) << "a press asked for a new advert";
    EXPECT_EQ(b.t.engine.time.timeScale, 1.0);
    // The next scene start asks again.
    b.t.engine.scenes.LoadNow(b.t.engine.scenes.BuildIndexOf("Room"));
    b.t.Frames(1);
    EXPECT_EQ(b.hand->loads, 2);
    b.Deliver();
    b.ads->ShowRewardedAd();
    b.ads->ShowRewardedAd();
    EXPECT_EQ(b.hand->shows, 1);
    b.hand->events.closed(RewardedAdProvider::Outcome::ClosedEarly);
    b.t.Frames(1);
    EXPECT_EQ(b.hand->loads, 3) << "the close asks for the next advert";
}

}  // namespace nl::test
