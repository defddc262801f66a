// The weapon, ammunition and health records in a chapter with the player in it: what a
// fresh install holds, and that a change reaches the next session only through a commit
// window (the record switched on for a moment), never on its own.
#include <gtest/gtest.h>

#include <functional>

#include "tests/PlayerRoom.h"

namespace nl {
namespace {

using test::PlayerRoom;
using test::TempDir;

TEST(Records, FreshInstallArsenal) {
    PlayerRoom r(TempDir("fresh"));
    r.Seconds(1.5);
    GunsPrefaps& g = r.gps();
    AmmoPrefapScript& a = r.apps();
    struct Field {
        const char* key;
        int value;
        int want;
    } fields[] = {
        {"rdp", g.RevolverDamage, 30},  {"sdp", g.SawOffDamage, 50},     {"rcp", g.RevolverCapicity, 6},
        {"scp", g.SawoffCapicity, 2},   {"rvp", g.RevolverPref, 0},      {"sop", g.SawoffPref, 0},
        {"bbp", g.BaseballPref, 1},     {"wn", g.WeaponNumber, 0},       {"rgep", g.RevolverGoldEnject, 0},
        {"rgtp", g.RevolverGoldTriger, 0}, {"rgbp", g.RevolverGoldBase, 0}, {"rb", a.RevolverBullet, 6},
        {"rm", a.RevolverMagazine, 0},  {"sob", a.SawoffBullet, 2},      {"som", a.SawoffMagazine, 0},
        {"phs", r.pphs().PlayerHealt, 100},
    };
    for (const Field& f : fields) {
        EXPECT_EQ(f.value, f.want) << f.key;
        EXPECT_EQ(r.engine().settings.GetInt(f.key, -1), f.want) << f.key << " written in the start window";
    }
    // Both records are quiet once the scene has started.
    EXPECT_FALSE(g.enabled);
    EXPECT_FALSE(a.enabled);
}

struct Change {
    const char* what;
    const char* key;
    std::function<int&(PlayerRoom&)> field;
    std::function<Behaviour&(PlayerRoom&)> store;
    int changed, before;
};

TEST(Records, ChangesReachTheNextSessionOnlyThroughACommitWindow) {
    auto guns = [](PlayerRoom& r) -> Behaviour& { return r.gps(); };
    auto ammo = [](PlayerRoom& r) -> Behaviour& { return r.apps(); };
    const Change changes[] = {
        {"revolver taken", "rvp", [](PlayerRoom& r) -> int& { return r.gps().RevolverPref; }, guns, 1, 0},
        {"shotgun in hand", "wn", [](PlayerRoom& r) -> int& { return r.gps().WeaponNumber; }, guns, 2, 0},
        {"gold grip found", "rgbp", [](PlayerRoom& r) -> int& { return r.gps().RevolverGoldBase; }, guns, 1, 0},
        {"revolver damage raised", "rdp", [](PlayerRoom& r) -> int& { return r.gps().RevolverDamage; }, guns, 45, 30},
        {"revolver shots fired", "rb", [](PlayerRoom& r) -> int& { return r.apps().RevolverBullet; }, ammo, 2, 6},
        {"revolver rounds picked up", "rm", [](PlayerRoom& r) -> int& { return r.apps().RevolverMagazine; }, ammo, 12, 0},
        {"shotgun fired", "sob", [](PlayerRoom& r) -> int& { return r.apps().SawoffBullet; }, ammo, 1, 2},
        {"shells picked up", "som", [](PlayerRoom& r) -> int& { return r.apps().SawoffMagazine; }, ammo, 4, 0},
        {"hurt", "phs", [](PlayerRoom& r) -> int& { return r.pphs().PlayerHealt; },
         [](PlayerRoom& r) -> Behaviour& { return r.pphs(); }, 64, 100},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const std::string dir = TempDir("records");
        {
            PlayerRoom r(dir);
            r.Seconds(1.5);
            c.field(r) = c.changed;
            r.Seconds(1);
        }  // quit without a save or a chapter exit
        {
            PlayerRoom r(dir);
            r.Frames(1);
            EXPECT_EQ(c.field(r), c.before);
            r.Seconds(1.5);
            c.field(r) = c.changed;
            c.store(r).enabled = true;  // a commit window: a save point, a chapter exit
            r.Frames(2);
            c.store(r).enabled = false;
            r.Seconds(1);
        }
        PlayerRoom r(dir);
        r.Frames(1);
        EXPECT_EQ(c.field(r), c.changed);
        EXPECT_EQ(r.engine().settings.GetInt(c.key, -1), c.changed);
    }
}

}  // namespace
}  // namespace nl
