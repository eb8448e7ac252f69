/*
 * Fills a results screen from the current run and then counts two bonuses into the score, one step
 * at a time. OnShowScreen loads the figures, holds both bonus rows at their start and sets the
 * first step. OnFrame runs down the one timer that the steps share, and UpdateFlow moves on when
 * it is spent: a reveal, an icon's flight and a count for the rank, then the same for the weapon.
 * The end of the weapon count goes to the subclass through OnCountFinished.
 */
#include "inrun_ui/results/ResultsScreenBase.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "frontend/rewards/ScreenLayer_Reward.h"
#include "frontend/world/PoseWorld.h"
#include "inrun_ui/hud/HUDProgressBar.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "run/score/ScoreManager.h"
#include "run/world/pickups/LevelToken.h"
#include "shell/sound/SoundFacade.h"
#include "ui/text/Localise.h"

namespace {

constexpr float ROW_REVEAL_TIME = 0.5f;
constexpr float ICON_FLIGHT_TIME = 0.8f;
constexpr float ICON_SCALE = 2;
constexpr float LONGEST_COUNT_TIME = 2;
/// In percent a second.
constexpr float SLOWEST_COUNT_RATE = 40;
constexpr float PERCENT = 100;

std::string BonusCaptionKey(MetaWeaponCategory::eType category) {
    return category == MetaWeaponCategory::eType::NONE ? "" : fmt::format("UPGRADE_{}TOTAL", EnumName(category));
}

/// Shows the first frame of a row's reveal, in which it is hidden.
void HoldRow(ClipPlayer* row) {
    if (row != nullptr) {
        row->Rewind();
        // At speed zero the clip is playing but stands still, and the sample applies its first
        // pose at once. ReleaseRow then only has to restore the speed.
        row->SetSpeed({}, 0);
        row->Play();
        row->Sample();
    }
}

void ReleaseRow(ClipPlayer* row) {
    if (row != nullptr) {
        row->SetSpeed({}, 1);
    }
}

} // namespace

ENGINE_DESCRIBE(ResultsScreenBase, type) {
    type.Field("_scoreText", &ResultsScreenBase::_scoreText)
        .Field("_coinsEarnedText", &ResultsScreenBase::_coinsEarnedText)
        .Field("_distanceText", &ResultsScreenBase::_distanceText)
        .Field("_rankPercentageText", &ResultsScreenBase::_rankPercentageText)
        .Field("_firearmPercentageText", &ResultsScreenBase::_firearmPercentageText)
        .Field("_tokenAmountText", &ResultsScreenBase::_tokenAmountText)
        .Field("_categoryBonusText", &ResultsScreenBase::_categoryBonusText)
        .Field("_kyrelCollectToken", &ResultsScreenBase::_kyrelCollectToken)
        .Field("_kyrelCollectTokenFlash", &ResultsScreenBase::_kyrelCollectTokenFlash)
        .Field("_animationRank", &ResultsScreenBase::_animationRank)
        .Field("_animationWeapon", &ResultsScreenBase::_animationWeapon)
        .Field("_animationScorePulse", &ResultsScreenBase::_animationScorePulse)
        .Field("_progressBar", &ResultsScreenBase::_progressBar);
}

std::string ResultsScreenBase::PercentageText(float percent) {
    // Cut, not rounded: 29.9 reads as 29, so the label does not show a percent that the count has
    // yet to reach.
    const int whole = Math::TruncateToInt(percent);
    const std::string caption = ::Localise("PANEL_SCORE");
    // The sign's place depends on the language: 30 gives "+%30" here, "+30 %" for the Spanish
    // codes below and "+30%" otherwise.
    if (FrontEnd::LanguageContains("tr")) {
        return fmt::format("+%{} {}", whole, caption);
    }
    if (FrontEnd::LanguageContains("es") || FrontEnd::LanguageContains("mx")) {
        return fmt::format("+{} % {}", whole, caption);
    }
    return fmt::format("+{}% {}", whole, caption);
}

void ResultsScreenBase::OnNewScreensRegistered() {
    ScreenSafeScreenBase::OnNewScreensRegistered();
    AddLayer(ScreenLayer_Reward::_pInstance());
    AddLayer(ScreenLayer_Currency::_pInstance());
    AddLayer(ScreenLayer_Fade::_pInstance());
}

