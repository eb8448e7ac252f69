/*
 * Checks that the world is shifted back in steps of ten when the heroine strays too far from the
 * origin, and that whatever is tied to world positions follows. The tests place her with Reset,
 * run frames one by one and compare her position, a level section and the running offset with
 * their earlier values. The last test follows a score number on the HUD through the same shift.
 */
#include "engine/canvas/RectTransform.h"
#include "inrun_ui/hud/HUDScoreFloaterManager.h"
#include "inrun_ui/hud/Screen_HUD.h"
#include "run/ArenaTestKit.h"
#include "run/camera/CameraController.h"
#include "run/world/level/LevelController.h"
#include "run/world/level/LevelSection.h"
#include "run/world/level/WorldOffsetController.h"

namespace {

float HerX() {
    return Heroine()._pPosition3D().x;
}

TEST(WorldOffsetController, MovesTheWorldBackByTenAFrameUntilSheIsWithinTen) {
    BootIntoArena();
    const Ref<LevelSection> section = LevelController::_pInstance()->GetLevelSectionPlayerIsOn();
    const float sectionLeft = section->_pLeft();
    const float offset = WorldOffsetController::_pWorldXOffset();
    Heroine().Reset({25, Heroine()._pPosition3D().y, 0});

    // She goes from 25 to 15 to 5, one step a frame, and the third frame leaves her alone.
    RunFrames();
    EXPECT_NEAR(HerX(), 15, 1e-4f);
    EXPECT_NEAR(section->_pLeft(), sectionLeft - 10, 1e-4f);
    RunFrames();
    EXPECT_NEAR(HerX(), 5, 1e-4f);
    RunFrames();
    EXPECT_NEAR(HerX(), 5, 1e-4f);
    EXPECT_NEAR(WorldOffsetController::_pWorldXOffset(), offset + 20, 1e-4f);

    // The rule holds to the left as well: -10.5 becomes -0.5, and the offset falls from +20 to
    // +10.
    Heroine().Reset({-10.5f, Heroine()._pPosition3D().y, 0});
    RunFrames();
    EXPECT_NEAR(HerX(), -0.5f, 1e-4f);
    // Exactly ten is still within the limit, so nothing moves.
    Heroine().Reset({10, Heroine()._pPosition3D().y, 0});
    RunFrames();
    EXPECT_NEAR(HerX(), 10, 1e-4f);
    EXPECT_NEAR(WorldOffsetController::_pWorldXOffset(), offset + 10, 1e-4f);
}

TEST(WorldOffsetController, TakesTheScoreNumbersAlongWithTheWorld) {
    BootIntoArena();
    // Paused, so that the number does not rise.
    Screen_HUD::_pInstance()->Pause_OnClick();
    RunFrames(2);
    const Vector3 place = Heroine()._pPosition3D();
    HUDScoreFloaterManager::_pInstance()->MakeScoreNumber(place, 50);
    const float offset = WorldOffsetController::_pWorldXOffset();
    Heroine().Reset({place.x + 20, place.y, 0});
    RunFrames(3);

    const float shift = WorldOffsetController::_pWorldXOffset() - offset;
    // Without a shift the comparison below would prove nothing.
    ASSERT_GT(shift, 0);
    // The number must sit where its original place appears after moving back by the same shift.
    const Vector2 expected = CameraController::_pInstance()->GetScreenPoint(place - Vector3(shift, 0, 0));
    const SceneObject& number = *Screen_HUD::_pInstance()->Owner().Find("**/Floater");
    EXPECT_TRUE(IsNear(RectTransform::Of(number).AnchorMin(), expected, 0.01f));
}

} // namespace
