// Store field tables: a row's default stands in for a stored value it may not hold, and
// New Game / New Game + put fields back as their rows say.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestEngine.h"
#include "engine/core/GameObject.h"
#include "game/combat/AmmoPrefapScript.h"
#include "game/combat/GunsPrefaps.h"
#include "game/player/Medkit.h"
#include "game/progress/StoreField.h"
#include "game/shell/MouseSensivity.h"

namespace nl {
namespace {

// A store with a ranged int and a float, as a table row can declare them.
class RangedStore : public Behaviour {
public:
    int level = 1;
    float speed = 0.5f;
    // After the member come the default, the reset rule, and near the end the lowest and highest
    // value the row accepts, both included. The default 1 lies strictly between 0 and 2 so that
    // falling back can be told from clamping: a stored 3 must give 1, not 2, and a stored -1 must
    // give 1, not 0.
    static constexpr StoreField<RangedStore> kInts[] = {{"lvl", &RangedStore::level, 1, NewGameReset::Both, {}, 0, 2}};
    static constexpr StoreField<RangedStore, float> kFloats[] = {
        {"spd", &RangedStore::speed, 0.5f, NewGameReset::Both, {}, 0.1f, 1.0f}};
    // The fields are filled here, so a test has to write its settings before the scene is loaded;
    // a later write would not reach them.
    void Awake() override {
        LoadFields(*this, kInts);
        LoadFields(*this, kFloats);
    }
};

struct RangeCase {
    const char* name;
    int storedLevel;
    float storedSpeed;
    int wantLevel;
    float wantSpeed;
};

TEST(StoreField, StoredValuesOutsideTheirRowTakeTheDefault) {
    const float inf = std::numeric_limits<float>::infinity();
    // The last three rows store a level that is in range, so only the speed is on trial there. NaN
    // compares false with every number, so a check that only asks "below the minimum or above the
    // maximum" would let it through.
    const RangeCase cases[] = {
        {"in range, edges", 2, 0.1f, 2, 0.1f},
        {"in range", 0, 0.7f, 0, 0.7f},
        {"below", -1, 0.05f, 1, 0.5f},
        {"above", 3, 1.5f, 1, 0.5f},
        {"not a number", 1, std::nanf(""), 1, 0.5f},
        {"infinite", 1, inf, 1, 0.5f},
        {"minus infinite", 1, -inf, 1, 0.5f},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestEngine t;
        t.engine.settings.SetInt("lvl", c.storedLevel);
        t.engine.settings.SetFloat("spd", c.storedSpeed);
        RangedStore* s = nullptr;
        // The builder writes to s by reference. That works because Load runs it before returning;
        // the scene keeps the component, and s only points at it.
        t.Load("Room", [&s](Scene& scene) { s = scene.CreateObject("GameManager")->AddComponent<RangedStore>(); });
        EXPECT_EQ(s->level, c.wantLevel);
        EXPECT_FLOAT_EQ(s->speed, c.wantSpeed);
    }
}

TEST(StoreField, AnUnboundedFloatStillRefusesWhatIsNotFinite) {
    test::TestEngine t;
    t.engine.settings.SetFloat(MouseSensivity::kKey, std::numeric_limits<float>::quiet_NaN());
    MouseSensivity* m = nullptr;
    t.Load("Room", [&m](Scene& scene) { m = scene.CreateObject("GameManager")->AddComponent<MouseSensivity>(); });
    // The default must still be there after a frame has run, not only just after loading.
    t.Frames(1);
    EXPECT_FLOAT_EQ(m->SensivityPref, MouseSensivity::kDefault);
}

TEST(StoreField, NewGameAndNewGamePlusResetAsTheRowsSay) {
    // Each pass gets its own engine and data folder, so the first reset cannot leak into the
    // second.
    for (bool plus : {false, true}) {
        SCOPED_TRACE(plus ? "New Game +" : "New Game");
        test::TestEngine t;
        AmmoPrefapScript* ammo = nullptr;
        GunsPrefaps* guns = nullptr;
        Medkit* med = nullptr;
        t.Load("Room", [&](Scene& scene) {
            GameObject* m = scene.CreateObject("GameManager");
            ammo = m->AddComponent<AmmoPrefapScript>();
            guns = m->AddComponent<GunsPrefaps>();
            med = m->AddComponent<Medkit>();
        });
        // The seeds differ from what a reset would write, so an untouched field shows up.
        // SawoffBullet starts at 1, which is neither 6 nor 2, and RevolverMagazine at 12 must drop
        // to 0 in New Game only.
        ammo->SawoffBullet = 1;
        ammo->RevolverMagazine = 12;
        guns->RevolverPref = 1;
        guns->BaseballPref = 0;
        med->MedkitRoofPref = 1;
        med->MedkitMiktarInt = 1;
        ammo->NewGame(plus);
        guns->NewGame(plus);
        med->NewGame(plus);
        // New Game loads the shotgun (6, not its fresh-install 2); New Game + keeps the arsenal.
        EXPECT_EQ(ammo->SawoffBullet, plus ? 1 : 6);
        EXPECT_EQ(ammo->RevolverMagazine, plus ? 12 : 0);
        EXPECT_EQ(guns->RevolverPref, plus ? 1 : 0);
        EXPECT_EQ(guns->BaseballPref, 0);  // neither touches the bat
        // The two Medkit fields follow different rules: this one is cleared by both kinds of new
        // game, the next one survives New Game +.
        EXPECT_EQ(med->MedkitRoofPref, 0);
        EXPECT_EQ(med->MedkitMiktarInt, plus ? 1 : 0);
    }
}

}  // namespace
}  // namespace nl