void ResultsScreenBase::OnShowScreen() {
    ScreenSafeScreenBase::OnShowScreen();
    ShowFigures();
    ShowBonuses();
    ShowToken();
    // Puts the flow back to its first step, so a screen that is shown again plays the whole count
    // again.
    SetFlowMode(eResultsFlowMode::IN, FLOW_TIME_IN);
    if (const Ref<ScreenLayer_Fade> fade = ScreenLayer_Fade::_pInstance()) {
        fade->FadeIn(FADE_TIME);
    }
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_RESULTSCREEN_COUNT_1);
}

void ResultsScreenBase::ShowFigures() {
    const Score& run = ScoreManager::_pCurrentRun();
    // These three are the stops of the count: the rank's bonus takes the score from the first to
    // the second, and the weapon's from the second to the third.
    _baseScore = run._pBaseScore();
    _destScore1 = run._pScorePlusRankBonus();
    _destScore2 = run._pScoreWithMultipliers();
    _displayScore = Math::RoundToInt(_baseScore);
    _scoreText->SetText(std::to_string(_displayScore));
    _coinsEarnedText->SetText(std::to_string(run._pCoins()));
    _distanceText->SetText(std::to_string(Math::RoundToInt(run._pDistance())));
}

void ResultsScreenBase::ShowBonuses() {
    _rankCurPercent = 0;
    _rankMaxPercent = static_cast<float>(MetaKyrelManager::_pActiveKyrel()->_pScorePercent());
    _rankPercentageText->SetText({});
    HoldRow(_animationRank);

    _weapCurPercent = 0;
    // The contribution is a fraction, so 0.25 becomes 25, in the same unit as the rank's
    // percentage.
    _weapMaxPercent = MetaWeaponManager::_pScoreMultiplierContribution() * PERCENT;
    _firearmPercentageText->SetText({});
    _categoryBonusText->SetText(::Localise(BonusCaptionKey(MetaWeaponManager::_pActiveWeapon()->_pCategoryType())));
    HoldRow(_animationWeapon);
}

void ResultsScreenBase::ShowToken() {
    const Ref<MetaKyrel> kyrel = LevelToken::_collectedKyrel;
    // Without a collected heroine the token and its flash are hidden, and nothing is read from
    // her.
    _kyrelCollectToken->Owner().SetActive(static_cast<bool>(kyrel));
    _kyrelCollectTokenFlash->SetActive(static_cast<bool>(kyrel));
    if (kyrel) {
        _kyrelCollectToken->SetSprite(kyrel->_pCollectToken());
        _tokenAmountText->SetText(std::to_string(kyrel->_pShardsCollected()));
    }
}

void ResultsScreenBase::OnScreenExitComplete() {
    ScreenSafeScreenBase::OnScreenExitComplete();
    if (const Ref<PoseWorld> poses = PoseWorld::_pInstance()) {
        poses->Deactivate();
    }
}

void ResultsScreenBase::OnFrame() {
    ScreenSafeScreenBase::OnFrame();
    // The timer goes down before the flow is stepped, so a step ends on the very frame its time
    // runs out. The score is written last and so shows this frame's count.
    _flowTimer = std::max(_flowTimer - Time::UnscaledDelta(), 0.0f);
    UpdateFlow();
    _scoreText->SetText(std::to_string(_displayScore));
}

void ResultsScreenBase::SetFlowMode(eResultsFlowMode mode, float seconds) {
    _flowMode = mode;
    _flowTimer = seconds;
}

