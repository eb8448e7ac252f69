/*
 * Checks what kills the heroine, what protects her and what each protection costs. The fixture has
 * her running, and the helpers put roadworks in her way, remove the street beneath her or deliver
 * a bullet directly. Armour from abilities and boosts is applied through ApplyGameStartBoosts,
 * while timed armour is a power-up with a timer of its own, and several tests depend on which of
 * them is used up first. Outcomes are read from her state, her death reason and the remaining
 * boost counts.
 */
#include "meta/boosts/MetaBoostManager.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/powerups/MetaPowerUpManager.h"
#include "run/ArenaTestKit.h"
#include "run/GameController.h"
#include "run/world/level/LevelController.h"
#include "run/world/level/LevelSection.h"
#include "run/world/obstacles/ObstacleManager.h"
#include "run/world/surfaces/LevelSurface.h"

namespace {

class PlayerHarmTest : public testing::Test {
protected:
    void SetUp() override {
        BootIntoArena();
        LetHerRun();
    }
};

void StartWithAbility(MetaKyrel::eAbility ability) {
    // The ability is set first because the start boosts are worked out from it. NONE leaves only
    // the boosts in stock to take effect.
    MetaKyrelManager::_pActiveKyrel()->_pAbilityType(ability);
    Heroine().ApplyGameStartBoosts();
}

void GiveTimedArmour() {
    MetaPowerUpManager::UnlockPowerUp(MetaPowerUp::EType::SHEILD);
    Heroine().OnTimeBasedArmourPowerUp();
}

void Shoot() {
    // Calls the contact directly, so no gun, aim or range can affect the result.
    Heroine().BulletContact(Heroine()._pShootAtTarget(), Axis::RIGHT, 1);
}

void RunIntoRoadworks() {
    // The offset lowers the roadworks from her position to the street, 3 units ahead of her.
    SpawnNow<ObstacleManager>(*PlaceInArena(Use("Spawns/Roadworks"), {3, -Player::RADIUS, 0}));
    RunSeconds(1.2);
}

/// Takes the street away from under her until she has reached the water.
void DropHerIntoTheWater() {
    std::vector<Ref<SceneObject>> streets;
    for (const Ref<LevelSection>& section : LevelController::_pInstance()->_pActiveLevelSections()) {
        for (const auto& surface : section->Owner().GetComponentsInChildren<LevelRunnableSurface>()) {
            // A surface named Seabed is left in place, so that only the street above it goes.
            if (surface->Owner().Name() != "Seabed") {
                // The exact objects are remembered, because the search skips inactive ones and
                // could not find them again to restore them.
                streets.emplace_back(&surface->Owner());
                streets.back()->SetActive(false);
            }
        }
    }
    // Waits for her to stop being ALIVE rather than for her death, since a rescue by helicopter
    // also ends the fall.
    EXPECT_TRUE(RunUntil([] { return Heroine()._pState() != Player::eState::ALIVE; }, 2));
    // The street returns in either case, so that a later restart or landing has ground beneath it.
    for (const Ref<SceneObject>& street : streets) {
        street->SetActive(true);
    }
}

} // namespace

TEST_F(PlayerHarmTest, AWallKillsThroughArmourAndTheReviveIsOfferedThreeSecondsLater) {
    GiveTimedArmour();
    PlaceInArena(Use("Kit/Stack4x3"), {4, 2.5f, -1});
    ASSERT_TRUE(RunUntil([] { return Heroine()._pIsDead(); }, 2));
    EXPECT_EQ(Heroine()._pDeathReason(), eDeathReason::OBSTACLE);
    // The two waits bracket the three seconds: still playing at 2.8, on the revive screen by 3.2.
    RunSeconds(2.8);
    EXPECT_TRUE(IsGameState(eGameState::PLAYING));
    RunSeconds(0.4);
    EXPECT_TRUE(IsGameState(eGameState::SCREEN_REVIVE));
}

TEST_F(PlayerHarmTest, WaterAndLasersKillThroughArmour) {
    GiveTimedArmour();
    DropHerIntoTheWater();
    EXPECT_EQ(Heroine()._pDeathReason(), eDeathReason::FALL);

    GameController::_pInstance()->Reset();
    // A restart takes timed armour away, so it is granted again; the unlock from before still
    // holds.
    Heroine().OnTimeBasedArmourPowerUp();
    PlaceInArena(Use("Kit/LaserFence"), {4, -Player::RADIUS, -1});
    RunSeconds(1.5);
    // A laser death is recorded under the same reason as a fall.
    EXPECT_EQ(Heroine()._pDeathReason(), eDeathReason::FALL);
}

TEST_F(PlayerHarmTest, AnObstacleCostsHerArmourThenHerFootingThenHerLife) {
    GameController::_pInstance()->_useStumbleMechanic = true;
    StartWithAbility(MetaKyrel::eAbility::FREE_SHIELD);
    RunIntoRoadworks();
    // The first collision uses up the armour and nothing more: she has lost it but is not
    // stumbling.
    EXPECT_FALSE(Heroine()._pHasArmourPowerUp());
    EXPECT_FALSE(Heroine()._pIsStumbling());
    RunIntoRoadworks();
    EXPECT_TRUE(Heroine()._pIsStumbling());
    ASSERT_TRUE(Heroine()._pIsAlive());
    RunIntoRoadworks();
    EXPECT_EQ(Heroine()._pDeathReason(), eDeathReason::DYNAMIC_OBSTACLE);
}

