/*
 * Tests drones and missiles: what they do to her with and without armour, when they warn, how
 * their flight ends, and how their pools and sounds behave with several at once. Both spawn
 * helpers place a spawn point relative to her, have it spawned at once and hand back the newest
 * active hazard. The tests then follow that hazard's state, which moves on only while frames run.
 */
#include "meta/powerups/MetaPowerUpManager.h"
#include "run/ArenaTestKit.h"
#include "run/hostiles/hazards/DroneManager.h"
#include "run/hostiles/hazards/MissileManager.h"
#include "shell/sound/SoundFacade.h"

namespace {

constexpr float CHEST_HEIGHT = 0.6f;

class HazardTest : public testing::Test {
protected:
    void SetUp() override { BootIntoArena(); }
};

// Takes the last of the active drones to be the new one. When the pool is used up nothing is
// added, and an earlier drone comes back instead.
Ref<Drone> SpawnDrone(Vector3 offset) {
    SpawnNow<DroneManager>(*PlaceInArena(Use("Spawns/Drone"), offset));
    return DroneManager::_pInstance()->_pActive().back();
}

Ref<Missile> SpawnMissile(Vector3 offset, std::string_view json = R"({"use": "Spawns/Missile"})") {
    SpawnNow<MissileManager>(*PlaceInArena(json, offset));
    return MissileManager::_pInstance()->_pActive().back();
}

// Counts the sources playing a clip at this moment, so frames must have run since the launch.
int CountPlaying(std::string_view clipName) {
    ISoundFacade::Sources sources;
    SoundFacade::_pInstance()->GetAllPlayingAudioSourcesByClipName(clipName, sources);
    return static_cast<int>(sources.size());
}

} // namespace

TEST_F(HazardTest, ADroneKillsHerExplodesAndReturnsToItsPool) {
    const Ref<Drone> drone = SpawnDrone({15, CHEST_HEIGHT, 0});
    LetHerRun();
    ASSERT_TRUE(RunUntil([&] { return drone->_pState() == Drone::eState::EXPLODING; }));
    EXPECT_EQ(Heroine()._pDeathReason(), eDeathReason::DRONE);
    RunSeconds(2.1);
    EXPECT_TRUE(DroneManager::_pInstance()->_pActive().empty());
}

TEST_F(HazardTest, ArmourTakesHerThroughADroneAndAMissile) {
    // The drone stands nearer than the missile, so once the missile explodes she must have been
    // through both.
    const Ref<Drone> drone = SpawnDrone({4, CHEST_HEIGHT, 0});
    const Ref<Missile> missile = SpawnMissile({16, CHEST_HEIGHT, 0});
    MetaPowerUpManager::UnlockPowerUp(MetaPowerUp::EType::SHEILD);
    Heroine().OnTimeBasedArmourPowerUp();
    LetHerRun();
    ASSERT_TRUE(RunUntil([&] { return missile->_pState() == Missile::eState::EXPLODING; }));
    EXPECT_EQ(drone->_pState(), Drone::eState::EXPLODING);
    EXPECT_TRUE(Heroine()._pIsAlive());
}

TEST_F(HazardTest, AMissileWarnsForOverASecondBeforeItKillsHer) {
    // At 40 it is out of range, and as she is not running yet it has to keep waiting.
    const Ref<Missile> missile = SpawnMissile({40, CHEST_HEIGHT, 0});
    RunSeconds(1);
    EXPECT_EQ(missile->_pState(), Missile::eState::WAITING_FOR_RANGE);

    LetHerRun();
    ASSERT_TRUE(RunUntil([&] { return missile->_pState() == Missile::eState::ACTIVE; }));
    // She must survive the first 1.2 seconds of its flight and be dead within one more, which
    // bounds the warning on both sides.
    RunSeconds(1.2);
    EXPECT_TRUE(Heroine()._pIsAlive());
    ASSERT_TRUE(RunUntil([] { return Heroine()._pIsDead(); }, 1));
    EXPECT_EQ(Heroine()._pDeathReason(), eDeathReason::MISSILE);
    EXPECT_EQ(missile->_pState(), Missile::eState::EXPLODING);
}

TEST_F(HazardTest, AMissileVanishesOrExplodesAtTheEndOfItsFlight) {
    // Both fly 5 above her and end after a distance of 3; only _explodeOnDeactivate differs, so it
    // alone decides between vanishing and exploding.
    const Ref<Missile> quiet = SpawnMissile({5, 5, 0}, R"({"components": {"MissileSpawn": {"_deactiveDistance": 3}}})");
    const Ref<Missile> loud = SpawnMissile(
        {5, 5, 0}, R"({"components": {"MissileSpawn": {"_deactiveDistance": 3, "_explodeOnDeactivate": true}}})");
    RunSeconds(1);
    EXPECT_EQ(quiet->_pState(), Missile::eState::INACTIVE);
    EXPECT_EQ(loud->_pState(), Missile::eState::EXPLODING);
    // An exploding missile still counts as active, so the list empties only after the explosion
    // has ended.
    RunSeconds(2);
    EXPECT_TRUE(MissileManager::_pInstance()->_pActive().empty());
}

TEST_F(HazardTest, AnExhaustedPoolComplainsOnceAndDropsTheSpawnPoint) {
    LogCapture log;
    // The limit of 100 ends the loop if the complaint never comes.
    for (int spawned = 0; spawned < 100 && !log.Has("Not enough"); ++spawned) {
        SpawnDrone({10, 5, 0});
    }
    // Sends all the drones back. The list must then stay empty, so the spawn point that got none
    // has not been given one late.
    DroneManager::_pInstance()->SetViewPoint(Math::LARGEST, Math::LARGEST);
    EXPECT_TRUE(DroneManager::_pInstance()->_pActive().empty());
    EXPECT_EQ(log.TookErrors("DroneManager > Not enough drones to spawn"), 1);
}

TEST_F(HazardTest, MissilesThatLaunchTogetherShareOneWarningAndOneEngine) {
    // High above her, so that they fly over.
    constexpr std::string_view HIGH = R"({"use": "Spawns/Missile", "position": [0, 5, 0]})";
    for (int i = 0; i < 2; ++i) {
        SpawnMissile({20, 0, 0}, HIGH);
    }
    RunFrames(2);
    for (const Ref<Missile>& missile : MissileManager::_pInstance()->_pActive()) {
        EXPECT_EQ(missile->_pState(), Missile::eState::ACTIVE);
    }
    EXPECT_EQ(CountPlaying("PROXIMITY_WARNING_1"), 1);
    EXPECT_EQ(CountPlaying("MISSILE_ENGINE_1"), 1);

    // After 0.6 seconds a launch no longer counts as together with the first two, so the third
    // missile brings a second engine sound.
    RunSeconds(0.6);
    SpawnMissile({20, 0, 0}, HIGH);
    RunFrames(2);
    EXPECT_EQ(CountPlaying("MISSILE_ENGINE_1"), 2);
}
