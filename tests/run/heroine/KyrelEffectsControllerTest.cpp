#include "run/heroine/effects/KyrelEffectsController.h"

#include "foundation/reflection/ReflectionExtensions.h"
#include "meta/powerups/MetaPowerUpManager.h"
#include "run/ArenaTestKit.h"
#include "run/heroine/effects/ShieldDrone.h"

TEST(KyrelEffectsControllerTest, AShockwaveMovesWithTheWorld) {
    BootIntoArena();
    const auto effects = Heroine().Owner().GetComponentInChildren<KyrelEffectsController>();
    const Ref<SceneObject> wave = effects->Owner().Find("Shockwave");
    effects->DoLandingEffect(Heroine()._pPosition3D(), 1);
    RunSeconds(0.5);
    ASSERT_TRUE(wave->IsActiveSelf());

    const Vector3 before = wave->GetTransform().Position();
    Heroine().WorldOffset(-2);
    RunFrames();
    EXPECT_TRUE(IsNear(wave->GetTransform().Position(), before + Axis::LEFT * 2.0f, 0.01f));
}

TEST(KyrelEffectsControllerTest, AShieldDroneComesForTheTimedArmourHoversAndFliesOffAfterIt) {
    BootIntoArena();
    const Ref<ShieldDrone> drone = Heroine().Owner().GetComponentInChildren<ShieldDrone>(eSearch::INCLUDE_INACTIVE);
    const auto offset = [&](std::string_view field) {
        return std::any_cast<Vector3>(Extensions::GetFieldOrProperty(*drone, field));
    };
    const auto isNear = [&](std::string_view field) {
        // Its hovering wanders by up to a quarter along each axis.
        return IsNear(drone->GetTransform().Position(), Heroine()._pPosition3D() + offset(field), 0.5f);
    };
    ASSERT_FALSE(drone->Owner().IsActiveSelf());
    MetaPowerUpManager::UnlockPowerUp(MetaPowerUp::EType::SHEILD);

    Heroine().OnTimeBasedArmourPowerUp();
    RunFrames();
    EXPECT_EQ(drone->_pState(), ShieldDrone::eState::ACTIVE);
    EXPECT_TRUE(isNear("_flyInOffset"));
    RunSeconds(3);
    EXPECT_TRUE(isNear("_playerOffset"));
    const Transform& beam = drone->Owner().Find("**/Beam")->GetTransform();
    EXPECT_NEAR(beam.LocalScale().z, glm::distance(beam.Position(), Heroine()._pPosition3D()), 0.1f);

    // A restart takes the armour away.
    Heroine().Reset(Heroine()._pPosition3D());
    RunSeconds(0.5);
    ASSERT_EQ(drone->_pState(), ShieldDrone::eState::LEAVING);
    Heroine().OnTimeBasedArmourPowerUp();
    RunFrames();
    EXPECT_TRUE(isNear("_flyInOffset"));

    // It must leave her behind even while she runs after it.
    LetHerRun();
    Heroine().Reset(Heroine()._pPosition3D());
    EXPECT_TRUE(RunUntil([&] { return !drone->Owner().IsActiveSelf(); }, 5));
    EXPECT_EQ(drone->_pState(), ShieldDrone::eState::OFF);
}
