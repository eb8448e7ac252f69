/*
 * Checks the scenery effects by building small objects from JSON, running a set number of frames
 * or seconds, and comparing the outcome with values worked out by hand. The police car tests boot
 * the arena first, because the siren depends on how far the heroine is, and the light cone tests
 * settle the environment or scene before they make a cone. The remaining effects run on bare
 * objects. Fields a component offers no call for are read or set by name through reflection.
 */
#include "run/world/scenery/SceneryEffects.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Scenes.h"
#include "foundation/GlobalDefines.h"
#include "foundation/reflection/ReflectionExtensions.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/ArenaTestKit.h"
#include "run/world/scenery/MagneticPersonality.h"
#include "run/world/scenery/PoliceCarFX.h"
#include "shell/fidelity/FidelityFacade.h"
#include "shell/sound/SoundFacade.h"

namespace {

constexpr std::string_view POLICE_CAR = R"({"components": {"PoliceCarFX": {"_spinSpeed": 360,
    "_leftLightOn": "**/LeftLight", "_leftFlare": "**/LeftFlare",
    "_rightLightOn": "**/RightLight", "_rightFlare": "**/RightFlare"}},
    "children": [{"name": "LeftLight"}, {"name": "LeftFlare"}, {"name": "RightLight"}, {"name": "RightFlare"}]})";

bool IsSirenSounding() {
    // The reference may be empty when no such clip is playing, so it is tested before IsPlaying is
    // asked.
    const Ref<AudioSource> siren = SoundFacade::_pInstance()->GetPlayingAudioSourceByClipName("POPO_SIREN_1");
    return siren && siren->IsPlaying();
}

float TurnAboutY(const Transform& transform) {
    return Math::EulerAngles(transform.LocalRotation()).y;
}

/// A cone made after the current environment has been chosen, as the level's cones are.
bool DoesConeShine(std::string_view fields) {
    const Ref<WhiteLightCone> cone = MakeComponent<WhiteLightCone>(fields);
    // The cone needs a frame to switch itself off before its state is read.
    RunFrames();
    return cone->Owner().IsActiveSelf();
}

TEST(LevelSpinner, TurnsAtItsSpeedAndKeepsItsAngleBelowAFullTurn) {
    const Ref<LevelSpinner> slow = MakeComponent<LevelSpinner>(R"({"_spinSpeed": [0, 90, 0]})");
    // One second at this speed is 450 degrees, or 360 + 90, so it ends up facing the same way as
    // the slow one. A rotation cannot tell 90 from 450, which is why the stored angle is looked at
    // as well.
    const Ref<LevelSpinner> fast = MakeComponent<LevelSpinner>(R"({"_spinSpeed": [0, 450, 0]})");
    RunSeconds(1);
    EXPECT_NEAR(Math::Angle(slow->GetTransform().LocalRotation(), Math::Euler(0, 90, 0)), 0, 0.5f);
    EXPECT_NEAR(Math::Angle(fast->GetTransform().LocalRotation(), Math::Euler(0, 90, 0)), 0, 0.5f);
    const auto angles = std::any_cast<Vector3>(Extensions::GetFieldOrProperty(*fast, "_rotation"));
    EXPECT_NEAR(angles.y, 90, 0.5f);
}

TEST(PoliceCarFX, SoundsItsSirenWhileTheHeroineIsWithinThirty) {
    BootIntoArena();
    // The car goes from 29.9 to 30.1 and back, so a small error in the limit of thirty would show.
    const Ref<SceneObject> car = PlaceInArena(POLICE_CAR, {29.9f, 0, 0});
    RunFrames();
    EXPECT_TRUE(IsSirenSounding());

    car->GetTransform().Move({0.2f, 0, 0});
    RunFrames();
    EXPECT_FALSE(IsSirenSounding());

    car->GetTransform().Move({-0.2f, 0, 0});
    RunFrames();
    ASSERT_TRUE(IsSirenSounding());
    // The car is within range here, so the siren stops for the inactive object and not for the
    // distance. It has to start again on activation without the car having moved.
    car->SetActive(false);
    RunFrames();
    EXPECT_FALSE(IsSirenSounding());
    car->SetActive(true);
    RunFrames();
    EXPECT_TRUE(IsSirenSounding());
}

