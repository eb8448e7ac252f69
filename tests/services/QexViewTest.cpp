#include "services/sdk/QexCore.h"
#include "support/TestKit.h"

using Kestrow::QexPlugins::QexCore;

TEST(QexViewTest, ARefusedViewEndsAtOnceAndAShownOneWhenItCloses) {
    std::vector<std::string> calls;
    Callback<> heldContinue;
    EXPECT_FALSE(QexCore::HoldUntilClosed(false, Callback<>([&] { calls.emplace_back("refused"); }), heldContinue));
    EXPECT_EQ(calls, std::vector<std::string>{"refused"});
    EXPECT_FALSE(heldContinue);

    EXPECT_TRUE(QexCore::HoldUntilClosed(true, Callback<>([&] { calls.emplace_back("closed"); }), heldContinue));
    EXPECT_EQ(calls.size(), 1u) << "nothing runs before the view closes";
    heldContinue.Take()();
    EXPECT_EQ(calls, (std::vector<std::string>{"refused", "closed"}));

    // A refused video reports the value given for refusal.
    std::vector<bool> results;
    Callback<bool> heldResult;
    const Callback<bool> onResult([&](bool rewarded) { results.push_back(rewarded); });
    EXPECT_FALSE(QexCore::HoldUntilClosed(false, onResult, heldResult, false));
    EXPECT_TRUE(QexCore::HoldUntilClosed(true, onResult, heldResult, false));
    heldResult.Take()(true);
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
}
