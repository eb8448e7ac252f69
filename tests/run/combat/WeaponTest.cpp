/*
 * Fires a weapon in the arena and reads the outcome from its state and from LastHit, a static
 * record of what the latest shot struck. The fixture's gun points along the street at a distant
 * mark, and tests move or replace the mark to aim elsewhere. Time passes only when a test runs
 * frames, so a pull by itself shows what happens at once, while a held trigger shows the rhythm of
 * bursts and pauses.
 */
#include "run/combat/Weapon.h"

#include "run/ArenaTestKit.h"

namespace {

using eHitType = Weapon::LastHit::eHitType;

/// A true-shooting gun at the height of her chest, with bursts of three, and a mark for it to aim at.
class WeaponTest : public testing::Test {
protected:
    void SetUp() override {
        BootIntoArena();
        _gun = PlaceInArena(R"({"components": {"Weapon": {"_burstFireCount": 3, "_accuracySpread": 0,
                                                          "_muzzleTrans": "Muzzle"}},
                                "children": [{"name": "Muzzle"}], "rotation": [0, 90, 0]})",
                            {2, 0.6f, 0})
                   ->GetComponent<Weapon>();
        _gun->Initialise(nullptr);
        // The mark is level with the gun and far beyond its reach, so a shot hits only what stands
        // in between.
        _mark = &PlaceInArena("{}", {100, 0.6f, 0})->GetTransform();
    }

    void Pull() { _gun->TryFireAtTransform(_mark, {}); }

    int CountShotsWithTriggerHeld(double seconds) {
        int shots = 0;
        for (double time = 0; time < seconds; time += TEST_FRAME) {
            const float before = _gun->_pLastFireTime();
            Pull();
            RunFrames();
            // A shot is noticed by a change in the last fire time, so at most one is counted for
            // each frame.
            shots += _gun->_pLastFireTime() != before ? 1 : 0;
        }
        return shots;
    }

    eHitType FireOnce() {
        // The reset lets the gun fire at once, whatever burst or pause it was in. LastHit is
        // shared, so it is cleared too; otherwise a miss would still report the previous hit.
        _gun->Reset();
        Weapon::LastHit::Reset();
        Pull();
        return Weapon::LastHit::_hitType;
    }

    Ref<Weapon> _gun;
    Ref<Transform> _mark;
};

} // namespace

TEST_F(WeaponTest, FiresOneBurstForEachPull) {
    // Four seconds leave room for further bursts, so three shots show that the gun waits for a
    // release.
    EXPECT_EQ(CountShotsWithTriggerHeld(4), 3);
    EXPECT_TRUE(_gun->_pIsReadyAfterTriggerRelease());

    _gun->OnTriggerRelease();
    EXPECT_EQ(CountShotsWithTriggerHeld(0.8), 3);
    _gun->OnTriggerRelease();
    EXPECT_EQ(CountShotsWithTriggerHeld(0.6), 0) << "the pause between bursts is not over";
}

TEST_F(WeaponTest, AnUnaimedShotWaitsAMomentAndGivesWayToATarget) {
    EXPECT_TRUE(_gun->TryDelayedUnaimedFire());
    EXPECT_FALSE(_gun->TryDelayedUnaimedFire());
    RunSeconds(0.06);
    EXPECT_FALSE(_gun->_pIsFiring());
    // The delay ends somewhere between 0.06 and 0.14 seconds after the request.
    RunSeconds(0.08);
    EXPECT_TRUE(_gun->_pIsFiring());

    _gun->Reset();
    _gun->TryDelayedUnaimedFire();
    Pull();
    EXPECT_TRUE(_gun->_pIsFiring());
    EXPECT_FALSE(_gun->_pIsDelayedFiring());
}

TEST_F(WeaponTest, ReachesFurtherTheSteeperItPoints) {
    const Ref<SceneObject> cover =
        MakeObject(R"({"layer": "WorldCollidable", "components": {"SphereCollider": {"radius": 0.5}}})");
    // The reach climbs evenly from 12 when level to 30 at 45 degrees, which gives 21 at 22.5, and
    // stays at 30 beyond that.
    const std::pair<float, float> rangeByAngle[] = {{0, 12}, {22.5f, 21}, {45, 30}, {120, 30}};
    for (const auto& [angle, range] : rangeByAngle) {
        const Vector3 direction(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), 0);
        _mark->SetPosition(_gun->_pMuzzlePosition() + direction * 100.0f);
        // The sphere's radius is 0.5. With its centre 0.2 past the range, its near side is 0.3
        // within reach; at 0.8 past, it starts 0.3 out of reach.
        for (const auto& [beyondRange, hit] : {std::pair(0.2f, eHitType::WORLD), std::pair(0.8f, eHitType::NONE)}) {
            cover->GetTransform().SetPosition(_gun->_pMuzzlePosition() + direction * (range + beyondRange));
            // FireOnce runs no frames, so the moved cover has to be synchronised by hand.
            Physics::SyncTransforms();
            EXPECT_EQ(FireOnce(), hit) << angle;
        }
    }
}

TEST_F(WeaponTest, OnlyAHitOnATargetCountsForTheBurst) {
    CountShotsWithTriggerHeld(1);
    EXPECT_TRUE(_gun->_pBurstCompleteWithoutHit());

    // She stands at x 8, between the gun at x 2 and the mark at x 100.
    const Ref<Enemy> enemy = SpawnEnemy({8, 0, 0});
    RunFrames(2);
    EXPECT_EQ(FireOnce(), eHitType::ENEMY);
    EXPECT_FALSE(enemy->_pIsAlive());
    RunSeconds(1);
    EXPECT_TRUE(_gun->_pIsWaiting());
    EXPECT_FALSE(_gun->_pBurstCompleteWithoutHit());
    EXPECT_EQ(FireOnce(), eHitType::NONE) << "bullets pass the dead";
}

TEST_F(WeaponTest, HitsTheHeroineOnlyWhenAllowedTo) {
    _mark = Heroine()._pShootAtTransform();
    _gun->_pCanShootPlayer(false);
    EXPECT_NE(FireOnce(), eHitType::PLAYER);
    _gun->_pCanShootPlayer(true);
    EXPECT_EQ(FireOnce(), eHitType::PLAYER);
    EXPECT_EQ(Heroine()._pDeathReason(), eDeathReason::SHOT);
}

TEST_F(WeaponTest, NeverFiresInAMenu) {
    _gun->InitialiseMenuMode(nullptr);
    EXPECT_FALSE(_gun->TryDelayedUnaimedFire());
    EXPECT_EQ(CountShotsWithTriggerHeld(1), 0);
}

TEST_F(WeaponTest, EveryGunOfTheArmouryHitsAGuardWithOneBurst) {
    for (const char* family : {"Pistol", "Revolver", "Smg", "Rifle", "Special"}) {
        // Five families of four make twenty guns. Each one replaces the fixture's gun and mark,
        // which the firing helper uses.
        for (int number = 1; number <= 4; ++number) {
            const std::string path = fmt::format("Weapons/{}{}", family, number);
            const Ref<Enemy> enemy = SpawnEnemy({9, 0, 0});
            _gun = PlaceInArena(Use(path), {1, 0.8f, 0})->GetComponent<Weapon>();
            _gun->Initialise(nullptr);
            _mark = enemy->GetShootAtTransform();
            RunFrames(2);
            CountShotsWithTriggerHeld(1);
            EXPECT_FALSE(enemy->_pIsAlive()) << path;
            // The next enemy appears at the same offset, so this one is cleared away first.
            enemy->Deactivate();
        }
    }
}
