/*
 * Spawns a pooled pick-up at chosen distances from the heroine and follows it from inactive
 * through active to collected and back to its pool. The fixture finds one gem for its cases to
 * reuse, while the token case loads the scene by itself. Collection is checked both on the
 * pick-up's state and on what reaches the run and the wallet.
 */
#include "engine/resources/Scenes.h"
#include "meta/MetaTestKit.h"
#include "run/ArenaTestKit.h"
#include "run/score/ScoreManager.h"
#include "run/world/pickups/LevelGem.h"
#include "run/world/pickups/LevelPickUpManager.h"
#include "run/world/pickups/LevelToken.h"

namespace {

using eType = LevelPickUp::eType;
using eState = LevelPickUp::eState;

class PickUpTest : public testing::Test {
protected:
    void SetUp() override {
        BootIntoArena();
        // The gem waits in the pool as an inactive object, so an ordinary search would miss it.
        _gem = LevelPickUpManager::_pInstance()->Owner().GetComponentInChildren<LevelGem>(eSearch::INCLUDE_INACTIVE);
        ASSERT_EQ(_gem->_pState(), eState::INACTIVE);
    }

    /// Ahead of her, level with her middle.
    void SpawnGem(float distanceAhead) {
        // Level with her middle, the distance ahead is the whole distance to that point.
        constexpr float MIDDLE = 0.9f;
        _gem->Spawn(Heroine()._pPosition3D() + Vector3(distanceAhead, MIDDLE, 0));
    }

    Ref<LevelGem> _gem;
};

} // namespace

TEST_F(PickUpTest, OnlyOneWithinTheRadiusIsCollected) {
    SpawnGem(1.3f);
    RunSeconds(0.5);
    EXPECT_EQ(_gem->_pState(), eState::ACTIVE);

    // The gem must leave its active state before the same object can be spawned again, this time
    // just inside the radius, which lies between 1.2 and 1.3.
    _gem->Despawn();
    const int gems = CurrencyManager::_pGems();
    SpawnGem(1.2f);
    RunFrames();
    EXPECT_EQ(_gem->_pState(), eState::COLLECTED);
    EXPECT_EQ(ScoreManager::_pCurrentRun()._pGems(), 1);
    EXPECT_EQ(CurrencyManager::_pGems(), gems + 1);
}

TEST_F(PickUpTest, ACollectedOneGivesOnceAndReturnsToItsPoolLater) {
    SpawnGem(0);
    RunFrames();
    ASSERT_EQ(_gem->_pState(), eState::COLLECTED);
    const int gems = CurrencyManager::_pGems();
    // A second collection is refused, and the unchanged wallet below shows that it pays nothing.
    EXPECT_FALSE(_gem->SetCollected());
    RunSeconds(1.4);
    EXPECT_EQ(_gem->_pState(), eState::COLLECTED);
    EXPECT_EQ(CurrencyManager::_pGems(), gems);
    // The two waits add up to 1.6 seconds, so the return falls between 1.4 and 1.6 seconds after
    // collection.
    RunSeconds(0.2);
    EXPECT_EQ(_gem->_pState(), eState::INACTIVE);
    EXPECT_FALSE(_gem->Owner().IsActiveSelf());
}

TEST_F(PickUpTest, AllowingOneMissionItemAllowsThemAll) {
    const Ref<LevelPickUpSpawn> binder = MakeComponent<LevelPickUpSpawn>(R"({"_allowedPickUpTypes": ["RED_BINDER"]})");
    const Ref<LevelPickUpSpawn> gem = MakeComponent<LevelPickUpSpawn>(R"({"_allowedPickUpTypes": ["GEM"]})");
    // The binder spawn lists one of these four types but accepts them all, while the gem spawn
    // accepts only what it lists.
    for (const eType type : {eType::GADGET, eType::RED_BINDER, eType::EXPLOSIVE, eType::PACKAGE}) {
        EXPECT_TRUE(binder->CanSpawnType(type)) << EnumName(type);
        EXPECT_FALSE(gem->CanSpawnType(type)) << EnumName(type);
    }
    EXPECT_FALSE(binder->CanSpawnType(eType::GEM));
    EXPECT_TRUE(gem->CanSpawnType(eType::GEM));
    EXPECT_FALSE(gem->CanSpawnType(eType::TOKEN));
}

TEST(PickUps, ATokenInASceneOpenedOnItsOwnGoesToNoOne) {
    Scenes::Load("World_City_Day");
    RunSeconds(1);
    const Ref<LevelToken> token =
        LevelPickUpManager::_pInstance()->Owner().GetComponentInChildren<LevelToken>(eSearch::INCLUDE_INACTIVE);
    token->Spawn(Player::_pInstance()->_pPosition3D() + Vector3(30, 0, 0));
    // No meta game was started, so there is no heroine to credit. The token still counts as
    // collected and later goes back to its pool.
    EXPECT_NO_THROW(EXPECT_TRUE(token->SetCollected()));
    EXPECT_FALSE(LevelToken::_collectedKyrel);
    RunSeconds(1.6);
    EXPECT_EQ(token->_pState(), LevelPickUp::eState::INACTIVE);
}
