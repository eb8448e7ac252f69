#include "run/ArenaTestKit.h"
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

    RunFrames();
    EXPECT_NEAR(HerX(), 15, 1e-4f);
    EXPECT_NEAR(section->_pLeft(), sectionLeft - 10, 1e-4f);
    RunFrames();
    EXPECT_NEAR(HerX(), 5, 1e-4f);
    RunFrames();
    EXPECT_NEAR(HerX(), 5, 1e-4f);
    EXPECT_NEAR(WorldOffsetController::_pWorldXOffset(), offset + 20, 1e-4f);

    Heroine().Reset({-10.5f, Heroine()._pPosition3D().y, 0});
    RunFrames();
    EXPECT_NEAR(HerX(), -0.5f, 1e-4f);
    Heroine().Reset({10, Heroine()._pPosition3D().y, 0});
    RunFrames();
    EXPECT_NEAR(HerX(), 10, 1e-4f);
    EXPECT_NEAR(WorldOffsetController::_pWorldXOffset(), offset + 10, 1e-4f);
}

} // namespace