TEST_F(PlayerHarmTest, TimedArmourSparesTheBoostWhichTakesOneBullet) {
    MetaBoostManager::SetBoostCount(MetaBoost::EType::ARMOR, 2);
    StartWithAbility(MetaKyrel::eAbility::NONE);
    // One of the two boosts is spent at the start and becomes the armour she wears.
    EXPECT_EQ(MetaBoostManager::GetBoostCount(MetaBoost::EType::ARMOR), 1);
    GiveTimedArmour();
    // Both bullets fall on the timed armour. Had either reached the boost, the first shot after
    // the timer runs out would kill her.
    Shoot();
    Shoot();
    ASSERT_TRUE(RunUntil([] { return !Heroine()._pHasTimeBasedArmourPowerUp(); }, 30));
    Shoot();
    EXPECT_TRUE(Heroine()._pIsAlive());
    Shoot();
    EXPECT_EQ(Heroine()._pDeathReason(), eDeathReason::SHOT);
}

TEST_F(PlayerHarmTest, OnTheRopeNothingHurtsHerAndHerPowerUpsWait) {
    using enum MetaPowerUp::EType;
    for (const MetaPowerUp::EType type : {MAGNET, DOUBLE, HELICOPTER}) {
        MetaPowerUpManager::UnlockPowerUp(type);
    }
    Heroine().OnMagnetPowerUp();
    Heroine().OnDoubleScorePowerUp();
    Heroine().OnHelicopterPowerUp(Helicopter::ePlayerMode::EXTEND_ROPE);
    Shoot();
    Heroine().OnDeath(Axis::LEFT, eDeathReason::MISSILE);
    // Stops 0.1 seconds short of the end of the ride, while she is still on the rope.
    RunSeconds(MetaPowerUpManager::GetPowerUpDuration(HELICOPTER) - 0.1);
    EXPECT_TRUE(Heroine()._pIsInHelicopter());
    // Still at its full duration, so the timer has not moved at all during the ride.
    EXPECT_EQ(Heroine()._pMagnetPowerUpTimer(), MetaPowerUpManager::GetPowerUpDuration(MAGNET));
    EXPECT_EQ(Heroine()._pDoubleScorePowerUpTimer(), MetaPowerUpManager::GetPowerUpDuration(DOUBLE));

    // Once she is off the rope both timers run down as usual, within the 40 seconds allowed.
    EXPECT_TRUE(RunUntil([] { return !Heroine()._pHasMagnetPowerUp() && !Heroine()._pHasDoubleScorePowerUp(); }, 40));
    EXPECT_EQ(Heroine()._pState(), Player::eState::ALIVE);
}

TEST_F(PlayerHarmTest, AFallIsRescuedOnceEvenByATrackingHelicopterThatWasNeverBought) {
    const float streetLevel = Heroine()._pPositionXY().y;
    const Ref<Helicopter> helicopter = Helicopter::_pInstance();
    ASSERT_TRUE(MetaPowerUpManager::IsPowerUpLocked(MetaPowerUp::EType::HELICOPTER));
    StartWithAbility(MetaKyrel::eAbility::FALL_SURVIVE);
    // The helicopter is already busy tracking her with no one aboard, so the rescue has to take it
    // over. The timer check further down shows that a revive ride was started afresh.
    helicopter->Activate(Helicopter::eFlyMode::TRACK_PLAYER, Helicopter::ePlayerMode::NO_PLAYER,
                         Heroine()._pPosition3D(), Math::LARGEST);
    DropHerIntoTheWater();
    ASSERT_TRUE(Heroine()._pIsInHelicopter());
    EXPECT_NEAR(helicopter->_pRideTimer(), helicopter->_reviveRideTime, 0.1f);

    ASSERT_TRUE(RunUntil([] { return !Heroine()._pIsInHelicopter(); }));
    RunSeconds(2);
    EXPECT_NEAR(Heroine()._pPositionXY().y, streetLevel, 0.01f);
    // The ability is good for one rescue, so the same fall now kills her.
    DropHerIntoTheWater();
    EXPECT_EQ(Heroine()._pDeathReason(), eDeathReason::FALL);
}

TEST_F(PlayerHarmTest, AHelicopterBoostCarriesHerFromTheStartAndIsSpent) {
    MetaBoostManager::SetBoostCount(MetaBoost::EType::HELICOPTER, 2);
    StartWithAbility(MetaKyrel::eAbility::NONE);
    EXPECT_EQ(MetaBoostManager::GetBoostCount(MetaBoost::EType::HELICOPTER), 1);
    // The boost does not put her aboard immediately, so two frames pass before the check.
    RunFrames(2);
    ASSERT_TRUE(Heroine()._pIsInHelicopter());
    const Ref<Helicopter> helicopter = Helicopter::_pInstance();
    EXPECT_NEAR(helicopter->_pRideTimer(), helicopter->_boostRideTime, 0.1f);
    EXPECT_FALSE(Heroine()._pHasArmourPowerUp());
}
