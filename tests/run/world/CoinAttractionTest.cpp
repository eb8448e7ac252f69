#include "meta/powerups/MetaPowerUpManager.h"
#include "run/ArenaTestKit.h"
#include "run/world/coins/LevelCoinManager.h"
#include "run/world/coins/LevelCoinSpawn.h"

namespace {

/// Whether a coin at that offset from her reaches her while she stands still.
bool IsCoinCollected(Vector3 offset) {
    const Ref<SceneObject> spawner = PlaceInArena(R"({"components": {"LevelCoinSpawn": {}}})", offset);
    SpawnNow<LevelCoinManager>(*spawner);
    RunSeconds(1);
    const bool isCollected = spawner->GetComponent<LevelCoinSpawn>()->_pAllCollected();
    LevelCoinManager::_pInstance()->Reset();
    return isCollected;
}

struct Reach {
    Vector3 offset;
    bool isCollected;
};

/// Her nearest range-check point is the one at her middle, 0.9 above her position.
void ExpectReaches(std::string_view power, std::initializer_list<Reach> reaches) {
    for (const auto& [offset, isCollected] : reaches) {
        EXPECT_EQ(IsCoinCollected(offset), isCollected) << power << " at " << offset.x;
    }
}

TEST(CoinAttraction, ReachesFurtherUnderTheMagnetAndFurthestOnTheRope) {
    BootIntoArena();
    ExpectReaches("nothing", {{{1.3f, 0.9f, 0}, true}, {{1.6f, 0.9f, 0}, false}});

    MetaPowerUpManager::UnlockPowerUp(MetaPowerUp::EType::MAGNET);
    Heroine().OnMagnetPowerUp();
    // Near in x, but not in x and y together.
    ExpectReaches("magnet", {{{5.9f, 0.9f, 4}, true}, {{5.9f, 3.4f, 0}, false}, {{6.5f, 0.9f, 0}, false}});

    Heroine().OnHelicopterRide(false);
    ExpectReaches("rope", {{{9.5f, 0.9f, 0}, true}, {{10.5f, 0.9f, 0}, false}});
}

} // namespace
