/*
 * Checks the effects that accompany the heroine: landing shockwaves and dust, the shield drone,
 * the armour bubble and the magnet particles. Each test boots its own arena, finds the effect's
 * objects beneath her and sets the effect off through her or through the effects controller. The
 * result is read from transforms, activity flags and particle counts after a measured wait, so the
 * waits encode the timing of the effects and have to change with it.
 */
#include "run/heroine/effects/KyrelEffectsController.h"

#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/reflection/ReflectionExtensions.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/powerups/MetaPowerUpManager.h"
#include "run/ArenaTestKit.h"
#include "run/heroine/PlayerVisual.h"
#include "run/heroine/effects/ShieldDrone.h"
#include "shell/sound/SoundFacade.h"

#include <set>

TEST(KyrelEffectsControllerTest, AShockwaveMovesWithTheWorld) {
    BootIntoArena();
    const auto effects = Heroine().Owner().GetComponentInChildren<KyrelEffectsController>();
    const Ref<SceneObject> wave = effects->Owner().Find("Shockwave");
    effects->DoLandingEffect(Heroine()._pPosition3D(), 1);
    RunSeconds(0.5);
    ASSERT_TRUE(wave->IsActiveSelf());

    const Vector3 before = wave->GetTransform().Position();
    // Only she is told of the shift, so the wave has to learn of it through her. She is standing
    // still, which leaves the shift as the only cause of movement.
    Heroine().WorldOffset(-2);
    RunFrames();
    EXPECT_TRUE(IsNear(wave->GetTransform().Position(), before + Axis::LEFT * 2.0f, 0.01f));
}

TEST(KyrelEffectsControllerTest, AShieldDroneComesForTheTimedArmourHoversAndFliesOffAfterIt) {
    BootIntoArena();
    // The drone's object starts switched off, so a search without inactive objects would not find
    // it.
    const Ref<ShieldDrone> drone = Heroine().Owner().GetComponentInChildren<ShieldDrone>(eSearch::INCLUDE_INACTIVE);
    // Reads the offsets from the drone itself by reflection, so the checks follow its configured
    // values. The cast throws if a field is not a Vector3.
    const auto offset = [&](std::string_view field) {
        return std::any_cast<Vector3>(Extensions::GetFieldOrProperty(*drone, field));
    };
    const auto isNear = [&](std::string_view field) {
        // Its hovering wanders by up to a quarter along each axis.
        return IsNear(drone->GetTransform().Position(), Heroine()._pPosition3D() + offset(field), 0.5f);
    };
    ASSERT_FALSE(drone->Owner().IsActiveSelf());
    // The power-up is unlocked before she is given it, as new progress may not include it.
    MetaPowerUpManager::UnlockPowerUp(MetaPowerUp::EType::SHEILD);

    Heroine().OnTimeBasedArmourPowerUp();
    RunFrames();
    EXPECT_EQ(drone->_pState(), ShieldDrone::eState::ACTIVE);
    EXPECT_TRUE(isNear("_flyInOffset"));
    RunSeconds(3);
    EXPECT_TRUE(isNear("_playerOffset"));
    const Transform& beam = drone->Owner().Find("**/Beam")->GetTransform();
    // The beam's z scale serves as its length, which has to span the distance from the drone to
    // her.
    EXPECT_NEAR(beam.LocalScale().z, glm::distance(beam.Position(), Heroine()._pPosition3D()), 0.1f);

    // A restart takes the armour away.
    Heroine().Reset(Heroine()._pPosition3D());
    RunSeconds(0.5);
    ASSERT_EQ(drone->_pState(), ShieldDrone::eState::LEAVING);
    // Armour granted while the drone is leaving has to start a fresh approach from the fly-in
    // offset, not resume from wherever the drone had got to.
    Heroine().OnTimeBasedArmourPowerUp();
    RunFrames();
    EXPECT_TRUE(isNear("_flyInOffset"));

    // It must leave her behind even while she runs after it.
    LetHerRun();
    Heroine().Reset(Heroine()._pPosition3D());
    // Activity is awaited rather than the state, because a drone that kept pace with her would
    // never be switched off.
    EXPECT_TRUE(RunUntil([&] { return !drone->Owner().IsActiveSelf(); }, 5));
    EXPECT_EQ(drone->_pState(), ShieldDrone::eState::OFF);
}

