/*
 * Covers enemies from spawning to recycling: when they wake and fire, how they aim, walk, take
 * damage and fall, which of them is her best target, and when one is announced. The guard tests
 * run once for each listed spawn template, with her running towards him; the others build their
 * spawn points from JSON, and there she stands still, so offsets from her stay as they were
 * placed. Results are read from the enemy, his animator, the enemy manager and the score of the
 * current run.
 */
#include "engine/animation/Animator.h"
#include "inrun_ui/hud/HUDSlideTextController.h"
#include "run/ArenaTestKit.h"
#include "run/combat/Weapon.h"
#include "run/hostiles/enemies/EnemyManager.h"
#include "run/hostiles/enemies/EnemyVisual.h"
#include "run/score/ScoreManager.h"

namespace {

class EnemyTest : public testing::Test {
protected:
    void SetUp() override { BootIntoArena(); }
};

/// The name of a template in "Spawns".
class GuardTest : public EnemyTest, public testing::WithParamInterface<std::string> {};

// Both arguments are pasted unchecked between braces, so they must be JSON members such as
// "_type": "AIM"; left empty, they give an empty object. In the format string a doubled brace
// stands for a single one, so {{{}}} is a brace, the fields and a brace.
std::string SpawnJson(std::string_view spawnFields, std::string_view waypointFields = "") {
    return fmt::format(
        R"({{"rotation": [0, -90, 0], "components": {{"EnemySpawn": {{{}}}, "EnemyWaypoint": {{{}}}}}}})", spawnFields,
        waypointFields);
}

Animator& AnimatorOf(const Enemy& enemy) {
    return *enemy.Owner().GetComponentInChildren<Animator>();
}

float DistanceAhead(const Enemy& enemy) {
    return enemy._pPosition3D().x - Heroine()._pPosition3D().x;
}

// The 60 seconds outlast the test that uses it, so he does not run out of his action before the
// checks.
constexpr std::string_view KEEP_SHOOTING = R"("_actions": [{"_type": "SHOOT", "_duration": 60}])";

} // namespace

TEST_P(GuardTest, KillsAHeroineWhoDoesNothingButGivesHerASecond) {
    const Ref<Enemy> guard = SpawnEnemy({30, 0, 2}, Use("Spawns/" + GetParam()));
    LetHerRun();
    ASSERT_TRUE(RunUntil([&] { return guard->_pIsFullyOnScreen(); }));
    RunSeconds(1);
    // A last fire time of 0 means that the weapon has not fired yet.
    EXPECT_EQ(guard->_pRightHandWeapon()->_pLastFireTime(), 0);
    ASSERT_TRUE(RunUntil([] { return Heroine()._pIsDead(); }, 3));
    EXPECT_TRUE(RunUntil([&] { return guard->_pIsVictory(); }, 1));
}

TEST_P(GuardTest, FallsToTheFirstPistolBeforeHeFires) {
    const Ref<Enemy> guard = SpawnEnemy({30, 0, 2}, Use("Spawns/" + GetParam()));
    LetHerRun();
    ASSERT_TRUE(RunUntil([&] { return DistanceAhead(*guard) < 10; }));
    // Each press is held for 0.15 seconds and released for as long, so four take 1.2 seconds. At
    // her running speed of about 7 she covers some 8.4 of the 10 between them, so he must fall
    // before she would reach him.
    for (int press = 0; press < 4; ++press) {
        Heroine().OnFireDown();
        RunSeconds(0.15);
        Heroine().OnFireUp();
        RunSeconds(0.15);
    }
    EXPECT_FALSE(guard->_pIsAlive());
    EXPECT_EQ(guard->_pRightHandWeapon()->_pLastFireTime(), 0);
    EXPECT_EQ(ScoreManager::_pCurrentRun()._pKills(), 1);
}

