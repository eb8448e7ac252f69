/*
 * Tests the helicopter's ride from call to departure: where it sets her down, what a further call
 * does in each mode, and where it stays on the screen. Call passes her present position along with
 * the two modes and a ride time, and the tests then let frames run and read the helicopter's state
 * and her height above the street. She is already running when each test begins.
 */
#include "run/hostiles/Helicopter.h"

#include "run/ArenaTestKit.h"
#include "run/camera/CameraController.h"
#include "run/heroine/markers/RevivePoint.h"
#include "run/world/level/LevelController.h"
#include "run/world/level/LevelSection.h"

namespace {

using enum Helicopter::eFlyMode;
using enum Helicopter::ePlayerMode;

class HelicopterTest : public testing::Test {
protected:
    void SetUp() override {
        BootIntoArena();
        LetHerRun();
        _helicopter = Helicopter::_pInstance();
        _streetLevel = Heroine()._pPosition3D().y;
    }

    // Without a ride time the ride has no end of its own within a test.
    void Call(Helicopter::eFlyMode flyMode, Helicopter::ePlayerMode playerMode, float rideTime = Math::LARGEST) {
        _helicopter->Activate(flyMode, playerMode, Heroine()._pPosition3D(), rideTime);
    }

    float HerHeight() const { return Heroine()._pPosition3D().y - _streetLevel; }

    Ref<Helicopter> _helicopter;
    float _streetLevel = 0;
};

} // namespace

TEST_F(HelicopterTest, CarriesHerOnToTheNextRevivePointAndLeaves) {
    Call(NORMAL, INSTANT_ATTACH, 0.5f);
    // The ride time of 0.5 is over by now, but she must still hang on, as she is let go only at a
    // revive point.
    RunSeconds(1);
    EXPECT_TRUE(Heroine()._pIsInHelicopter());
    ASSERT_TRUE(RunUntil([] { return !Heroine()._pIsInHelicopter(); }));
    // Has to be looked up as soon as she lets go, while she is still on the section where she was
    // dropped.
    const Ref<RevivePoint> point = LevelController::_pInstance()->GetLevelSectionPlayerIsOn()->_pRevivePoints().front();
    EXPECT_NEAR(Heroine()._pPosition3D().x, point->GetTransform().Position().x, 1.5f);
    EXPECT_EQ(_helicopter->_pState(), Helicopter::eState::LEAVING);
    const Transform& rope = _helicopter->Owner().Find("**/Rope")->GetTransform();
    // Copied, since rope refers to the live transform and would show any later change.
    const float ropeLength = rope.LocalScale().z;
    EXPECT_GT(ropeLength, 0);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(rope.LocalScale().z, ropeLength) << "it leaves with the rope as she let go of it";

    EXPECT_TRUE(RunUntil([&] { return _helicopter->_pState() == Helicopter::eState::INACTIVE; }));
    EXPECT_TRUE(Heroine()._pIsAlive());
    EXPECT_NEAR(HerHeight(), 0, 0.05f);
}

TEST_F(HelicopterTest, ASecondCallInFlightOnlyProlongsTheRide) {
    Call(NORMAL, INSTANT_ATTACH, 2);
    RunSeconds(1.5);
    const float height = HerHeight();
    Call(NORMAL, EXTEND_ROPE, 20);
    Call(TRACK_PLAYER, NO_PLAYER);
    // The timer is set to 20, not added to the half second left, and the tracking call after it
    // changes nothing.
    EXPECT_EQ(_helicopter->_pRideTimer(), 20);
    RunFrames();
    EXPECT_NEAR(HerHeight(), height, 0.2f);
    // Far longer than the first call's 2 seconds, so only the second call can still be carrying
    // her.
    RunSeconds(15);
    EXPECT_TRUE(Heroine()._pIsInHelicopter());
}

TEST_F(HelicopterTest, TracksHerFromAboveUntilItLiftsHerOutForGood) {
    Call(TRACK_PLAYER, NO_PLAYER);
    RunSeconds(10);
    const Vector3 offset = _helicopter->GetTransform().Position() - Heroine()._pPosition3D();
    EXPECT_GE(offset.y, 4);
    EXPECT_LT(std::abs(offset.x), 8);
    Call(NORMAL, EXTEND_ROPE, 1);
    EXPECT_FALSE(Heroine()._pIsInHelicopter());

    Call(EXTRACTION, EXTEND_ROPE);
    RunFrames();
    EXPECT_LT(HerHeight(), 0.3f) << "the rope comes down to her";
    // A ride time of 0 would end an ordinary ride at once; during an extraction it must be
    // ignored, so she is still aboard and above 10 after six seconds.
    Call(NORMAL, EXTEND_ROPE, 0);
    RunSeconds(6);
    EXPECT_TRUE(Heroine()._pIsInHelicopter());
    EXPECT_GT(HerHeight(), 10);
}

TEST_F(HelicopterTest, KeepsBelowTheScoreAndTheMissionBarWhileSheRides) {
    Call(NORMAL, INSTANT_ATTACH, 3);
    RunSeconds(1);
    ASSERT_TRUE(Heroine()._pIsInHelicopter());
    const Transform& rotor = _helicopter->Owner().Find("**/RotorTop")->GetTransform();
    // At 0.02 seconds a frame these are 1.8 seconds, which with the one before stay within the
    // ride of 3.
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        const Vector3 place = CameraController::_pInstance()->GetScreenPoint(rotor.Position());
        // The score, the metres and the mission bar take the top fifth of the view; the rotor stays clear of it.
        ASSERT_LT(place.y, 0.75f) << "frame " << frame;
        ASSERT_GT(Heroine()._pPosition3D().y - _streetLevel, 0) << "she rides above the street";
    }
}