TEST(KyrelEffectsControllerTest, AParticleShieldGrowsWhileSheHoldsAOneHitArmourAndShrinksAwayAfter) {
    BootIntoArena();
    const Ref<SceneObject> shield = Heroine().Owner().Find("**/Shield");
    const SceneObject& bubble = *shield->Find("Bubble");
    ASSERT_FALSE(bubble.IsActiveSelf());
    // The ability has to be set before the start boosts are applied, as they turn it into armour.
    MetaKyrelManager::_pActiveKyrel()->_pAbilityType(MetaKyrel::eAbility::FREE_SHIELD);
    Heroine().ApplyGameStartBoosts();

    RunSeconds(0.25);
    EXPECT_TRUE(bubble.IsActiveSelf());
    // A third of the full 1.5 after 0.25 seconds fits a steady growth over 0.75 seconds. The
    // shrinking below fits the same span: still there at 0.5, gone by 0.8.
    EXPECT_NEAR(bubble.GetTransform().LocalScale().x, 0.5f, 0.05f);
    RunSeconds(1);
    EXPECT_TRUE(IsNear(bubble.GetTransform().LocalScale(), Vector3(1.5f)));
    EXPECT_TRUE(IsNear(shield->GetTransform().Position(), Heroine()._pPlayerVisual()->_pBeltPosition(), 0.01f));

    // A true result confirms that there was armour to use up.
    EXPECT_TRUE(Heroine().UseArmourPowerUp());
    RunSeconds(0.5);
    EXPECT_TRUE(bubble.IsActiveSelf());
    RunSeconds(0.3);
    EXPECT_FALSE(bubble.IsActiveSelf());
    EXPECT_FALSE(shield->Find("Glints")->IsActiveSelf());
}

TEST(KyrelEffectsControllerTest, MagnetParticlesBlinkThroughTheMagnetsLastThreeSecondsAndItsEndIsHeard) {
    BootIntoArena();
    const Ref<ParticleSystem> magnet = Heroine().Owner().Find("**/Magnet")->GetComponent<ParticleSystem>();
    MetaPowerUpManager::UnlockPowerUp(MetaPowerUp::EType::MAGNET);
    Heroine().OnMagnetPowerUp();
    LetHerRun();
    RunFrames();
    EXPECT_TRUE(magnet->IsEmitting());

    // Sets keep just the distinct values: {true} means visible in every frame sampled, and {false,
    // true} means that both were seen.
    std::set<bool> shown;
    std::set<bool> blinking;
    // The loop has no limit of its own and ends when the magnet runs out.
    while (Heroine()._pHasMagnetPowerUp()) {
        RunFrames();
        (Heroine()._pMagnetPowerUpTimer() > 3 ? shown : blinking).insert(magnet->IsVisible());
    }
    EXPECT_EQ(shown, std::set<bool>{true});
    EXPECT_EQ(blinking, (std::set<bool>{false, true}));
    const Ref<AudioSource> exhausted =
        SoundFacade::_pInstance()->GetPlayingAudioSourceByClipName("POWER_UP_EXHAUSTED_1");
    EXPECT_TRUE(exhausted && exhausted->IsPlaying());
    RunFrames();
    EXPECT_FALSE(magnet->IsEmitting());
    // Emission stops, but the blinking must not leave the particles hidden when it ends.
    EXPECT_TRUE(magnet->IsVisible());
}

TEST(KyrelEffectsControllerTest, ALandingSoonAfterAnotherRestartsTheShockwaveWithOneBurstOfDust) {
    BootIntoArena();
    const auto effects = Heroine().Owner().GetComponentInChildren<KyrelEffectsController>();
    const Ref<SceneObject> wave = effects->Owner().Find("Shockwave");
    const Ref<ParticleSystem> dust = effects->Owner().Find("Dust")->GetComponent<ParticleSystem>();
    effects->DoLandingEffect(Heroine()._pPosition3D(), 1);
    // The wave appears only after a short delay, so at 0.06 seconds the first landing is still
    // pending when the second replaces it.
    RunSeconds(0.06);
    EXPECT_FALSE(wave->IsActiveSelf());
    effects->DoLandingEffect(Heroine()._pPosition3D(), 0);
    RunSeconds(0.3);
    ASSERT_TRUE(wave->IsActiveSelf());
    // The second landing has no force and brings no dust, so any particles here would have come
    // from the first.
    EXPECT_EQ(dust->ParticleCount(), 0);
    // A landing without force spreads no wave and shows none.
    EXPECT_NEAR(wave->GetTransform().LocalScale().x, 0.5f, 1e-4f);
    EXPECT_EQ(wave->GetComponent<MeshRenderer>()->Tint().a, 0);

    effects->DoLandingEffect(Heroine()._pPosition3D(), 0.5f);
    RunSeconds(0.16);
    EXPECT_EQ(dust->ParticleCount(), 10);
    RunSeconds(0.24);
    // The wave starts at 0.5 and spreads by 3.5 times the force: 0.5 + 0.5 * 3.5 = 2.25.
    EXPECT_NEAR(wave->GetTransform().LocalScale().x, 0.5f + 0.5f * 3.5f, 0.01f);
    RunSeconds(1);
    EXPECT_FALSE(wave->IsActiveSelf());
}
