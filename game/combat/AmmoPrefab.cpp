/*
 * Copies the chest and pickup flags between the settings store and the fields. Awake fills the
 * fields before Update first writes them all back, and the routine begun in Start ends that
 * writing after half a second. From then on a changed flag reaches the store through Update only
 * once the behaviour is enabled again.
 */
#include "game/combat/AmmoPrefab.h"

#include <algorithm>
#include <string>

#include "game/progress/StoreField.h"

namespace nl {

const AmmoPrefab::PickupArray AmmoPrefab::kPickupArrays[7] = {
    {"eaf", 8, &AmmoPrefab::exitorAmmo},     {"abaf", 7, &AmmoPrefab::ablockAmmo},
    {"bbaf", 8, &AmmoPrefab::bblockAmmo},    {"b1af", 9, &AmmoPrefab::basement1Ammo},
    {"b2af", 7, &AmmoPrefab::basement2Ammo}, {"usaf", 7, &AmmoPrefab::upstairAmmo},
    {"raf", 7, &AmmoPrefab::RoofAmmo},
};

// The chests; New Game + keeps them open.
static constexpr StoreField<AmmoPrefab> kChests[] = {
    Flag("ecp", &AmmoPrefab::ExitorChestPref, 0, NewGameReset::NewGameOnly),
    Flag("abcp", &AmmoPrefab::AblockChestPref, 0, NewGameReset::NewGameOnly),
    Flag("bbcp", &AmmoPrefab::BblockChestPref, 0, NewGameReset::NewGameOnly),
    Flag("b1cp", &AmmoPrefab::Basement1ChestPref, 0, NewGameReset::NewGameOnly),
    Flag("uscp", &AmmoPrefab::UpstairChestPref, 0, NewGameReset::NewGameOnly),
};

static std::string Key(const char* prefix, int i) { return prefix + std::to_string(i); }

void AmmoPrefab::Awake() {
    LoadFields(*this, kChests, delete_);
    for (const auto& a : kPickupArrays) {
        auto& arr = this->*a.field;
        // Growing first keeps the indexing below in range; an array longer than its key count
        // keeps its extra elements, which are neither loaded nor stored.
        if (int(arr.size()) < a.keyCount) arr.resize(size_t(a.keyCount), 0);
        for (int i = 0; i < a.keyCount; ++i) arr[size_t(i)] = LoadFlag(settings(), Key(a.keyPrefix, i));
    }
}

void AmmoPrefab::Start() { StartRoutine(ammoprefscriptfalseIE(), "ammoprefscriptfalseIE"); }

void AmmoPrefab::Update() {
    WriteFields(*this, kChests);
    for (const auto& a : kPickupArrays) {
        const auto& arr = this->*a.field;
        const int n = std::min(a.keyCount, int(arr.size()));
        for (int i = 0; i < n; ++i) settings().SetInt(Key(a.keyPrefix, i), arr[size_t(i)]);
    }
}

void AmmoPrefab::NewGame(bool plus) {
    ResetFields(*this, kChests, plus);
    // Unlike the chests, the pickups come back in New Game + too, since plus is not consulted
    // here.
    for (const auto& a : kPickupArrays) std::fill((this->*a.field).begin(), (this->*a.field).end(), 0);
}

Routine AmmoPrefab::ammoprefscriptfalseIE() {
    co_await Wait(0.5);
    if (apps) apps->enabled = false;
}

}  // namespace nl
