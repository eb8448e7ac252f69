/*
 * Runs Animator on two graphs and checks states, poses and exits after a set number of frames.
 * MakePopUp builds a small graph that scales its object and moves on by conditions and a trigger.
 * MakeFigure loads a humanoid graph in which StateID selects the state while other parameters
 * drive clip time and blending. Parameters are set between frames and take effect as frames run,
 * and the expected values rest on steps of 0.02 seconds. Graphs with errors must fail to load.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/graph/AnimatorGraph.h"
#include "support/TestKit.h"

namespace {

/// Collects the names of the states that are left.
class ExitDiary : public AnimatorStateBehaviour {
    ENGINE_TYPE(ExitDiary, AnimatorStateBehaviour)

public:
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override { names += state.name; }

    // Static because the graph creates the behaviour from its type name, so a test holds no
    // instance to ask. Nothing clears it, so leaving Appear earlier in the same process would
    // upset the check for an empty text.
    static inline std::string names;
};

ENGINE_DESCRIBE(ExitDiary, type) {}

/// Reaches for fixed goals, and bends the spine further in every pass.
class Reacher : public Component, public IAnimatorIk {
public:
    void OnAnimatorIk(IkGoals& goals) override {
        // Adds 5 degrees to whatever pose it finds, so the turn would pile up if the pose were not
        // rebuilt before each pass.
        Owner().Find("**/Spine")->GetTransform().Rotate({5, 0, 0});
        goals = wanted;
    }

    IkGoals wanted;
};

// Hidden waits for SHOW and a Level above 1.5, Appear grows the object for 0.2 seconds and goes on
// to Shown by itself, and Shown waits for the Close trigger.
Ref<Animator> MakePopUp() {
    return MakeComponent<Animator>(R"({"unscaled": true, "graph": {
        "states": {
            "Hidden": {},
            "Appear": {"clip": {"tracks": {"Transform.scale": [[0, 0], [0.2, 1]]}}, "next": "Shown",
                       "behaviours": [{"type": "ExitDiary"}]},
            "Shown": {},
            "Disappear": {"clip": {"tracks": {"Transform.scale": [[0, 1], [0.2, 0]]}}}},
        "transitions": [{"from": "Hidden", "to": "Appear", "when": "SHOW && Level > 1.5"},
                        {"from": "Shown", "to": "Disappear", "when": "Close"}]}})");
}

Ref<Animator> MakeFigure() {
    // The content has to exist before the object is made, since its Animator names this graph.
    AddContent("records/Animators/Test.json", R"({"type": "AnimatorGraph", "model": "Rig/Humanoid",
        "selector": "StateID", "fade": 0.2,
        "states": {
            "Idle": {"id": 1, "clip": "Idle", "time": "Cycle"},
            "Run": {"id": 2, "time": "Cycle", "loop": true, "blend": ["X", "Z"], "clips":
                    {"EnemyRunForward": [0, 1], "EnemyRunBack": [0, -1], "EnemyRunLeft": [-1, 0]}},
            "Pick": {"id": 3, "time": "Cycle", "blend": "Variant", "clips": ["Idle", "EnemyRunLeft", "EnemyKneel"]}},
        "layers": [{"mask": "Spine", "weight": 0, "states": {"Hang": "Hang"}}]})");
    return MakeObject(R"({"model": "Heroines/Zarvel", "components": {"Animator": {"graph": "Animators/Test"}}})")
        ->GetComponent<Animator>();
}

float Difference(const Animator& one, const Animator& other, std::string_view bone) {
    return Math::Angle(one.Bone(bone)->LocalRotation(), other.Bone(bone)->LocalRotation());
}

TEST(Animator, HoldsATriggerUntilItIsUsedAndRunsWhilePaused) {
    Time::SetScale(0);
    const Ref<Animator> animator = MakePopUp();
    animator->SetBool("SHOW", true);
    // Set before anything can use it; it must wait through Hidden and Appear until Shown asks for
    // it.
    animator->SetTrigger("Close");
    RunFrames(3);
    EXPECT_EQ(animator->CurrentState().name, "Hidden");

    animator->SetInteger("Level", 2);
    RunFrames(5);
    EXPECT_EQ(animator->CurrentState().fullPathHash, Animator::Hash("Base.Appear"));
    // Five frames are 0.1 seconds, half of the clip, so the scale is halfway from 0 to 1.
    EXPECT_NEAR(animator->GetTransform().LocalScale().x, 0.5f, 0.01f);
    EXPECT_EQ(ExitDiary::names, "");

    RunSeconds(1);
    EXPECT_EQ(ExitDiary::names, "Appear");
    EXPECT_EQ(animator->CurrentState().name, "Disappear");
    // The time runs on past the end of the clip while the scale keeps its last key.
    EXPECT_GT(animator->CurrentState().normalisedTime, 1);
    EXPECT_EQ(animator->GetTransform().LocalScale().x, 0);
    EXPECT_FALSE(animator->GetBool("Close"));
}