TEST(PoliceCarFX, SoundsAgainAfterARevivesSilenceAndStopsNoOtherSound) {
    BootIntoArena();
    const Ref<SceneObject> car = PlaceInArena(POLICE_CAR, {10, 0, 0});
    RunFrames();
    ASSERT_TRUE(IsSirenSounding());
    // As the run's revive does.
    SoundFacade::_pInstance()->StopAllLoopingAudio();
    RunFrames(2);
    EXPECT_TRUE(IsSirenSounding());

    // The siren is silenced once more, and another loop is then started on the same car. Moving
    // the car from 10 to 40 must end the siren and leave that loop playing, which fails if the car
    // stops whatever sounds at its transform.
    SoundFacade::_pInstance()->StopAllLoopingAudio();
    RunFrames();
    const Ref<AudioSource> engine =
        SoundFacade::_pInstance()->PlayLoopingSFX(GlobalDefines::SOUNDGROUP_CAR_MOVING, car->GetTransform());
    car->GetTransform().Move({30, 0, 0});
    RunFrames(2);
    EXPECT_FALSE(IsSirenSounding());
    EXPECT_TRUE(engine->IsPlaying());
}

TEST(PoliceCarFX, AlternatesItsLightsEveryHalfTurnOfTheFlares) {
    BootIntoArena();
    // At 50 the car is beyond the siren's range, which shows that the lights do not depend on it.
    const Ref<SceneObject> car = PlaceInArena(POLICE_CAR, {50, 0, 0});
    const SceneObject& left = *car->Find("LeftLight");
    const SceneObject& right = *car->Find("RightLight");
    // A turn takes a second, 50 frames.
    RunFrames(10);
    // Ten frames make 72 degrees, still in the first half turn, where the right light is lit.
    EXPECT_FALSE(left.IsActiveSelf());
    EXPECT_TRUE(right.IsActiveSelf());
    EXPECT_NEAR(TurnAboutY(car->Find("LeftFlare")->GetTransform()), 72, 0.1f);
    // Now 35 frames have passed, and 35 × 7.2 = 252 degrees is in the second half turn, so the
    // lights have changed over. The flare is compared by the angle between two rotations, which
    // does not care whether Euler angles come back as 252 or -108.
    RunFrames(25);
    EXPECT_TRUE(left.IsActiveSelf());
    EXPECT_FALSE(right.IsActiveSelf());
    EXPECT_NEAR(Math::Angle(car->Find("RightFlare")->GetTransform().LocalRotation(), Math::Euler(0, 252, 0)), 0, 0.1f);
    // After 55 frames the flare has turned 396 degrees, 36 into its second turn, so the left light
    // is off again.
    RunFrames(20);
    EXPECT_FALSE(left.IsActiveSelf());
}

TEST(WhiteLightCone, ShinesOnlyAtNightAndNotOnAWeakDeviceThatSparesIt) {
    BootToHeadquarters();
    MetaMission& mission = *MetaMissionManager::_pActiveMission();
    mission._pEnvironment(eEnvironmentType::GERMANY_DAY);
    EXPECT_FALSE(DoesConeShine("{}"));
    EXPECT_TRUE(DoesConeShine(R"({"_isAlwaysOn": true})"));

    mission._pEnvironment(eEnvironmentType::TURKEY_NIGHT);
    EXPECT_TRUE(DoesConeShine(R"({"_isOffInLowFidelity": true})"));
    // The flag is forced by name, and the next line makes sure that the facade really reports low
    // fidelity before the cones are judged by it.
    Extensions::SetFieldOrProperty(*FidelityFacade::_pInstance(), "_isForceLowFidelity", Box(true), false);
    ASSERT_TRUE(FidelityFacade::_pInstance()->_pIsLowFidelity());
    // Sparing a weak device wins over _isAlwaysOn, which only overrides the daylight.
    EXPECT_FALSE(DoesConeShine(R"({"_isOffInLowFidelity": true, "_isAlwaysOn": true})"));
    EXPECT_TRUE(DoesConeShine("{}"));
}

TEST(WhiteLightCone, GoesByTheScenesNameInASceneOpenedOnItsOwn) {
    // The headquarters are not booted here, so the scene's name is what decides. "Empty" does not
    // speak of night, and the cone stays dark.
    ASSERT_TRUE(Scenes::Load("Empty"));
    EXPECT_FALSE(DoesConeShine("{}"));
    EXPECT_TRUE(DoesConeShine(R"({"_isAlwaysOn": true})"));

    // The scene has to be registered before it can be loaded by name.
    AddContent("scenes/Street_NIGHT.json", R"({"objects": []})");
    ASSERT_TRUE(Scenes::Load("Street_NIGHT"));
    EXPECT_TRUE(DoesConeShine("{}"));
}

