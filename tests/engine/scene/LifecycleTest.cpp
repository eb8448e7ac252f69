/*
 * Checks the order in which components receive their callbacks, and what happens when objects are
 * switched, made or destroyed in the middle of them. A probe component notes each callback in a
 * shared list and then runs a reaction a test may have set for that very note. Tests build probes,
 * run frames and compare the list, emptying it with TakeCalls so that the next comparison covers
 * what came after.
 */
#include "support/TestKit.h"

#include "engine/app/Application.h"
#include "engine/resources/Scenes.h"
#include "engine/scene/SceneTree.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    // Reading and emptying are one step, so a second call returns only what was noted since the
    // first.
    return std::exchange(calls, {});
}

/// Notes each callback as "object.callback", and does what a test has set for it.
class LifeProbe : public Component {
    ENGINE_TYPE(LifeProbe, Component)

public:
    static inline std::map<std::string, std::function<void(LifeProbe&)>> reactions;

    void Note(const std::string& callback) {
        // The note is made before the reaction runs, so whatever the reaction causes comes later
        // in the list.
        calls.push_back(Name() + "." + callback);
        if (const auto reaction = reactions.find(calls.back()); reaction != reactions.end()) {
            // A reaction may destroy this very probe, so nothing after this call may touch the
            // object.
            reaction->second(*this);
        }
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppPause(bool) override { Note("pause"); }
    void OnAppQuit() override { Note("quit"); }
};

ENGINE_DESCRIBE(LifeProbe, type) {}

Ref<SceneObject> MakeProbe(const std::string& name) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->AddComponent<LifeProbe>();
    return object;
}

Ref<SceneObject> MakeFamily() {
    return MakeObject(R"({"name": "a", "components": {"LifeProbe": {}},
                          "children": [{"name": "b", "components": {"LifeProbe": {}}}]})");
}

TEST(Lifecycle, CallbacksComeInOrder) {
    MakeFamily();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "a.enable", "b.create", "b.enable"));
    RunFrames();
    // Each pass goes through both objects before the next one begins: b has its step before a has
    // its frame.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("a.first", "b.first", "a.step", "b.step", "a.frame", "b.frame", "a.late", "b.late"));
    Application::Shutdown();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.pause", "b.pause", "a.quit", "b.quit", "a.disable", "b.disable",
                                         "a.destroy", "b.destroy"));
}

TEST(Lifecycle, SwitchingOffInCreationPutsOffTheChildren) {
    // The parent goes inactive in its own creation, before its child has been created, so the
    // child has to wait until the parent is switched on.
    LifeProbe::reactions["a.create"] = [](LifeProbe& probe) { probe.Owner().SetActive(false); };
    const Ref<SceneObject> family = MakeFamily();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create"));
    family->SetActive(true);
    EXPECT_THAT(TakeCalls(), ElementsAre("a.enable", "b.create", "b.enable"));
}

TEST(Lifecycle, OrderSurvivesSwitchingAndTimeScaleZeroRunsNoSteps) {
    const Ref<SceneObject> a = MakeProbe("a");
    MakeProbe("b");
    // Switched off before the first frame, a misses it and still owes its first-frame callback,
    // while b has had its own.
    a->SetActive(false);
    RunFrames();
    a->SetActive(true);
    Time::SetScale(0);
    TakeCalls();
    RunFrames();
    // Having been off does not move a behind b, and a scale of zero leaves out the steps but not
    // the frames.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.first", "a.frame", "b.frame", "a.late", "b.late"));
    EXPECT_EQ(Time::Delta(), 0);
}

TEST(Lifecycle, ObjectsComeAndGoInTheMiddleOfAPass) {
    MakeProbe("a");
    const Ref<SceneObject> b = MakeProbe("b");
    RunFrames();
    // The object running its callback destroys a neighbour still waiting for its turn, then
    // itself, then makes a new one. So b gets no frame, and c, made during the frame pass, misses
    // that pass but joins the late one.
    LifeProbe::reactions["a.frame"] = [&](LifeProbe& probe) {
        DestroyNow(b);
        DestroyNow(&probe.Owner());
        MakeProbe("c");
    };
    TakeCalls();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.step", "b.step", "a.frame", "b.disable", "b.destroy", "a.disable",
                                         "a.destroy", "c.create", "c.enable", "c.first", "c.late"));
}