TEST(Animator, StartsOverWithoutTriggersWhenItsObjectIsSwitchedOff) {
    const Ref<Animator> animator = MakePopUp();
    animator->Play("Unknown", 4);
    animator->Play("Disappear", 0, 0.5f);
    animator->SetTrigger("Close");
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_EQ(animator->CurrentState().normalisedTime, 0.5f);

    animator->Owner().SetActive(false);
    animator->Owner().SetActive(true);
    EXPECT_EQ(animator->CurrentState().name, "Hidden");
    EXPECT_FALSE(animator->GetBool("Close"));
}

TEST(Animator, CrossFadesToTheSelectedStateWithoutAJumpEvenWhenInterrupted) {
    const Ref<Animator> animator = MakeFigure();
    const Ref<Transform> shin = animator->Bone("ShinL");
    animator->SetFloat("Variant", 2);
    // A cycle that is not a number must still give a proper pose; a NaN in the shin would make the
    // angle comparisons below fail.
    animator->SetFloat("Cycle", std::nanf(""));
    RunFrames();
    const Quaternion standing = shin->LocalRotation();

    animator->SetInteger("StateID", 3);
    // Eight frames cover 0.16 of the 0.2 second fade, so Pick is mostly blended in while Idle
    // still counts as the current state.
    RunFrames(8);
    EXPECT_EQ(animator->CurrentState().name, "Idle");
    EXPECT_EQ(animator->NextState().name, "Pick");
    const Quaternion kneeling = shin->LocalRotation();
    const float bend = Math::Angle(standing, kneeling);
    EXPECT_GT(bend, 30);

    animator->SetInteger("StateID", 1);
    RunFrames();
    // One frame is a tenth of the new fade, hence a limit just above that. Dropping the
    // interrupted pose would move the shin by about the whole bend at once.
    EXPECT_LT(Math::Angle(kneeling, shin->LocalRotation()), bend * 0.15f);
    RunSeconds(0.3);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_LT(Math::Angle(standing, shin->LocalRotation()), 0.1f);
}

TEST(Animator, BlendsByParametersAndKeepsAMaskedLayerOffTheLegs) {
    const Ref<Animator> planar = MakeFigure();
    const Ref<Animator> linear = MakeFigure();
    planar->SetInteger("StateID", 2);
    planar->SetFloat("X", -1);
    // Run loops, so 1.25 is the same moment as 0.25, and X = -1 with Z = 0 falls on EnemyRunLeft,
    // the clip that Variant 1 picks on the other figure.
    planar->SetFloat("Cycle", 1.25f);
    linear->SetInteger("StateID", 3);
    linear->SetFloat("Variant", 1);
    linear->SetFloat("Cycle", 0.25f);
    RunFrames();
    EXPECT_LT(Difference(*planar, *linear, "UpperArmL"), 0.1f);

    planar->SetLayerWeight(1, 1);
    RunFrames();
    EXPECT_GT(Difference(*planar, *linear, "UpperArmL"), 45);
    EXPECT_LT(Difference(*planar, *linear, "ThighL"), 0.1f);

    planar->SetFloat("Z", 1);
    RunFrames();
    EXPECT_GT(Difference(*planar, *linear, "ThighL"), 2);
}

TEST(Animator, ReachesForIkGoalsFromAFreshPoseAlsoWhilePaused) {
    const Ref<Reacher> reacher = SceneObject::Create("Visual")->AddComponent<Reacher>();
    const Ref<Animator> animator = MakeFigure();
    animator->Owner().SetParent(&reacher->Owner());
    const Vector3 goal{0.2f, 1.45f, 0.4f};
    const Vector3 sight{3, 2, 5};
    reacher->wanted = {sight, 1, goal, 1, Math::Euler(0, 30, 0), 1, {2, 1.45f, 0}, 1};
    Time::SetScale(0);
    RunFrames(2);
    const Quaternion spine = animator->Bone("Spine")->LocalRotation();
    RunFrames(5);

    // Five more passes would have turned the spine by 25 degrees if each had started from the last
    // pose.
    EXPECT_LT(Math::Angle(spine, animator->Bone("Spine")->LocalRotation()), 0.1f);
    EXPECT_TRUE(IsNear(animator->Bone("HandR")->Position(), goal, 0.002f));
    EXPECT_LT(Math::Angle(animator->Bone("HandR")->Rotation(), Math::Euler(0, 30, 0)), 0.1f);
    // The hint at x = 2 pulls the elbow out to the side of the hand.
    EXPECT_GT(animator->Bone("ForearmR")->Position().x, goal.x + 0.05f);
    EXPECT_LT(Math::Angle(animator->Bone("Head")->Forward(), sight - animator->Bone("Head")->Position()), 0.5f);
}

TEST(AnimatorGraph, NamesTheFileOfAFaultyGraph) {
    LogCapture log;
    int number = 0;
    for (const char* fields : {R"("states": {})", R"("states": {"A": "Run"})", R"("states": {"A": {"next": "B"}})",
                               R"("states": {"A": {}}, "transitions": [{"to": "A", "when": "X >= 1"}])"}) {
        const std::string path = fmt::format("Animators/Faulty{}", ++number);
        AddContent("records/" + path + ".json", fmt::format(R"({{"type": "AnimatorGraph", {}}})", fields));
        EXPECT_FALSE(Resources::Load<AnimatorGraph>(path)) << fields;
        EXPECT_TRUE(log.TookError(path)) << fields;
    }
}

} // namespace
