/*
 * Checks when coroutine routines resume, and what ends them. The fixture's routines raise a shared
 * count at chosen points, so the number reached tells how far one got. An owner component starts
 * them, and tests then run frames while they switch, disable or destroy that owner.
 */
#include "support/TestKit.h"

namespace {

class RoutineTest : public testing::Test {
protected:
    Routine Count(Wait (*wait)()) {
        while (true) {
            // Counting comes before the wait, so the count is 1 as soon as the routine starts and
            // grows by one with each resume.
            ++count;
            co_await wait();
        }
    }

    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("out of luck");
    }

    Routine AwaitFailure() {
        co_await Fail();
        ++count;
    }

    Routine DestroyOwner() {
        co_await NextFrame();
        // The routine destroys the component that runs it. It goes on to its next wait, so the
        // count becomes 1, and the second increase is not reached.
        DestroyNow(&owner->Owner());
        ++count;
        co_await NextFrame();
        ++count;
    }

    Ref<Component> owner = SceneObject::Create("Owner")->AddComponent<Component>();
    int count = 0;
};

TEST_F(RoutineTest, WhichWaitsEndAtTimeScaleZero) {
    // At scale zero, waits in scaled time do not end, except one of no length. The unscaled wait
    // resumes twice in five frames, so it spans two frames.
    const std::vector<std::pair<Wait (*)(), int>> resumesInFiveFrames = {
        {NextFrame, 5},
        {EndOfFrame, 5},
        {NextStep, 0},
        {[] { return Seconds(0); }, 5},
        {[] { return Seconds(0.04f); }, 0},
        {[] { return UnscaledSeconds(0.04f); }, 2},
    };
    Time::SetScale(0);
    for (const auto& [wait, resumes] : resumesInFiveFrames) {
        count = 0;
        RoutineHandle handle = owner->StartRoutine(Count(wait));
        EXPECT_EQ(count, 1);
        RunFrames(5);
        EXPECT_EQ(count - 1, resumes);
        handle.Stop();
    }
}

TEST_F(RoutineTest, SurvivesDisablingButNotSwitchingOffAndOn) {
    const RoutineHandle handle = owner->StartRoutine(Count(NextFrame));
    owner->SetEnabled(false);
    RunFrames();
    owner->Owner().SetActive(false);
    owner->Owner().SetActive(true);
    RunFrames();
    // One count comes from the start and one from the frame while disabled; the frame after
    // switching off and on adds none.
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, MayDestroyItsOwner) {
    owner->StartRoutine(DestroyOwner());
    RunFrames(3);
    EXPECT_EQ(count, 1);
}

TEST_F(RoutineTest, AnInnerFailureEndsTheOuterRoutine) {
    LogCapture log;
    owner->StartRoutine(AwaitFailure());
    RunFrames(3);
    EXPECT_EQ(log.TookErrors("out of luck"), 1);
    EXPECT_EQ(count, 0);
}

TEST_F(RoutineTest, DelayedCallsFireOnInactiveObjectsUntilCancelled) {
    owner->CallLater("once", 0.1f, [this] { count += 100; });
    owner->CallRepeatedly("tick", 0.1f, 0.1f, [this] { ++count; });
    owner->Owner().SetActive(false);
    RunSeconds(0.3);
    owner->CancelCalls("tick");
    RunSeconds(0.3);
    // The single call adds 100 and three ticks in the first 0.3 seconds add 3; the cancelled ticks
    // add nothing in the second 0.3.
    EXPECT_EQ(count, 103);
    EXPECT_FALSE(owner->HasPendingCall("once"));
}

} // namespace
