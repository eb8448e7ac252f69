#include "engine/app/FrameLoop.h"
#include "frontend/rewards/Screen_ClaimReward.h"
#include "inrun_ui/HudTestKit.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "support/TestKit.h"

namespace {

/// Frames are at most 0.1 s long, so a longer game frame is one of 0.1 s at a larger time scale.
constexpr float REAL_FRAME = 0.1f;

/// Every text that the bonus line showed, once each, while frames of that game length run for that many seconds.
std::vector<std::string> BonusLinesSeen(float frame, float seconds) {
    const Screen_ClaimReward& celebration = *Screen_ClaimReward::_pInstance();
    std::vector<std::string> lines{TextAt(celebration, "Words/Bonus/Label")};
    Time::SetScale(frame / REAL_FRAME);
    for (float run = 0; run < seconds; run += frame) {
        FrameLoop::RunFrame(REAL_FRAME);
        const std::string line = TextAt(celebration, "Words/Bonus/Label");
        if (line != lines.back()) {
            lines.push_back(line);
        }
    }
    Time::SetScale(1);
    return lines;
}

struct BonusCount {
    float frame;
    std::vector<int> percents;
};

class ClaimRewardScreen : public testing::TestWithParam<BonusCount> {};

// The wait of 1.8 s and the step of 0.06 s a percent are both counted in game time, so long frames take several
// percents at once, and the frame in which the wait ends counts in full.
TEST_P(ClaimRewardScreen, CountsTheRankBonusAtItsOwnPaceWhateverTheFrameRate) {
    BootToHeadquarters();
    MetaKyrelManager::_pActiveKyrel()->DebugRankUp(4);
    GameStateController::SetGameState(eGameState::KYREL_UPGRADE);
    ASSERT_TRUE(Screen_ClaimReward::_pInstance()->_pIsShowing());
    std::vector<std::string> expected;
    for (const int percent : GetParam().percents) {
        expected.push_back(Screen_ClaimReward::GetScoreBonusLine(percent));
    }
    EXPECT_EQ(BonusLinesSeen(GetParam().frame, 4), expected);
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, ClaimRewardScreen,
                         testing::Values(BonusCount{0.25f, {30, 35, 39, 40}}, BonusCount{0.4f, {30, 37, 40}},
                                         BonusCount{0.5f, {30, 39, 40}},
                                         BonusCount{0.02f, {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}}));

} // namespace