TEST(Lifecycle, DestructionWaitsForTheFramesEndAndEmptiesReferences) {
    const Ref<SceneObject> family = MakeFamily();
    const Ref<LifeProbe> inner = family->Find("b")->GetComponent<LifeProbe>();
    Destroy(family);
    // Destroying twice must count as once; until the frame ends the object is still there, as the
    // next check shows.
    Destroy(family);
    EXPECT_TRUE(inner);
    RunFrames();

    // New objects take over the freed slots.
    MakeFamily();
    EXPECT_FALSE(family);
    EXPECT_FALSE(inner);
    EXPECT_THROW(inner->Name(), EmptyRefError);
}

TEST(Lifecycle, AnExceptionIsLoggedAndTheFrameGoesOn) {
    LogCapture log;
    MakeFamily();
    // Using an empty reference throws, which stands for a failure inside a callback. The error
    // names the component and its object, and b must still get its frame.
    LifeProbe::reactions["a.frame"] = [](LifeProbe&) { Ref<SceneObject>()->SetActive(true); };
    RunFrames();
    EXPECT_TRUE(log.TookError("[LifeProbe] an empty reference was used (on a)"));
    EXPECT_THAT(calls, testing::Contains("b.frame"));
}

TEST(Events, RunOverASnapshotAndEndWithTheirOwner) {
    Event<const std::string&> event;
    const Ref<LifeProbe> a = MakeProbe("a")->GetComponent<LifeProbe>();
    const Ref<LifeProbe> b = MakeProbe("b")->GetComponent<LifeProbe>();
    // Note serves as the handler here, so the raised text takes the place of a callback's name. It
    // is subscribed twice for a, on either side of b.
    event.Subscribe(a.Get(), &LifeProbe::Note);
    event.Subscribe(b.Get(), &LifeProbe::Note);
    event.Subscribe(a.Get(), &LifeProbe::Note);
    LifeProbe::reactions["b.one"] = [&](LifeProbe&) { event.Unsubscribe(a.Get(), &LifeProbe::Note); };
    TakeCalls();

    event.Raise("one");
    event.Raise("two");
    // During "one", b removes a subscription of a, yet a's second call still comes from the
    // snapshot. Afterwards one is left, and it stands before b, so the later of the two was
    // removed.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.one", "b.one", "a.one", "a.two", "b.two"));
    DestroyNow(a);
    TakeCalls();
    event.Raise("three");
    EXPECT_THAT(TakeCalls(), ElementsAre("b.three"));
}

// The reference is taken by value because a coroutine outlives the call that starts it; a
// reference parameter could dangle after the first wait.
Routine LoadAndNote(Ref<LifeProbe> probe) {
    co_await Scenes::LoadAsync("Next").Done();
    probe->Note("resumed");
}

TEST(Scenes, ALoadReplacesTheUnkeptThenResumesItsWaiterBeforeFirstFrames) {
    AddContent("scenes/Next.json", R"({"objects": [{"name": "new", "components": {"LifeProbe": {}}}]})");
    MakeProbe("old");
    const Ref<LifeProbe> kept = MakeProbe("kept")->GetComponent<LifeProbe>();
    kept->Owner().KeepAcrossScenes();
    // Disabled, the component receives no frame callbacks, so its one entry in the list is the
    // resumed routine, which keeps running.
    kept->SetEnabled(false);
    kept->StartRoutine(LoadAndNote(kept));
    // Without steps the list holds just the loading and the frame passes.
    Time::SetScale(0);
    TakeCalls();
    RunFrames();
    EXPECT_THAT(TakeCalls(), ElementsAre("old.disable", "old.destroy", "new.create", "new.enable", "kept.resumed",
                                         "new.first", "new.frame", "new.late"));
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

TEST(Scenes, AFaultySceneChangesNothing) {
    LogCapture log;
    // The probe describes no fields, so "speed" is a fault found while reading the scene. The old
    // object must not even have been disabled by then.
    AddContent("scenes/Bad.json", R"({"objects": [{"components": {"LifeProbe": {"speed": 1}}}]})");
    MakeProbe("old");
    TakeCalls();
    EXPECT_FALSE(Scenes::Load("Bad"));
    EXPECT_TRUE(log.TookError("Bad.json"));
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_TRUE(SceneTree::Find("old"));
}

} // namespace