INSTANTIATE_TEST_SUITE_P(Spawns, GuardTest, testing::Values("Guard", "Kneeler", "Runner", "Heavy", "Brute"),
                         [](const auto& info) { return info.param; });

TEST_F(EnemyTest, WaitsForHerThenWalksHisPathAndActsAtItsEnd) {
    constexpr std::string_view PATROL = R"({
      "components": {"EnemySpawn": {"_activateDistance": 10}, "EnemyWaypoint": {"_newSpeed": 2, "_nextWaypoint": "End"}},
      "children": [{"name": "End", "position": [0, 0, 4],
                    "components": {"EnemyWaypoint": {"_actions": [{"_type": "KNEEL", "_duration": 2}]}}}]})";
    // With an activation distance of 10, the one at 9 wakes at once and the one at 11 keeps
    // waiting, as she does not come closer.
    const Ref<Enemy> near = SpawnEnemy({9, 0, 0}, PATROL);
    const Ref<Enemy> far = SpawnEnemy({11, 0, 0}, PATROL);
    RunSeconds(1);
    // The path is 4 long and he walks at 2, so after one second he is still on his way.
    EXPECT_FLOAT_EQ(near->_pSpeed(), 2);
    EXPECT_EQ(AnimatorOf(*near).GetInteger("StateID"), static_cast<int>(EnemyVisual::eState::RUNNING));

    RunSeconds(3);
    // He comes to rest about half a unit short of the waypoint, at 3.5 of the 4, and does its
    // action there.
    EXPECT_TRUE(IsNear(near->_pPosition3D() - Heroine()._pPosition3D(), {9, 0, 3.5f}, 0.15f));
    EXPECT_EQ(AnimatorOf(*near).GetInteger("StateID"), static_cast<int>(EnemyVisual::eState::KNEELING));
    EXPECT_EQ(far->_pState(), Enemy::eState::WAITING_FOR_RANGE);
}

TEST_F(EnemyTest, NeitherAHarmlessOneNorOneOffTheScreenHurtsHer) {
    // His spawn fields do not say that he can injure her, so he may fire from 4 away without harm.
    const Ref<Enemy> harmless = SpawnEnemy({4, 0, 0}, SpawnJson("", KEEP_SHOOTING));
    // He is dangerous, and 25 lies within his activation distance of 40, so it is not the range
    // that keeps him from firing.
    const Ref<Enemy> unseen =
        SpawnEnemy({25, 0, 0}, SpawnJson(R"("_activateDistance": 40, "_canInjurePlayer": true)", KEEP_SHOOTING));
    RunSeconds(4);
    EXPECT_GT(harmless->_pRightHandWeapon()->_pLastFireTime(), Time::Now() - 1) << "he fires burst after burst";
    EXPECT_EQ(unseen->_pRightHandWeapon()->_pLastFireTime(), 0);
    EXPECT_TRUE(Heroine()._pIsAlive());
}

TEST_F(EnemyTest, HisGunPointsAtHerWhileHeAims) {
    for (const char* type : {"LIGHT_1", "HEAVY_1"}) {
        // He stands higher than her and to her side, so the gun has to turn both down and across
        // to point at her.
        const Ref<Enemy> enemy =
            SpawnEnemy({6, 2, 4}, SpawnJson(fmt::format(R"("_type": "{}", "_canInjurePlayer": true)", type),
                                            R"("_actions": [{"_type": "AIM", "_duration": 60}])"));
        RunSeconds(1.5);
        const Weapon& gun = *enemy->_pRightHandWeapon();
        const Vector3 muzzle = gun._pMuzzlePosition();
        // Compares two directions from the muzzle: the one the barrel points in and the one to the
        // spot on her that is shot at.
        EXPECT_LT(Math::Angle(gun._pMuzzleInFront() - muzzle, Heroine()._pShootAtTarget() - muzzle), 12) << type;
    }
}

