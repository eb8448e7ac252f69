/*
 * Times three engine workloads: sphere casts over a field of box colliders, physics steps in a
 * world that shifts now and then, and the animation of a crowd. The two physics cases share one
 * floor builder. Each case sets up its scene before the timed loop and destroys it after, so
 * neither is measured.
 */
#include "BuildConfig.h"
#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "engine/resources/ContentFolder.h"
#include "engine/resources/TreeLoader.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int FLOOR_LAYER = 9;
constexpr int LANES = 4;
constexpr float FLOOR_LENGTH = 6;
constexpr float LANE_DEPTH = 2;

void UseGameContent() {
    ContentFolder::SetRoot(std::filesystem::path(BuildConfig::SOURCE_DIR) / "content");
}

/// Lanes of floors at uneven heights, as in a level.
Ref<SceneObject> MakeFloors(int count) {
    UseGameContent();
    const Ref<SceneObject> level = SceneObject::Create("Level");
    RandomSequence random;
    for (int index = 0; index < count; ++index) {
        const Ref<SceneObject> floor = SceneObject::Create("Floor", level);
        floor->SetLayer(FLOOR_LAYER);
        // The integer division fills four lanes before moving on along x. Index 5 gives column 1,
        // lane 1, so position (6, 0, 2).
        floor->GetTransform().SetPosition(Vector3(index / LANES, 0, index % LANES) *
                                          Vector3(FLOOR_LENGTH, 0, LANE_DEPTH));
        floor->AddComponent<BoxCollider>()->SetSize({FLOOR_LENGTH, random.Range(2.0f, 12.0f), LANE_DEPTH});
    }
    // Keeps the first step after the build out of the timed loop.
    Physics::Step();
    return level;
}

void FloorCastAmong500Colliders(benchmark::State& state) {
    constexpr int COUNT = 500;
    const Ref<SceneObject> level = MakeFloors(COUNT);
    float x = 0;
    for ([[maybe_unused]] auto _ : state) {
        // Sweeps the cast along the lanes and wraps at the last column: (500 / 4 - 1) * 6 = 744.
        x = Math::Repeat(x + 0.14f, (COUNT / LANES - 1) * FLOOR_LENGTH);
        // Without this the compiler could drop a cast whose result nobody reads.
        benchmark::DoNotOptimize(
            Physics::SphereCast({{x, 100, LANE_DEPTH}, Axis::DOWN}, 0.5f, 100, LayerMask::Of({FLOOR_LAYER})));
    }
    DestroyNow(level);
}

/// The whole world shifts once in 70 steps, as it does in a run.
void PhysicsStepWith1000Colliders(benchmark::State& state) {
    const Ref<SceneObject> level = MakeFloors(1000);
    int step = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (++step % 70 == 0) {
            // Step 70 puts the level at x = -10 and step 1330 at -190. Step 1400 wraps to 0, so
            // the world never drifts far off.
            level->GetTransform().SetPosition({Math::Repeat(static_cast<float>(step / 70), 20) * -10, 0, 0});
        }
        // Runs on each pass, shifted or not, so its cost is part of every measured step.
        Physics::SyncTransforms();
        Physics::Step();
    }
    DestroyNow(level);
}

void AnimateTwelveFigures(benchmark::State& state) {
    UseGameContent();
    const Ref<SceneObject> crowd = SceneObject::Create("Crowd");
    for (int index = 0; index < 12; ++index) {
        TreeLoader::CreateFromText(R"({"model": "Enemies/Light1", "components": {"Animator": {"graph":
            {"model": "Rig/Humanoid", "states": {"Run": {"clip": "Run", "loop": true}}}}}})",
                                   crowd);
    }
    // No frame begins inside the loop, so each pass advances under the same frame time.
    Time::BeginFrame(Time::STEP);
    for ([[maybe_unused]] auto _ : state) {
        Animated::AdvanceAll();
    }
    DestroyNow(crowd);
}

BENCHMARK(FloorCastAmong500Colliders)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsStepWith1000Colliders)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnimateTwelveFigures)->Unit(benchmark::kMicrosecond);

} // namespace
