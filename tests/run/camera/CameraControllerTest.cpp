/*
 * Judges the camera mostly by where the heroine appears on the screen, in coordinates where 0.5 is
 * the middle and 1 the far edge. The tests move her, shift the world, shake the camera or resize
 * the display, run frames so that the camera can respond, and compare the view before and after.
 * She stands still unless a test calls LetHerRun.
 */
#include "run/camera/CameraController.h"

#include "engine/render/Display.h"
#include "run/ArenaTestKit.h"

namespace {

class CameraControllerTest : public testing::Test {
protected:
    void SetUp() override {
        BootIntoArena();
        _camera = CameraController::_pInstance();
    }

    Vector3 HerPlaceInView() const { return _camera->GetScreenPoint(Heroine()._pShootAtTarget()); }

    Ref<CameraController> _camera;
};

} // namespace

TEST_F(CameraControllerTest, FollowsHerSmoothlyThroughWorldShiftsAfterAStartJustBeforeOne) {
    // She is moved before the camera is reset, so that it starts from her new place.
    Heroine().Reset({9.5f, Heroine()._pPositionXY().y, 0});
    _camera->Reset();
    LetHerRun();
    RunSeconds(3);
    for (int frame = 0; frame < 300; ++frame) {
        // Twenty jump inputs over the 300 frames add vertical movement to the run.
        if (frame % 15 == 0) {
            Heroine().OnJumpDown();
        }
        const Vector3 before = HerPlaceInView();
        RunFrames();
        const Vector3 place = HerPlaceInView();
        // A world shift that reached her but not the camera would show up here as a leap between
        // two frames.
        ASSERT_NEAR(place.x, before.x, 0.01f) << "frame " << frame;
        ASSERT_NEAR(place.x, 0.3f, 0.2f) << "most of the view lies ahead of her";
        ASSERT_NEAR(place.y, 0.5f, 0.4f);
    }
}

TEST_F(CameraControllerTest, CentresOnHerDeathUndisturbedByAWorldShift) {
    Heroine().OnDeath(Axis::LEFT, eDeathReason::SHOT);
    RunSeconds(0.5);
    const float before = HerPlaceInView().x;
    // Both get the same offset, as in a real shift; moving only one would change her place in the
    // view.
    Heroine().WorldOffset(-2);
    _camera->WorldOffset(-2);
    RunFrames();
    EXPECT_NEAR(HerPlaceInView().x, before, 0.01f);
    RunSeconds(2);
    EXPECT_NEAR(HerPlaceInView().x, 0.5f, 0.2f);
}

TEST_F(CameraControllerTest, AShakeGivesWayOnlyToAStrongerOneAndDiesAway) {
    _camera->AddCameraShake(1, 4);
    _camera->AddCameraShake(10, 3);
    RunSeconds(0.5);
    // The weaker shake of 3 was ignored, and the first has faded from 4 to 2 halfway through its
    // second. The next shake of 3 is now the stronger and takes over at full strength.
    EXPECT_NEAR(_camera->GetCurrentShakeIntensity(), 2, 0.1f);
    _camera->AddCameraShake(1, 3);
    EXPECT_EQ(_camera->GetCurrentShakeIntensity(), 3);
    RunSeconds(1.1);
    EXPECT_EQ(_camera->GetCurrentShakeIntensity(), 0);
}

TEST_F(CameraControllerTest, ANarrowerScreenMovesTheViewByAFixedCorrectionThatIsNeverKept) {
    const auto placeOn = [](Vector2Int screen) {
        Display::SetSize(screen);
        RunFrames();
        return CameraController::_pInstance()->GetTransform().Position();
    };
    RunSeconds(5);
    const Vector3 wide = placeOn({1280, 720});
    const Vector3 narrow = placeOn({960, 720});
    // The rig's baseline is 16:9, and its correction (1.5, 8, -9) for each unit of 1.778 / (4 / 3) - 1.
    constexpr float CORRECTION = 1.778f / (4.0f / 3) - 1;
    // CORRECTION is about 0.33, so the expected move is roughly (0.5, 2.67, -3).
    EXPECT_TRUE(IsNear(narrow - wide, Vector3(1.5f, 8, -9) * CORRECTION, 0.02f));

    // A correction added afresh in each frame would have piled up during this second.
    RunSeconds(1);
    EXPECT_TRUE(IsNear(placeOn({1280, 720}), wide, 0.02f)) << "the correction does not build up";
}

TEST_F(CameraControllerTest, OnA4By3ScreenTheLanesTakeNoLessOfTheViewAndTheRoadAheadStaysInIt) {
    LetHerRun();
    RunSeconds(3);
    struct View {
        float lanesHeight;
        float aheadX;
    };
    const auto viewOn = [this](Vector2Int screen) {
        Display::SetSize(screen);
        RunFrames();
        const Vector3 feet = Heroine()._pPosition3D();
        // Points at her feet's height, at z 0 and z 6, measure how much of the screen's height the
        // lanes take.
        const Vector3 front = _camera->GetScreenPoint({feet.x, feet.y, 0});
        const Vector3 back = _camera->GetScreenPoint({feet.x, feet.y, 6});
        return View{back.y - front.y, _camera->GetScreenPoint({feet.x + 12, feet.y, 0}).x};
    };
    const View wide = viewOn({1280, 720});
    const View narrow = viewOn({1024, 768});
    EXPECT_GE(narrow.lanesHeight, wide.lanesHeight)
        << "the extra height of the view goes to the lanes, not the wall below";
    EXPECT_LT(narrow.aheadX, 1) << "12 units ahead of her are still in view";
}