TEST_F(EnemyTest, HealthIsCappedByRankAndAKillCountsOnce) {
    const Ref<EnemySpawn> point = PlaceEnemySpawn(SpawnJson(""), {6, 0, 0});
    Enemy& enemy = *point->_pSpawnedEnemy();
    // Activating the same enemy twice shows both sides of the limit: 1 gives a maximum of 2, while
    // 5 gets no further than 3.
    enemy.Activate(*point, 1, 3);
    EXPECT_EQ(enemy.GetMaxHealth(), 2);
    enemy.Activate(*point, 5, 3);
    EXPECT_EQ(enemy.GetMaxHealth(), 3);

    // Of his 3 health the first hit leaves 1, and the second brings it to exactly 0, which must
    // already kill.
    enemy.BulletContact({}, Axis::LEFT, 2);
    EXPECT_TRUE(enemy._pIsAlive());
    enemy.BulletContact({}, Axis::LEFT, 1);
    EXPECT_FALSE(enemy._pIsAlive());
    // The blast reaches a dead man and must not add a second kill.
    enemy.OnExplosion(Axis::RIGHT);
    EXPECT_EQ(ScoreManager::_pCurrentRun()._pKills(), 1);
}

TEST_F(EnemyTest, FallsAccordingToWhereTheShotCameFrom) {
    using enum EnemyVisual::eDeath;
    const auto deathFrom = [](Vector3 side) {
        const Ref<Enemy> enemy = SpawnEnemy({6, 0, 0}, SpawnJson(""));
        RunFrames(2);
        // A damage of 100 kills whatever his health, so only the direction decides the fall.
        enemy->BulletContact({}, side, 100);
        RunFrames(2);
        return static_cast<EnemyVisual::eDeath>(AnimatorOf(*enemy).GetInteger("Death_Blend"));
    };
    const EnemyVisual::eDeath front = deathFrom(Axis::LEFT);
    // A shot from the front or from the side may lead to either of two falls, so the test must
    // accept both.
    EXPECT_TRUE(front == FALL_BACK || front == BACK_FLIP);
    const EnemyVisual::eDeath side = deathFrom(Axis::FORWARD);
    EXPECT_TRUE(side == SHOULDER_TWIST_LEFT || side == SHOULDER_TWIST_RIGHT);
    EXPECT_EQ(deathFrom(Axis::RIGHT), GROIN);
}

TEST_F(EnemyTest, TheBestTargetIsDangerousNearAndAheadAndIsKeptAMomentAfterDeath) {
    const EnemyManager& manager = *EnemyManager::_pInstance();
    const std::string dangerous = SpawnJson(R"("_canInjurePlayer": true)");
    // One is behind her and one too far ahead, so neither may be chosen although both are
    // dangerous.
    SpawnEnemy({-2, 0, 0}, dangerous);
    SpawnEnemy({25, 0, 0}, dangerous);
    RunFrames(2);
    EXPECT_FALSE(manager.GetBestPlayerTarget());

    const Ref<Enemy> further = SpawnEnemy({9, 0, 0}, dangerous);
    const Ref<Enemy> nearer = SpawnEnemy({6, 0, 0}, dangerous);
    // He is the closest of all, but is not spawned from the dangerous JSON, so the one at 6 must
    // win.
    SpawnEnemy({3, 0, 0});
    RunFrames(2);
    EXPECT_EQ(manager.GetBestPlayerTarget(), nearer);

    nearer->OnDeath(Axis::RIGHT);
    // The dead target is still held after 0.2 seconds and given up by 0.3, so the hold has to end
    // between the two.
    RunSeconds(0.2);
    EXPECT_EQ(manager.GetBestPlayerTarget(), nearer);
    RunSeconds(0.1);
    EXPECT_EQ(manager.GetBestPlayerTarget(), further);
}