TEST(RandomAnimationStartTime, StartsEachPropsIdleAtAPhaseOfItsOwn) {
    std::vector<float> phases;
    for (int i = 0; i < 3; ++i) {
        const Ref<SceneObject> prop = MakeObject(R"({"components": {
            "Animator": {"graph": {"states": {"Rest": {},
                "Idle": {"clip": {"tracks": {"Transform.scale": [[0, 1], [2, 2]]}}}}}},
            "RandomAnimationStartTime": {"thisAnimator": "."}}})");
        RunFrames();
        const AnimatorStateInfo state = prop->GetComponent<Animator>()->CurrentState();
        EXPECT_TRUE(state.IsName("Idle"));
        phases.push_back(state.normalisedTime);
    }
    for (const float phase : phases) {
        EXPECT_GE(phase, 0);
        // The clip lasts two seconds, so a frame of 0.02 seconds adds 0.01 to the phase. The
        // margin above 1 allows for a start close to the end of the clip followed by the frame
        // that was run.
        EXPECT_LE(phase, 1.02f);
    }
    EXPECT_NE(phases[0], phases[1]);
    EXPECT_NE(phases[1], phases[2]);
}

TEST(PlayFxAndDestroy, RemovesItsObjectOnceItsParticlesHaveDiedAndKeepsOneWithout) {
    // With playOnEnable off, the particles appear only if the component plays them. Emission lasts
    // 0.1 seconds and a particle 0.5, so some are alive at 0.3 seconds and none at 0.9.
    const Ref<SceneObject> effect = MakeObject(R"({"components": {"PlayFxAndDestroy": {"_fxParticles": "Sparks"}},
        "children": [{"name": "Sparks", "components": {"ParticleSystem":
            {"playOnEnable": false, "duration": 0.1, "burst": 3, "lifetime": 0.5}}}]})");
    const Ref<SceneObject> bare = MakeObject(R"({"components": {"PlayFxAndDestroy": {}}})");
    RunSeconds(0.3);
    // The reference turns false once its object is destroyed, so it serves as the test for removal
    // here and below.
    ASSERT_TRUE(effect);
    EXPECT_GT(effect->Find("Sparks")->GetComponent<ParticleSystem>()->ParticleCount(), 0);
    RunSeconds(0.6);
    EXPECT_FALSE(effect);
    RunSeconds(2);
    EXPECT_TRUE(bare);
}

TEST(MagneticPersonality, ShrinksTowardsItsEndWhileItWidensAndFades) {
    const Ref<MagneticPersonality> beam = MakeObject(R"({"components": {"MagneticPersonality": {"_baseObject": "Beam"}},
        "children": [{"name": "Beam", "components": {"MeshRenderer": {}}}]})")
                                              ->GetComponent<MagneticPersonality>();
    ASSERT_FALSE(beam->Owner().IsActiveSelf());
    const Transform& base = beam->Owner().Find("Beam")->GetTransform();
    // This is a reference to the mesh's own data, so the colours read later are the current ones
    // without fetching it again.
    const MeshData& mesh = base.Owner().GetComponent<MeshRenderer>()->OwnMesh().Data();
    EXPECT_EQ(mesh.positions.size(), 8u);

    // The ends differ by (4, 0, 3), a length of 5, which becomes the z scale. The base stands at
    // the second point and faces back to the first, along (-4, 0, -3) / 5.
    beam->Activate({2, 1, 0}, {6, 1, 3});
    EXPECT_TRUE(beam->Owner().IsActiveSelf());
    EXPECT_TRUE(IsNear(base.Position(), {6, 1, 3}));
    EXPECT_TRUE(IsNear(base.LocalScale(), {0.1f, 0.1f, 5}));
    EXPECT_TRUE(IsNear(base.Forward(), Math::Normalised(Vector3(-4, 0, -3)), 0.001f));
    EXPECT_NEAR(mesh.colors.at(7).a, 0.5f, 1e-4f);

    // Halfway through, the length has gone from 5 to 2.5 and the alpha from 0.5 to 0.25, while the
    // width has grown from 0.1 to 0.4. The base does not move, so the beam shrinks towards its end
    // point.
    RunFrames(5);
    EXPECT_TRUE(IsNear(base.LocalScale(), {0.4f, 0.4f, 2.5f}, 0.001f));
    EXPECT_NEAR(mesh.colors.at(0).a, 0.25f, 0.001f);
    EXPECT_TRUE(IsNear(base.Position(), {6, 1, 3}));
    // That makes eleven frames, one more than twice the five that halved the beam, and it has
    // switched itself off.
    RunFrames(6);
    EXPECT_FALSE(beam->Owner().IsActiveSelf());
}

} // namespace
