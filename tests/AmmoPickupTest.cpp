// Bullet pickups and the chest's gold part in the arena (it plays as Block B): taking them
// through the action button, what they add and say, and that they stay taken.
#include <string>

#include <gtest/gtest.h>

#include "app/TestArena.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/AmmoPrefab.h"
#include "game/combat/BulletControl.h"
#include "game/combat/WeaponSystem.h"
#include "game/shell/DilNumber.h"
#include "tests/PlayerRoom.h"

namespace nl::test {

namespace {

struct PickupArena : PlayerRoom {
    explicit PickupArena(std::function<void(Settings&)> preset = nullptr)
        : PlayerRoom(TempDir("pickups"), nullptr, std::move(preset), BuildArena, "Arena") {}
    AmmoPrefab& aps() { return *Get<AmmoPrefab>("GameManager"); }
    BulletControl& pickups() { return *Get<BulletControl>("ActionCol"); }
    // Stands facing the chest by the south wall, the hands on two of its pickups.
    void AtTheChest(float x) {
        Teleport({x, 0, -9.8f});
        body().localRotation = EulerDegrees({0, 180, 0});
        Seconds(0.2);
    }
};

}  // namespace

TEST(AmmoPickup, APickupAddsToTheReserveSaysSoAndStaysTaken) {
    const std::string dir = TempDir("pickup-stays");
    {
        PlayerRoom a(dir, nullptr, nullptr, BuildArena, "Arena");
        a.Seconds(1.5);
        EXPECT_TRUE(a.Shown("Ammo2"));
        ASSERT_TRUE(a.Walk("ammo2"));
        EXPECT_TRUE(a.Shown("AmmoHand"));
        ASSERT_TRUE(a.Press("AmmoHand"));
        EXPECT_FALSE(a.Shown("Ammo2"));
        EXPECT_FALSE(a.Shown("AmmoHand"));
        EXPECT_EQ(a.apps().RevolverMagazine, 1);
        EXPECT_EQ(a.TextOf("SubtitleText"), "I bought 1 REVOLVER bullets");
        a.Seconds(5.1);
        EXPECT_EQ(a.TextOf("SubtitleText"), "");
        // The shell, in Russian.
        a.Get<DilNumber>("GameManager")->Select(Lang::ruski);
        ASSERT_TRUE(a.Walk("ammo4"));
        ASSERT_TRUE(a.Press("AmmoHand"));
        EXPECT_EQ(a.apps().SawoffMagazine, 1);
        EXPECT_EQ(a.TextOf("SubtitleText"), "Я купил 1 пуль SAWED-OFF.");
        // A save's commit window: the taken flags and the counters reach stored settings.
        a.Get<AmmoPrefab>("GameManager")->enabled = true;
        a.Get<AmmoPrefapScript>("GameManager")->enabled = true;
        a.Frames(2);
    }
    PlayerRoom again(dir, nullptr, nullptr, BuildArena, "Arena");
    again.Seconds(1.5);
    EXPECT_FALSE(again.Shown("Ammo2"));
    EXPECT_FALSE(again.Shown("Ammo4"));
    EXPECT_EQ(again.apps().RevolverMagazine, 1);
    EXPECT_EQ(again.Get<AmmoPrefab>("GameManager")->bblockAmmo[2], 1);
}

TEST(AmmoPickup, TheChestsPickupsShowOnlyOnceItIsOpenAndTheLowerNumberGoesFirst) {
    {
        PickupArena closed;
        closed.Seconds(1.5);
        EXPECT_FALSE(closed.Shown("Ammo0"));
        EXPECT_FALSE(closed.Shown("Ammo7"));
    }
    PickupArena a([](Settings& s) { s.SetInt("bbcp", 1); });
    a.Seconds(1.5);
    EXPECT_TRUE(a.Shown("Ammo0"));
    EXPECT_TRUE(a.Shown("Ammo1"));
    EXPECT_TRUE(a.Shown("Ammo7"));
    a.AtTheChest(-0.6f);
    ASSERT_TRUE(a.pickups().ammo0Bool && a.pickups().ammo1Bool);
    ASSERT_TRUE(a.Press("AmmoHand"));
    EXPECT_EQ(a.apps().RevolverMagazine, 2);  // pickup 0 only
    EXPECT_EQ(a.apps().SawoffMagazine, 0);
    EXPECT_TRUE(a.Shown("Ammo1"));
    a.Frames(2);  // still in its zone: the button comes back for the next one
    ASSERT_TRUE(a.Press("AmmoHand"));
    EXPECT_EQ(a.apps().SawoffMagazine, 1);
    EXPECT_EQ(a.aps().bblockAmmo[0], 1);
    EXPECT_EQ(a.aps().bblockAmmo[1], 1);
}

TEST(AmmoPickup, TheGoldGripRaisesTheDamageHoldsTheGameAndTurnsTheGripGold) {
    PickupArena a([](Settings& s) {
        s.SetInt("bbcp", 1);
        s.SetInt("rvp", 1);
    });
    a.Seconds(1.5);
    a.AtTheChest(1.5f);
    ASSERT_TRUE(a.pickups().ammo7Bool);
    ASSERT_TRUE(a.Press("AmmoHand"));
    EXPECT_EQ(a.gps().RevolverGoldBase, 1);
    EXPECT_EQ(a.gps().RevolverDamage, 60);
    EXPECT_TRUE(a.Shown("WeaponGoldPanel"));
    EXPECT_EQ(a.TextOf("WeaponGoldText"), "You found the Revolver GOLD Grip. Your weapon now has higher firepower");
    EXPECT_EQ(a.engine().time.timeScale, 0.0);
    EXPECT_FALSE(a.Shown("Ammo7"));
    ASSERT_TRUE(a.Press("WeaponGoldCloseButton"));
    EXPECT_FALSE(a.Shown("WeaponGoldPanel"));
    EXPECT_EQ(a.engine().time.timeScale, 1.0);
    WeaponSystem* revolver = a.Get<WeaponSystem>("RevolverFPS");
    EXPECT_EQ(revolver->GunsRenderer[1]->material, revolver->GunsMetarial[1]);
    // Pressing again in the same place takes nothing more.
    a.Frames(2);
    EXPECT_FALSE(a.pickups().ammo7Bool);
    EXPECT_EQ(a.gps().RevolverDamage, 60);
}

TEST(AmmoPickup, AFoundGoldPartStaysOutOfTheChest) {
    PickupArena a([](Settings& s) {
        s.SetInt("bbcp", 1);
        s.SetInt("rgbp", 1);
        s.SetInt("bbaf0", 1);
    });
    a.Seconds(1.5);
    EXPECT_FALSE(a.Shown("Ammo7"));
    EXPECT_FALSE(a.Shown("Ammo0"));  // taken before
    EXPECT_TRUE(a.Shown("Ammo1"));
}

}  // namespace nl::test
