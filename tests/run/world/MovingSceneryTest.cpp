#include "engine/audio/AudioSource.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/ArenaTestKit.h"
#include "run/world/scenery/LevelDynamicObject.h"
#include "shell/sound/SoundFacade.h"

namespace {

/// The pose of a part that the curve animations move.
struct Pose {
    Vector3 position;
    Quaternion rotation;
};

Pose PoseOf(const Transform& part) {
    return {part.LocalPosition(), part.LocalRotation()};
}

bool IsAtRest(const Transform& part) {
    return IsNear(part.LocalPosition(), Vector3(0)) && Math::Angle(part.LocalRotation(), Quaternion()) < 0.01f;
}

class MovingSceneryTest : public testing::Test {
protected:
    void SetUp() override {
        BootIntoArena();
        const Ref<SceneObject> car = PlaceInArena(Use("Kit/Vehicles/CarBlue"), {8, -Player::RADIUS, 0});
        _car = car->GetComponent<LevelDynamicObject>();
        _car->Initialise();
        _springs = &car->Find("Mover/Springs")->GetTransform();
        _contact = &car->Find("**/Contact")->GetTransform();
    }

    Ref<LevelDynamicObject> _car;
    Ref<Transform> _springs;
    Ref<Transform> _contact;
};

} // namespace

TEST_F(MovingSceneryTest, APlacedCarBouncesOnceForHerAndRattlesAfreshForEveryShot) {
    _car->OnContactTrigger(*_contact);
    RunFrames(3);
    EXPECT_FALSE(IsAtRest(*_springs));
    EXPECT_TRUE(RunUntil([&] { return IsAtRest(*_springs); }, 5));
    _car->OnContactTrigger(*_contact);
    RunFrames(3);
    EXPECT_TRUE(IsAtRest(*_springs));

    _car->BulletContact(_springs->Position(), Axis::LEFT);
    RunFrames(3);
    const Pose early = PoseOf(*_springs);
    EXPECT_FALSE(IsAtRest(*_springs));
    RunFrames(3);
    _car->BulletContact(_springs->Position(), Axis::LEFT);
    RunFrames(3);
    EXPECT_TRUE(IsNear(_springs->LocalPosition(), early.position, 0.001f));
    EXPECT_LT(Math::Angle(_springs->LocalRotation(), early.rotation), 0.1f);

    // A reset, as a revive does, puts the part back at once and lets her bounce it again.
    _car->Reset();
    EXPECT_TRUE(IsAtRest(*_springs));
    _car->OnContactTrigger(*_contact);
    RunFrames(3);
    EXPECT_FALSE(IsAtRest(*_springs));
}

namespace {

bool IsClipSounding(std::string_view clip) {
    const Ref<AudioSource> source = SoundFacade::_pInstance()->GetPlayingAudioSourceByClipName(clip);
    return source && source->IsPlaying();
}

bool IsCarEngineSounding() {
    return IsClipSounding("CAR_MOVING_1");
}

} // namespace

TEST_F(MovingSceneryTest, AMovingCarsEngineSoundsOnlyWhileSheRunsAndStaysSilentOverTheResults) {
    const Ref<LevelDynamicObject> taxi =
        PlaceInArena(Use("Kit/Vehicles/LeavingTaxi"), {31, -Player::RADIUS, 6})->GetComponent<LevelDynamicObject>();
    taxi->Initialise();

    // Set off in the last step before a pause: the pause does not start the engine, the return to the run does.
    taxi->OnActivationTrigger();
    GameStateController::SetGameState(eGameState::PLAYING_PAUSED);
    RunFrames(5);
    EXPECT_FALSE(IsCarEngineSounding());
    GameStateController::SetGameState(eGameState::PLAYING);
    RunFrames(2);
    EXPECT_TRUE(IsCarEngineSounding());

    // A pause fades the engine with the other game sounds but leaves it running.
    GameStateController::SetGameState(eGameState::PLAYING_PAUSED);
    RunFrames(5);
    EXPECT_TRUE(IsCarEngineSounding());
    GameStateController::SetGameState(eGameState::PLAYING);
    RunSeconds(1);
    ASSERT_TRUE(IsCarEngineSounding());

    // The end of the mission silences every loop, and the still moving car must not start its engine again.
    MetaMissionManager::_pActiveMission()->SetState(MetaMission::eState::OBJECTIVE_COMPLETE);
    GameStateController::SetGameState(eGameState::MISSION_SUCCESS);
    EXPECT_FALSE(RunUntil(IsCarEngineSounding, 8));
}

TEST_F(MovingSceneryTest, APoliceCarsSirenStaysSilentOverTheResults) {
    PlaceInArena(Use("Kit/Vehicles/PoliceCar"), {12, -Player::RADIUS, 6});
    const auto isSirenSounding = [] { return IsClipSounding("POPO_SIREN_1"); };
    ASSERT_TRUE(RunUntil(isSirenSounding, 1));

    // The end of the mission silences every loop, and the car beside her must not start its siren again.
    MetaMissionManager::_pActiveMission()->SetState(MetaMission::eState::OBJECTIVE_COMPLETE);
    GameStateController::SetGameState(eGameState::MISSION_SUCCESS);
    EXPECT_FALSE(RunUntil(isSirenSounding, 8));
}
