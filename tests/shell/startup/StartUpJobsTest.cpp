/*
 * Tests the running of start-up jobs at two levels. The job manager is driven by hand, one pass
 * per call, with a fake job that counts calls and whose answers the test sets. The facade is run
 * by frames, with components that note their names in a shared list, so that the list shows the
 * order in which they ran.
 */
#include "shell/startup/InitialisationFacade.h"
#include "shell/startup/InitialisationProxy.h"
#include "support/TestKit.h"

namespace {

using Names = std::vector<std::string>;

class Job : public JobManager::IJob {
public:
    std::string _pName() const override { return "Job"; }
    bool Start() override {
        // Counts attempts, including those that are then refused by returning false.
        ++starts;
        onStart();
        return canStart;
    }
    void Update() override { ++updates; }
    bool _pIsFinished() const override { return isDone; }

    bool canStart = true;
    bool isDone = true;
    int starts = 0;
    int updates = 0;
    Callback<> onStart;
};

/// Finishes at once, and notes that it ran.
class NotingJob : public InitialisationObject {
public:
    // Keeps a reference, so the list has to outlive the component.
    explicit NotingJob(Names& ran) : _ran(ran) {}

private:
    void startInitialising() override {
        _ran.push_back(Name());
        _currentState = InitialisationState::FINISHED;
    }

    Names& _ran;
};

TEST(JobManager, RunsAChainRegisteredBackwardsOverThreePasses) {
    JobManager manager(nullptr);
    Job a, b, c;
    int allFinished = 0;
    manager._pOnAllJobsFinished.Subscribe([&] { ++allFinished; });
    // Registered as c, b, a while c waits for b and b for a. A pass in this order meets each job
    // before the one it needs, so one link is resolved per pass: a, then b, then c. The fourth
    // pass shows that the finish is announced just once.
    for (Job* job : {&c, &b, &a}) {
        manager.RegisterJob(job, true);
    }
    manager.AddDependency(&c, &b);
    manager.AddDependency(&b, &a);

    manager.UpdateJobs();
    EXPECT_EQ(std::tuple(a.starts, b.starts, c.starts), std::tuple(1, 0, 0));
    manager.UpdateJobs();
    EXPECT_FALSE(manager._pHasAllJobsFinished());
    manager.UpdateJobs();
    manager.UpdateJobs();
    EXPECT_EQ(std::tuple(a.starts, b.starts, c.starts), std::tuple(1, 1, 1));
    EXPECT_EQ(allFinished, 1);
}

TEST(JobManager, RetriesAStartAndHoldsAFinishBackForALateDependency) {
    JobManager manager(nullptr);
    Job job, late;
    // The first pass has its start refused and the second tries again, hence two starts.
    job.canStart = job.isDone = false;
    manager.RegisterJob(&job, true);
    manager.UpdateJobs();
    job.canStart = true;
    manager.UpdateJobs();
    EXPECT_EQ(job.starts, 2);

    // This dependency was never registered as a job, so it cannot finish. The job goes on being
    // updated although it is done, and counts as finished only once the dependency is
    // unregistered.
    manager.AddDependency(&job, &late);
    job.isDone = true;
    manager.UpdateJobs();
    manager.UpdateJobs();
    EXPECT_EQ(job.updates, 2);
    EXPECT_FALSE(manager._pHasAllJobsFinished());
    manager.UnregisterJob(&late);
    manager.UpdateJobs();
    EXPECT_TRUE(manager._pHasAllJobsFinished());
}

TEST(JobManager, SkipsNobodyWhenAJobLeavesDuringAPass) {
    JobManager manager(nullptr);
    Job leaving, slow;
    slow.isDone = false;
    // Leaves the list while the manager is going through it. The job behind it moves up a place
    // and must still be started in this same pass.
    leaving.onStart = [&] { manager.UnregisterJob(&leaving); };
    manager.RegisterJob(&leaving, true);
    manager.RegisterJob(&slow, true);
    manager.UpdateJobs();
    EXPECT_EQ(slow.starts, 1);
    EXPECT_FALSE(manager._pHasAllJobsFinished());
}

TEST(InitialisationFacade, ChainsNumberedJobsAndKeepsEqualNumbersInOrder) {
    const auto facade = MakeComponent<InitialisationFacade>(R"({"_orderByNumberPrefix": true})");
    // Enough equal numbers for an unstable sort to show.
    Names names = {"4", "1.10", "Loader", "1.2", "01"};
    // A name without a number comes first. Parts are compared as whole numbers, so 1.2 precedes
    // 1.10, which plain text order would reverse, and 01 counts as 1. The names from 3a to 3z tie
    // and keep the order in which they were created.
    Names expected = {"Loader", "01", "1.2", "1.10"};
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        names.push_back(std::string("3") + letter);
        expected.push_back(names.back());
    }
    expected.push_back("4");
    Names ran;
    for (const std::string& name : names) {
        SceneObject::Create(name, &facade->Owner())->AddComponent<NotingJob>(ran);
    }
    int finishes = 0;
    facade->_pOnFinished.Subscribe([&] { ++finishes; });

    EXPECT_TRUE(ran.empty());
    // There are 31 jobs and ten frames, so several must get through in one frame.
    RunFrames(10);
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(finishes, 1);
    // The listeners are dropped once the finish has been announced.
    EXPECT_FALSE(facade->_pOnFinished.HasListeners());
}

TEST(InitialisationFacade, ADestroyedJobReleasesThoseThatWaitForIt) {
    // Stays unfinished for as long as it exists, so the waiting job can be released only by its
    // destruction.
    const auto stuck = MakeComponent<InitialisationProxy>();
    Names ran;
    const auto waiting = SceneObject::Create("Waiting")->AddComponent<NotingJob>(ran);
    waiting->AddInitialisationDependency(stuck);
    InitialisationFacade::_pInstance()->addToQueue(waiting);
    RunFrames(3);
    EXPECT_TRUE(ran.empty());
    Destroy(&stuck->Owner());
    RunFrames(2);
    EXPECT_EQ(ran, Names{"Waiting"});
}

TEST(InitialisationProxy, RefusesATargetWithoutTheInterface) {
    LogCapture log;
    // Points the proxy at a Transform, a component that exists but is no start-up target, so the
    // error concerns the interface and not a missing object.
    MakeComponent<InitialisationProxy>(R"({"_targetScript": ".:Transform"})");
    EXPECT_TRUE(log.TookError("does not implement ITarget interface"));
}

} // namespace