void ResultsScreenBase::UpdateFlow() {
    using enum eResultsFlowMode;
    // The two counts have no timer, so they are stepped on every frame.
    if (!HasElapsed()) {
        return;
    }
    switch (_flowMode) {
    case IN:
        SetFlowMode(RANK_WAIT, ROW_REVEAL_TIME);
        // The row plays its reveal during the wait that has just been set.
        ReleaseRow(_animationRank);
        break;
    case RANK_WAIT:
        // The wait is as long as the flight given to the icon, so the count begins at about the
        // time the icon reaches the score.
        SetFlowMode(RANK_WAIT2, ICON_FLIGHT_TIME);
        LaunchRankIcon();
        break;
    case RANK_WAIT2:
        SetFlowMode(RANK_COUNT);
        break;
    case RANK_COUNT:
        if (Count(_rankCurPercent, _rankMaxPercent, _baseScore, _destScore1, *_rankPercentageText)) {
            SetFlowMode(WEAPON_WAIT, ROW_REVEAL_TIME);
            ReleaseRow(_animationWeapon);
        }
        break;
    case WEAPON_WAIT:
        SetFlowMode(WEAPON_WAIT2, ICON_FLIGHT_TIME);
        LaunchWeaponIcon();
        break;
    case WEAPON_WAIT2:
        SetFlowMode(WEAPON_COUNT);
        break;
    case WEAPON_COUNT:
        // Starts from where the rank's count ended, so the score runs on without a jump.
        if (Count(_weapCurPercent, _weapMaxPercent, _destScore1, _destScore2, *_firearmPercentageText)) {
            OnCountFinished();
        }
        break;
    // END and the steps that only a subclass handles do nothing here.
    default:
        break;
    }
}

bool ResultsScreenBase::Count(float& percent, float maxPercent, float fromScore, float toScore, Label& label) {
    PlayTick();
    // Large bonuses are paced to last two seconds and small ones go at the slowest rate, with the
    // change at 80 percent. A bonus of 100 runs at 50 a second for two seconds, and one of 30 runs
    // at 40 a second for 0.75.
    percent += std::max(maxPercent / LONGEST_COUNT_TIME, SLOWEST_COUNT_RATE) * Time::UnscaledDelta();
    // Has to be tested before the clamp below, after which the percentage can no longer exceed its
    // maximum.
    const bool isComplete = percent > maxPercent;
    percent = std::min(percent, maxPercent);
    // A bonus of zero takes the full share of 1, which avoids dividing by zero and sets the score
    // straight to its target.
    _displayScore = Math::RoundToInt(Math::Lerp(fromScore, toScore, maxPercent > 0 ? percent / maxPercent : 1));
    label.SetText(PercentageText(percent));
    return isComplete;
}

void ResultsScreenBase::PlayTick() {
    // Limits the sound to one in about 0.1 seconds, however fast the frames come. With frames of
    // 0.04 seconds the delay goes 0.06, 0.02, -0.02, so it sounds on every third frame. Both
    // counts share the delay.
    if (_scoreSoundDelay <= 0) {
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_RESULTSCREEN_TICK_UP);
        _scoreSoundDelay = SCORE_TICKER_TIME;
    }
    _scoreSoundDelay -= Time::UnscaledDelta();
}

void ResultsScreenBase::LaunchRankIcon() {
    // The icon is only for show: without the reward layer nothing flies and the score gets no
    // pulse from it, but the flow goes on by its timer.
    if (const Ref<ScreenLayer_Reward> rewards = ScreenLayer_Reward::_pInstance()) {
        rewards->CreateUIResultsReward(
            FrontEnd::ScreenPoint(_rankPercentageText), FrontEnd::ScreenPoint(_scoreText), ICON_FLIGHT_TIME, ICON_SCALE,
            ICON_SCALE, MetaKyrelManager::_pActiveKyrel()->_pRank(), {this, &ResultsScreenBase::PulseScore},
            ScreenLayer_Reward::eUIRewardType::RESULTS_RANK);
    }
}

void ResultsScreenBase::LaunchWeaponIcon() {
    if (const Ref<ScreenLayer_Reward> rewards = ScreenLayer_Reward::_pInstance()) {
        rewards->CreateUIResultsReward(FrontEnd::ScreenPoint(_firearmPercentageText), FrontEnd::ScreenPoint(_scoreText),
                                       ICON_FLIGHT_TIME, ICON_SCALE, ICON_SCALE, 0,
                                       {this, &ResultsScreenBase::PulseScore},
                                       ScreenLayer_Reward::eUIRewardType::RESULTS_WEAPON);
    }
}

void ResultsScreenBase::PulseScore(int /*index*/) {
    _animationScorePulse->Play();
}
