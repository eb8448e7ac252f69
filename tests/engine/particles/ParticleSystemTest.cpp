/*
 * Runs particle systems over simulated time and checks how many particles live, when playing ends
 * and where the quads lie. Counts follow from delay, bursts, rate and lifetime, so the chosen
 * times avoid the exact moments of emission, where rounding could change the result.
 */
#include "engine/particles/ParticleSystem.h"

#include "support/TestKit.h"

namespace {

TEST(ParticleSystem, EmitsBurstsAndItsRateThenPlaysUntilTheLastParticleDies) {
    Random::Seed(1);
    const auto system = MakeComponent<ParticleSystem>(
        R"({"delay": 0.2, "burst": 5, "bursts": [[0.5, 100]], "rate": 10, "lifetime": 2, "maxParticles": 50})");
    RunSeconds(0.1);
    EXPECT_EQ(system->ParticleCount(), 0);
    RunSeconds(0.44);
    // 0.54 seconds less the delay leave 0.34: the burst of 5 and three more at 10 a second.
    EXPECT_EQ(system->ParticleCount(), 8);
    RunSeconds(1);
    // The burst of 100 at 0.5 seconds is cut to the limit of 50.
    EXPECT_EQ(system->ParticleCount(), 50);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_TRUE(system->IsPlaying());
    RunSeconds(2);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_EQ(Random::Value(), RandomSequence(1).Value()) << "the game's own sequence must be left alone";
}

TEST(ParticleSystem, PassesOrdersToItsChildrenAndHoldsWhilePaused) {
    const Ref<SceneObject> effect = MakeObject(R"({"components": {"ParticleSystem": {"playOnEnable": false}},
        "children": [{"name": "Smoke", "components": {"ParticleSystem":
            {"playOnEnable": false, "loop": true, "duration": 0.1, "burst": 1, "lifetime": 5}}}]})");
    const auto parent = effect->GetComponent<ParticleSystem>();
    const auto child = effect->Child(0).GetComponent<ParticleSystem>();
    parent->Play(eChildren::EXCLUDE);
    EXPECT_FALSE(child->IsPlaying());
    parent->Play();
    RunSeconds(0.34);
    Time::SetScale(0);
    // Longer than the lifetime of 5, so particles that aged during the pause would be gone.
    RunSeconds(10);
    Time::SetScale(1);
    parent->Stop();
    RunSeconds(1);
    // Rounds of 0.1 seconds began at 0, 0.1, 0.2 and 0.3 with one particle each. Stopping ends the
    // bursts but leaves living particles alone.
    EXPECT_EQ(child->ParticleCount(), 4);

    effect->SetActive(false);
    EXPECT_FALSE(child->IsPlaying());
}

TEST(ParticleSystem, CarriesLocalParticlesAlongAndLeavesWorldOnesBehind) {
    for (const auto& [space, expectedX] : {std::pair("LOCAL", 12.0f), std::pair("WORLD", 2.0f)}) {
        const auto system = MakeComponent<ParticleSystem>(fmt::format(
            R"({{"space": "{}", "angle": 0, "lifetime": 2, "size": 1, "colorOverLife": ["#FF0000", "#FF000000"]}})",
            space));
        system->GetTransform().SetEulerAngles({0, 90, 0});
        system->GetTransform().SetLocalScale(Vector3(2));
        system->Emit(1);
        RunFrames(50);
        system->GetTransform().Move({10, 0, 0});

        const ParticleQuad quad = system->Quads().at(0);
        // The particle flew 2 along x before the system moved by 10, which LOCAL adds and WORLD
        // does not. Size 1 at scale 2 puts the corners 1 from the centre.
        EXPECT_TRUE(IsNear(quad.corners[0], {expectedX - 1, -1, 0}, 0.01f)) << space;
        EXPECT_TRUE(IsNear(quad.corners[2], {expectedX + 1, 1, 0}, 0.01f)) << space;
        // Half of its life is over, so the alpha is halfway from 1 to 0.
        EXPECT_NEAR(quad.color.a, 0.5f, 0.01f);
        EXPECT_TRUE(system->WorldBounds().Contains(quad.corners[2]));
    }
}

} // namespace
