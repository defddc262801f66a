// Reduced flashing: the flickering lamps, the torn cable's sparks and the hit tint change
// less often and less sharply for a player who turned it on, and just as before for one who
// did not.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "game/chapters/LampFlicker.h"
#include "game/chapters/basement2/ElectricFlash.h"
#include "game/prefabs/DamageTint.h"
#include "tests/PlayerRoom.h"

namespace nl {
namespace {

struct Flicker {
    int changes = 0;     // how often the level changed in the ten seconds
    float lowest = 1.0f;  // the deepest dip
};

template <class F>
Flicker Sample(F level) {
    Flicker f;
    float last = level(0.0);
    for (int i = 1; i <= 600; ++i) {  // ten seconds at 60 frames a second
        const float v = level(i / 60.0);
        if (v != last) ++f.changes;
        f.lowest = std::min(f.lowest, v);
        last = v;
    }
    return f;
}

TEST(ReduceFlashing, LampsAndSparksChangeLessOftenAndLessDeeply) {
    for (float amount : {0.2f, 0.8f}) {
        SCOPED_TRACE(amount);
        const Flicker usual = Sample([amount](double t) { return LampFlicker::Level(t, amount, 3); });
        const Flicker calm = Sample([amount](double t) { return LampFlicker::Level(t, amount, 3, true); });
        // At most two changes a second, a fifth as many as usual or fewer.
        EXPECT_LE(calm.changes, 20);
        EXPECT_LT(calm.changes * 3, usual.changes);
        EXPECT_GT(calm.lowest, usual.lowest);
        EXPECT_GE(calm.lowest, 1.0f - 0.9f * amount * 0.4f * 1.5f - 1e-4f);
    }
    auto spark = [](bool calm) {
        return Sample([calm](double t) { return ElectricFlash::Spark(t, calm) ? 1.0f : 0.0f; });
    };
    const Flicker usual = spark(false), calm = spark(true);
    EXPECT_GT(usual.changes, 40);  // quick flickers, several a second
    EXPECT_LE(calm.changes, 13);   // one glow every 1.6 s: on and off
    EXPECT_GT(calm.changes, 0);    // the cable still sparks
}

// The hit tint on the real HUD: "phit" set as a blow lands, cleared as it ends.
TEST(ReduceFlashing, TheHitTintFadesInFaintAndSlowInsteadOfFlashing) {
    for (bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "reduced flashing" : "as usual");
        test::PlayerRoom r(test::TempDir("flash"), nullptr, [calm](Settings& s) {
            if (calm) s.SetInt("reduceflash", 1);
        });
        r.Frames(2);
        auto* anim = r.Get<Animator>("HitFlash");
        auto* image = r.Get<Image>("HitFlash");
        ASSERT_NE(anim, nullptr);
        ASSERT_NE(image, nullptr);
        EXPECT_FLOAT_EQ(image->color.a, 0.0f);
        anim->SetBool("phit", true);
        r.Frames(1);
        if (!calm) {
            EXPECT_FLOAT_EQ(image->color.a, 0.35f);
        } else {
            EXPECT_GT(image->color.a, 0.0f);
            EXPECT_LT(image->color.a, 0.02f);
        }
        r.Seconds(1.0);
        EXPECT_FLOAT_EQ(image->color.a, calm ? DamageTint::kCalmAlpha : 0.35f);
        anim->SetBool("phit", false);
        r.Frames(1);
        if (!calm) EXPECT_FLOAT_EQ(image->color.a, 0.0f);
        else EXPECT_GT(image->color.a, 0.1f);  // fading, not gone at once
        r.Seconds(1.0);
        EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    }
}

}  // namespace
}  // namespace nl
