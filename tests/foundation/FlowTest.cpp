/*
 * Checks the queue, event, counter, request and signal helpers by letting their callbacks write
 * marks into one string and comparing it with the expected order. The Flow fixture holds that
 * string; ActionQueueTest adds a queue whose own events write marks too, so one comparison shows
 * starts, ends and the final event interleaved with the actions. Timed calls come due while a test
 * runs frames through RunSeconds. Faults that a helper logs are read from a LogCapture created
 * before the call that logs them.
 */
#include "foundation/flow/ActionQueue.h"
#include "foundation/flow/AutoEvent.h"
#include "foundation/flow/BooleanStateRequests.h"
#include "foundation/flow/InvokeExtensions.h"
#include "foundation/flow/JobCounter.h"
#include "foundation/flow/SignalSender.h"
#include "support/TestKit.h"

namespace {

using namespace BraskoEngine;

/// Keeps the order in which callbacks ran.
class Flow : public testing::Test {
protected:
    // The callback holds a pointer to the fixture, so it must not run after the test has ended.
    Callback<> Note(char mark) {
        return [this, mark] { notes += mark; };
    }

    std::string notes;
};

/// Notes a start as '<', an end as '>' and the end of all as '.'.
class ActionQueueTest : public Flow {
protected:
    ActionQueueTest() {
        queue._pOnActionStarted.Subscribe([this](int) { notes += '<'; });
        queue._pOnActionEnded.Subscribe([this](int) { notes += '>'; });
        queue._pOnAllActionsEnded.Subscribe(Note('.'));
    }