TEST_F(EnemyTest, ARecycledEnemyLeavesHisEarlierSpawnPointAndCanBeShotAgain) {
    const Ref<EnemySpawn> first = PlaceEnemySpawn(SpawnJson(""), {4, 0, 0});
    const Ref<Enemy> enemy = first->_pSpawnedEnemy();
    enemy->OnDeath(Axis::RIGHT);
    RunSeconds(1);
    // The view point moves to 1 beyond him, which sends the corpse back to the pool.
    EnemyManager::_pInstance()->SetViewPoint(enemy->_pPosition3D().x + 1, Math::LARGEST);
    ASSERT_EQ(enemy->_pState(), Enemy::eState::INACTIVE);

    // He is last in the pool's queue.
    Ref<Enemy> next;
    // Spawns until he comes round again. An empty result ends the loop too, so a pool without him
    // fails the next check instead of looping for ever.
    do {
        next = SpawnEnemy({8, 0, 0});
    } while (next && next != enemy);
    ASSERT_EQ(next, enemy);
    // The old spawn point must let go of him, or two points would claim the same enemy.
    EXPECT_FALSE(first->_pSpawnedEnemy());
    EXPECT_FALSE(SpawnEnemy({8, 0, 0})) << "the pool is used up";

    RunFrames(2);
    EXPECT_TRUE(enemy->_pTargetable());
    // The point to shoot at must be well above his feet again, not down where his corpse lay.
    EXPECT_GT(enemy->GetShootAtTransform()->Position().y, enemy->_pPosition3D().y + 0.5f);
}

TEST_F(EnemyTest, TheFirstEnemyAfterTwentyQuietSecondsIsAnnounced) {
    // Each call spawns an enemy itself, so it also starts a new quiet spell. The spawn is checked
    // with EXPECT because ASSERT cannot be used in a function that returns a value.
    const auto isAnnounced = [] {
        EXPECT_TRUE(SpawnEnemy({40, 0, 0}));
        RunFrames(2);
        return HUDSlideTextController::_pInstance()->Owner().Find("Enemy")->IsActiveSelf();
    };
    EXPECT_FALSE(isAnnounced()) << "the run has only just begun";
    RunSeconds(21);
    EXPECT_TRUE(isAnnounced());
    // Only 19 seconds have passed since the last enemy, so this one stays unannounced, yet he
    // restarts the wait: the 21 seconds that follow are counted from him.
    RunSeconds(19);
    EXPECT_FALSE(isAnnounced());
    RunSeconds(21);
    EXPECT_TRUE(isAnnounced());
}

TEST_F(EnemyTest, ACorpseLiesAlongHisPathUphillAndDownhill) {
    for (const float rise : {2.0f, -2.0f}) {
        // He faces -x, so his next waypoint lies 4 to the left of him.
        const std::string slope = fmt::format(R"({{"rotation": [0, -90, 0],
          "components": {{"EnemySpawn": {{"_activateDistance": 1}}, "EnemyWaypoint": {{"_nextWaypoint": "Next"}}}},
          "children": [{{"name": "Next", "position": [0, {}, 4], "components": {{"EnemyWaypoint": {{}}}}}}]}})",
                                              rise);
        // He spawns at 8 with an activation distance of 1, so he does not set off and dies at the
        // start of the slope.
        const Ref<Enemy> enemy = SpawnEnemy({8, 0, 0}, slope);
        RunFrames(2);
        enemy->OnDeath(Axis::RIGHT);
        RunSeconds(1);
        const Vector3 up = enemy->Owner().GetComponentInChildren<EnemyVisual>()->GetTransform().Up();
        // A body lying along the path has its up direction at a right angle to it, so the dot
        // product is 0. For a rise of 2 the path is (-0.89, 0.45, 0) and up is (0.45, 0.89, 0),
        // which also passes the next check; that one rules out a body lying upside down.
        EXPECT_NEAR(glm::dot(up, Math::Normalised(Vector3(-4, rise, 0))), 0, 0.02f) << rise;
        EXPECT_GT(up.y, 0.8f) << rise;
    }
}
