/*
 * Times a whole frame over 10000 idle objects and the copying of a tree of 200. Both cases build
 * their scene with the same tree maker before the clock starts.
 */
#include "engine/Engine.h"
#include "engine/app/FrameLoop.h"

#include <benchmark/benchmark.h>

namespace {

/// A component with a few fields and no callbacks.
class Marker : public Component {
    ENGINE_TYPE(Marker, Component)

public:
    Ref<Transform> target;
    float weight = 1;
};

ENGINE_DESCRIBE(Marker, type) {
    type.Field("target", &Marker::target).Field("weight", &Marker::weight);
}

Ref<SceneObject> MakeTree(int objectCount) {
    const Ref<SceneObject> root = SceneObject::Create("Root");
    // Starts at 1 because the root counts towards the total: 200 objects are one root and 199
    // children.
    for (int i = 1; i < objectCount; ++i) {
        const Ref<SceneObject> child = SceneObject::Create("Child", root);
        child->AddComponent<Marker>()->target = &root->GetTransform();
        // Odd children are switched off, so the tree mixes active and inactive objects.
        child->SetActive(i % 2 == 0);
    }
    return root;
}

void FrameOver10000IdleObjects(benchmark::State& state) {
    const Ref<SceneObject> root = MakeTree(10000);
    // Runs the first frame after the build untimed.
    FrameLoop::RunFrame(Time::STEP);
    for ([[maybe_unused]] auto iteration : state) {
        FrameLoop::RunFrame(Time::STEP);
    }
    DestroyNow(root);
}

void CopyOf200Objects(benchmark::State& state) {
    const Ref<SceneObject> original = MakeTree(200);
    for ([[maybe_unused]] auto iteration : state) {
        Destroy(Instantiate(*original));
        // The frame between two copies runs with the clock stopped, so only Instantiate and the
        // Destroy call are measured.
        state.PauseTiming();
        FrameLoop::RunFrame(Time::STEP);
        state.ResumeTiming();
    }
    DestroyNow(original);
}

BENCHMARK(FrameOver10000IdleObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(CopyOf200Objects)->Unit(benchmark::kMicrosecond);

} // namespace
