#include "shell/download/GlobalDownloadQueue.h"

#include "support/TestKit.h"

namespace {

class HeldRequest : public BraskoEngine::IWebRequest {
public:
    std::string ToString() const override { return "HeldRequest"; }
    void Send() override { isSent = true; }
    void SubscribeToResult(Callback<> handler) override { finish = std::move(handler); }
    void UnsubscribeFromResult(const Callback<>& /*handler*/) override {}

    bool isSent = false;
    Callback<> finish;
};

class DownloadQueue : public testing::Test {
protected:
    Ref<GlobalDownloadQueue> queue = GlobalDownloadQueue::_pInstance();
    std::shared_ptr<HeldRequest> first = std::make_shared<HeldRequest>();
    std::shared_ptr<HeldRequest> second = std::make_shared<HeldRequest>();
};

TEST_F(DownloadQueue, SendsOneAtATimeAndACancellationFreesThePlace) {
    int allEnded = 0;
    queue->_pOnAllDownloadsEnded.Subscribe([&] { ++allEnded; });
    queue->Download(second);
    const int firstId = queue->DownloadNext(first);
    RunFrames(3);
    EXPECT_TRUE(first->isSent && !second->isSent);
    queue->CancelDownload(firstId);
    RunFrames(1);
    EXPECT_TRUE(second->isSent);
    first->finish();
    EXPECT_FALSE(queue->IsAllDownloadsEnded());
    second->finish();
    EXPECT_EQ(allEnded, 1);
    EXPECT_EQ(queue->Download(nullptr), -1);
}

TEST_F(DownloadQueue, StaysPausedUntilTheLastRequesterWithdraws) {
    const BooleanStateRequests::Context menu, run;
    queue->PauseDownloads(true, &menu);
    queue->PauseDownloads(true, &run);
    queue->Download(first);
    queue->DownloadNow(second);
    EXPECT_TRUE(second->isSent);
    second->finish();
    queue->PauseDownloads(false, &menu);
    RunFrames(2);
    EXPECT_FALSE(first->isSent);
    queue->PauseDownloads(false, &run);
    RunFrames(1);
    EXPECT_TRUE(first->isSent);
}

} // namespace