    ActionQueue queue;
};

TEST_F(ActionQueueTest, RunsInOrderWithinItsLimit) {
    // The true makes the action stay active after its callback returns, until OnActionComplete is
    // called with its id; hence "<a" without a '>'.
    const int slow = queue.AddAction(Note('a'), {}, true, "", "group");
    queue.DoActions(1);
    queue.AddAction(Note('d'));
    queue.AddAction(Note('c'), {}, false, "", nullptr, ActionQueue::EActionStart::NEXT);
    // NOW goes ahead of NEXT, and both go ahead of 'd', which was added first. The limit of 2
    // counts the starts of this call, not the still active 'a', so 'b' and 'c' run and 'd' waits.
    queue.AddAction(Note('b'), {}, false, "", nullptr, ActionQueue::EActionStart::NOW);
    queue.DoActions(2);
    EXPECT_EQ(notes, "<a<b><c>");
    EXPECT_FALSE(queue.IsAllActionsEnded("group"));
    queue.OnActionComplete(slow);
    LogCapture log;
    queue.OnActionComplete(slow);
    EXPECT_TRUE(log.TookError("Unexpected action state: COMPLETE"));
    // The group's one action is already complete, so this adds no second '>'.
    queue.CancelActions("group");
    queue.DoActions();
    EXPECT_EQ(notes, "<a<b><c>><d>.");
    EXPECT_EQ(queue._pTotalCount(), 0);
}

TEST_F(ActionQueueTest, KeepsWhatAnAllEndedListenerAdds) {
    Callback<> followUp = Note('b');
    // Subscribed after the fixture's own listener, so '.' is noted before 'b' is added. The same
    // DoActions call then goes on to run 'b'. The listener runs again after that, but Take has
    // already handed the callback over, so 'b' does not repeat.
    queue._pOnAllActionsEnded.Subscribe([&] { queue.AddAction(followUp.Take()); });
    queue.AddAction(Note('a'));
    queue.DoActions();
    EXPECT_EQ(notes, "<a>.<b>.");
}

TEST_F(ActionQueueTest, CancellingTheLastWaitingActionEndsAll) {
    for (const auto policy : EnumValues<ActionQueue::EActionRemovePolicy>()) {
        queue.SetActionRemovePolicy(policy);
        // The action never started, so there is no '<' and no 'a', yet its end and the end of all
        // are still raised once under each policy.
        queue.CancelAction(queue.AddAction(Note('a')));
        queue.DoActions();
        EXPECT_EQ(std::exchange(notes, ""), ">.") << EnumName(policy);
    }
}

TEST_F(ActionQueueTest, StartsWithinATimeBudget) {
    queue.AddAction(Note('a'));
    queue.AddAction(Note('b'));
    // On a clock that stands still no budget is ever used up: 0 starts nothing, while 0.01 lets
    // both actions run.
    const auto stillClock = [] { return 5.0f; };
    queue.DoActions(0.0f, stillClock);
    EXPECT_EQ(notes, "");
    queue.DoActions(0.01f, stillClock);
    EXPECT_EQ(notes, "<a><b>.");
}

TEST_F(ActionQueueTest, RemovingAnEndedEntryKeepsTheNextInPlace) {
    queue.SetActionRemovePolicy(ActionQueue::EActionRemovePolicy::ON_ONE_ENDED);
    const int slow = queue.AddAction(Note('a'), {}, true, "", "group");
    queue.AddAction(Note('b'));
    queue.AddAction(Note('c'));
    queue.DoActions(1);
    // Under this policy the ended entry leaves the list at once, in front of the waiting ones. 'b'
    // must still be the next to start, not 'c'.
    queue.OnActionComplete(slow);
    EXPECT_TRUE(queue.IsAllActionsEnded("group"));
    EXPECT_EQ(queue._pTotalCount(), 2);
    queue.DoActions(1);
    EXPECT_EQ(notes, "<a><b>");
    LogCapture log;
    // The id is gone by now, so the message differs from the "Unexpected action state" given for
    // an ended entry that is still listed.
    queue.OnActionComplete(slow);
    EXPECT_TRUE(log.Has(fmt::format("[ActionQueue:unnamed queue] Failed to find action {}", slow)));
}

TEST_F(ActionQueueTest, AnActionEndsOnlyOnce) {
    // The id is captured by reference because it is known only once AddAction returns; the action
    // reads it later, inside DoActions.
    int id = queue.AddAction([&] { queue.CancelAction(id); });
    queue.DoActions();
    // Reset from inside a running action drops it silently: this round adds just '<', with neither
    // '>' nor '.'.
    queue.AddAction([&] { queue.Reset(); });
    queue.DoActions();
    EXPECT_EQ(queue._pActiveCount(), 0);
    // Cancelling from the start event comes before the callback, so 'x' is never noted although
    // the action counts as started and ended.
    queue._pOnActionStarted.Subscribe([&](int started) { queue.CancelAction(started); });
    queue.AddAction(Note('x'));
    queue.DoActions();
    EXPECT_EQ(notes, "<>.<<>.");
}

TEST_F(Flow, JobCounterCallsBackAtTheFirstAndLastJob) {
    JobCounter jobs(Note('['), Note(']'));
    // The callback given to BeginJob waits until no job is left. Both then run in the order they
    // were given, before the closing ']'.
    jobs.BeginJob(Note('a'));
    jobs.BeginJob(Note('b'));
    jobs.EndJob();
    EXPECT_EQ(notes, "[");
    jobs.EndJob();
    // One EndJob too many changes nothing; the closing callback does not run again.
    jobs.EndJob();
    EXPECT_EQ(notes, "[ab]");
}

TEST_F(Flow, OneShotListenersHearOneRaise) {
    AutoEvent<> event;
    // Subscribed first but heard second: the lasting listeners run before the one-shot ones, which
    // are dropped after the first raise.
    event._pOnNextEvent.Subscribe(Note('c'));
    event._pOnEvent.Subscribe(Note('a'));
    event.OnEvent();
    event.OnEvent();
    EXPECT_EQ(notes, "aca");
}

TEST_F(Flow, BooleanRequestsResolveByPriority) {
    bool state = false;
    const auto set = [&](bool value) {
        state = value;
        notes += value ? '1' : '0';
    };
    BooleanStateRequests requests(set, [&] { return state; });
    const BooleanStateRequests::Context a;
    const Ref<SceneObject> b = SceneObject::Create("B");
    requests.RequestState(true, &a);
    requests.RequestState(true, b);
    // A false first argument withdraws the request of that source. The object still asks for true,
    // so the setter is not called again.
    requests.RequestState(false, &a);
    EXPECT_EQ(notes, "1");
    requests.RequestState(true, &a, 0, false);
    EXPECT_FALSE(state) << "a conflict gives the default";
    requests.RequestState(true, b, 1);
    // The object's request dies with it, and the next query notices. What remains is the request
    // for false at priority 0, which adds the last '0'.
    DestroyNow(b);
    requests.GetDesiredState();
    EXPECT_EQ(notes, "1010");
    LogCapture log;
    requests.RequestState(true, nullptr);
    EXPECT_TRUE(log.TookError("Can not add request with null source!"));
}

TEST_F(Flow, BooleanRequestsOfTheHighestPriorityDecide) {
    bool state = false;
    int setCount = 0;
    BooleanStateRequests requests(
        [&](bool value) {
            state = value;
            ++setCount;
        },
        [&] { return state; });
    const BooleanStateRequests::Context low("Low");
    const BooleanStateRequests::Context high("High");
    requests.RequestState(true, &low, 1, true);
    requests.RequestState(true, &high, 2, false);
    EXPECT_FALSE(state);
    requests.RequestState(true, &low, 2, true);
    EXPECT_FALSE(state) << "a tie at the top gives the default";
    requests.SetDefaultState(true);
    EXPECT_TRUE(state);
    requests.RequestState(false, &high);
    requests.RefreshState();
    EXPECT_TRUE(state);
    // The setter runs only when the result differs from the current state: true for low, false for
    // high, true for the new default. The tie, the withdrawal and the refresh change nothing.
    EXPECT_EQ(setCount, 3);
}

TEST_F(Flow, DeferredCallsKeepTheirClocks) {
    Component& host = SceneObject::Create("Host")->GetTransform();
    // At scale 0 the scaled calls stand still, while those counted in frames or in unscaled time
    // go on. That gives "01r" before the scale is restored and 's' after it.
    Time::SetScale(0);
    Extensions::Invoke(host, {"Scaled", Note('s')}, 0.1f);
    Extensions::InvokeRepeating(host, {"Cancelled", Note('x')}, 0.1f);
    Extensions::Invoke_TimeScaleIndependent(host, Note('r'), 0.2f);
    Extensions::Invoke_AfterFrames(host, Note('1'), 1);
    Extensions::Invoke_AfterFrames(host, Note('0'), 0);
    RunSeconds(0.3);
    // The name alone selects the call to cancel, so the callback may be left empty.
    Extensions::CancelInvoke(host, {"Cancelled", {}});
    Time::SetScale(1);
    RunSeconds(0.3);
    EXPECT_EQ(notes, "01rs");
}

class SignalEar : public Component {
    ENGINE_TYPE(SignalEar, Component)

public:
    void OnSignal(std::string text) { heard += text; }

    std::string heard;
};

// Signals look the method up by its name, so it has to be registered under the text that the
// receivers use.
ENGINE_DESCRIBE(SignalEar, type) {
    type.Method("OnSignal", &SignalEar::OnSignal);
}

TEST_F(Flow, SignalsArriveByDelayAndOnlyOnce) {
    LogCapture log;
    const Ref<SceneObject> object = SceneObject::Create("Ear");
    const Ref<SignalEar> ear = object->AddComponent<SignalEar>();
    SignalSender sender;
    sender.onlyOnce = true;
    // The empty item in the middle costs a log entry and does not keep the item after it from
    // arriving.
    sender.receivers = {{object, "OnSignal", 0.1f, false, ReceiverItem::ArgType::String, "late"},
                        {},
                        {object, "OnSignal", 0, false, ReceiverItem::ArgType::String, "now "}};
    sender.SendSignals(*ear);
    sender.SendSignals(*ear);
    RunSeconds(0.2);
    EXPECT_EQ(ear->heard, "now late");
    EXPECT_TRUE(log.Has(R"(No receiver of signal "OnSignal" on object Ear (SignalEar))"));
}

} // namespace
