/*
 * Runs the displayed experience along the road until it meets the player's total. Showing the
 * screen loads the last displayed amount, takes the total as target and snaps the strip into
 * place; late frames then raise the amount, but not beyond the end of the first unrewarded item.
 * That item notices its end was reached and calls back twice: first to start a pause and the
 * flying icon, then to have the amounts raised and saved and the reward granted. Tutorials can
 * hold this loop through the pause flag.
 */
#include "frontend/trophy_road/Screen_TrophyRoad.h"

#include "engine/canvas/ScreenSpace.h"
#include "engine/storage/Store.h"
#include "foundation/GlobalDefines.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "frontend/layers/ScreenLayer_MainMenu.h"
#include "frontend/rewards/ScreenLayer_Reward.h"
#include "frontend/trophy_road/RewardTrail.h"
#include "frontend/trophy_road/TrophyRoadScoreCountdown.h"
#include "frontend/trophy_road/TrophyRoadStrip.h"
#include "inrun_ui/tutorials/OnboardingManager.h"
#include "meta/rewards/RewardManager.h"
#include "meta/roads/MetaTrophyRoadManager.h"
#include "run/score/ScoreManager.h"
#include "shell/sound/SoundFacade.h"
#include "ui/screens/ScreenFacade.h"
#include "ui/widgets/layout/AspectRatioChecker.h"

namespace {

using EFeatureType = MetaFeatureManager::EFeatureType;
using eFTUEState = OnboardingManager::eFTUEState;

constexpr float SCREEN_OPEN_PAUSE_TIME = 1.5f;
constexpr float ITEM_UNLOCKED_PAUSE_TIME = 1;
constexpr float TICK_UP_SOUND_DELAY = 0.1f;
/// The road counts as updating for this long after its last step.
constexpr float UPDATING_TIME = 3;

// A feature that isn't listed, such as ACTION_PHASE_SHOP, is granted without starting a tutorial
// here.
constexpr std::pair<EFeatureType, eFTUEState> FEATURE_TUTORIALS[] = {
    {EFeatureType::SHOP, eFTUEState::FTUE_SHOP},
    {EFeatureType::UPGRADES, eFTUEState::FTUE_SHOP_UPGRADES},
    {EFeatureType::ARMOURY, eFTUEState::FTUE_ARMOURY},
    {EFeatureType::DAILY_MISSIONS, eFTUEState::FTUE_DAILY_MISSIONS},
    {EFeatureType::LICENSE_REVOLVER, eFTUEState::FTUE_REVOLVER_LICENSE},
    {EFeatureType::LICENSE_SMG, eFTUEState::FTUE_SMG_LICENSE},
    {EFeatureType::LICENSE_RIFLE, eFTUEState::FTUE_RIFLE_LICENSE},
    {EFeatureType::LICENSE_SPECIAL, eFTUEState::FTUE_SPECIAL_LICENSE},
};

void BeginTutorialIfDue(Screen_TrophyRoad& road, eFTUEState tutorial) {
    if (OnboardingManager::GetFTUEProgress(tutorial)) {
        OnboardingManager::_pFtueState(tutorial);
        // A refused tutorial would never let the road go on.
        road._pIsPaused(OnboardingManager::_pFtueState() == tutorial);
    }
}

// Fractions are cut off, so 299.9 still counts as 299, and a panel that starts at 300 is entered
// when the amount really gets there.
int PanelIndexAt(float xp) {
    return MetaTrophyRoadManager::GetPanelIndexForXP(Math::TruncateToInt(xp));
}

Ref<RewardDefinition> RewardAt(float xp) {
    return MetaTrophyRoadManager::GetRewardItemForXP(Math::TruncateToInt(xp));
}

} // namespace

ENGINE_DESCRIBE(Screen_TrophyRoad, type) {
    type.Field("_agencyRankNode", &Screen_TrophyRoad::_agencyRankNode)
        .Field("_rankTitleText", &Screen_TrophyRoad::_rankTitleText)
        .Field("_rankValueText", &Screen_TrophyRoad::_rankValueText)
        .Field("_rankBadge", &Screen_TrophyRoad::_rankBadge)
        .Field("_rankBadges", &Screen_TrophyRoad::_rankBadges)
        .Field("_rankBadgeTextColors", &Screen_TrophyRoad::_rankBadgeTextColors)
        .Field("_screenResizeTrans", &Screen_TrophyRoad::_screenResizeTrans)
        .Field("_narrowFrameSize", &Screen_TrophyRoad::_narrowFrameSize)
        .Field("_narrowFramePosition", &Screen_TrophyRoad::_narrowFramePosition)
        .Field("_xpFillUpSpeed", &Screen_TrophyRoad::_xpFillUpSpeed);
}

// Both are defined here because the unique_ptr member needs the full type of TrophyRoadStrip,
// which the header just declares.
Screen_TrophyRoad::Screen_TrophyRoad() = default;
Screen_TrophyRoad::~Screen_TrophyRoad() = default;

void Screen_TrophyRoad::OnCreate() {
    MenuScreen::OnCreate();
    _instance = this;
    if (AspectRatioChecker::_adjustForScreenRatio) {
        _screenResizeTrans->SetSizeDelta(_narrowFrameSize);
        _screenResizeTrans->SetAnchoredPosition(_narrowFramePosition);
    }
    _strip = std::make_unique<TrophyRoadStrip>(*Owner().GetComponentInChildren<TrophyRoadScrollRect>(),
                                               *Owner().GetComponentInChildren<TrophyRoadEnvironmentPanel>());
}

void Screen_TrophyRoad::OnNewScreensRegistered() {
    AddLayer(ScreenLayer_MainMenu::_pInstance());
    AddLayer(ScreenLayer_Currency::_pInstance());
    AddLayer(ScreenLayer_Fade::_pInstance());
    AddLayer(ScreenLayer_Reward::_pInstance());
}

void Screen_TrophyRoad::Initialise() {
    // exchange hands back the old flag, so the panels are dressed on the first call and later
    // calls do nothing.
    if (!std::exchange(_isInitialised, true)) {
        _strip->ConfigureAllPanels();
    }
}

void Screen_TrophyRoad::OnShowScreen() {
    MenuScreen::OnShowScreen();
    // Loading comes before Initialise, because a panel compares the displayed amount with its own
    // start when it decides whether to look locked.
    LoadCurrentXp();
    Initialise();
    _targetXP = static_cast<float>(ScoreManager::_pPlayerXp());
    RefreshRankHeader();
    _lastUpdateTime = Time::Now();
    _strip->SnapToXP(_currentXP, false);
    if (_currentXP != _targetXP) {
        _scrollingPauseTimer = SCREEN_OPEN_PAUSE_TIME;
    }
    if (const Ref<ScreenLayer_Currency> currency = ScreenLayer_Currency::_pInstance()) {
        currency->SetPanelPosition(ScreenLayer_Currency::eCurrencyPosition::MAIN_MENU);
    }
    // True for the first visit after OnResultScreenShown has cleared the flag; further visits skip
    // this.
    if (!std::exchange(_hasBeenVisitedSinceResultScreen, true)) {
        ScreenLayer_MainMenu::_pInstance()->_pIsNeverPressedHQSinceResultsScreen(true);
    }
    // Reset before the tutorial check, which may set the pause again for the introduction.
    _isPaused = false;
    BeginTutorialIfDue(*this, eFTUEState::FTUE_TROPHY_ROAD_INTRO);
    TrophyRoadScoreCountdown::_pInstance()->Reset();
    _returnHereAfterKyrelUnlock = false;
}

void Screen_TrophyRoad::OnExitScreen() {
    MenuScreen::OnExitScreen();
    SaveCurrentXp();
    _returnHereAfterKyrelUnlock = false;
}

void Screen_TrophyRoad::OnLateFrame() {
    if (!_pIsShowing()) {
        return;
    }
    // An amount without a reward item ends the tick-up as well, which is why TickUp can use
    // RewardAt without a test.
    const bool isTicking = _currentXP != _targetXP && RewardAt(_currentXP);
    _strip->ScrollRect()._pBlockManualScrolling(isTicking);
    if (isTicking) {
        TickUp();
    } else {
        _strip->RecyclePanels();
    }
}

void Screen_TrophyRoad::TickUp() {
    if (_isPaused || _exiting || !Facades<ScreenFacade>::Instance()->IsScreenOnTop(this)) {
        return;
    }
    // Refreshed during the scrolling pause too, so that _pIsUpdating stays true through it. The
    // returns above leave it alone, and there the state runs out after three seconds.
    _lastUpdateTime = Time::Now();
    if (_scrollingPauseTimer > 0) {
        _scrollingPauseTimer -= Time::UnscaledDelta();
        return;
    }
    PlayTickSound();

    const int oldPanel = PanelIndexAt(_currentXP);
    // The speed grows with the item's size, so that items take equally long. At a fill speed of
    // 0.5, an item of 200 points gains 100 points a second and is full after two seconds, and so
    // is one of 1000 points.
    const float speed = static_cast<float>(RewardAt(_currentXP)->_pTRRequiredXP()) * _xpFillUpSpeed;
    // With a target of 500 and an unrewarded item that ends at 300, the amount stops at 300 and
    // waits there for the item to complete.
    _currentXP = Math::MoveTowards(_currentXP, std::min(_targetXP, TickUpLimit()), speed * Time::UnscaledDelta());
    const int newPanel = PanelIndexAt(_currentXP);
    if (newPanel > oldPanel && newPanel >= 2) {
        // The panels are about to be dressed anew, which would complete this line without its reward.
        _strip->MiddlePanel()._pUnlockLine().ForceInstantReward();
    }
    RefreshRankHeader();
    _strip->SnapToXP(_currentXP, true);
}

float Screen_TrophyRoad::TickUpLimit() const {
    // The check on loading may save, and so come here, before the panels have been dressed.
    // Without ranges to read, there is no limit.
    const Ref<TrophyRoadItem> item = _isInitialised ? _strip->FirstUnrewardedItem() : nullptr;
    return item ? static_cast<float>(item->_pXPRange().y) : Math::LARGEST;
}

void Screen_TrophyRoad::PlayTickSound() {
    // The first call plays at once, and the frame that plays already counts towards the delay.
    // With frames of 0.04 seconds, the sound comes on every third one.
    if (_tickUpSoundTimer <= 0) {
        _tickUpSoundTimer = TICK_UP_SOUND_DELAY;
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_TROPHYROAD_TICK_UP);
    }
    _tickUpSoundTimer -= Time::UnscaledDelta();
}

void Screen_TrophyRoad::RefreshRankHeader() {
    const int panel = PanelIndexAt(_currentXP);
    // Ranks beyond the last badge keep that badge while the number goes on: with five badges,
    // panel 7 shows badge 4 and the number 8. The colours use the same index, so there must be at
    // least as many of them as badges.
    const int badge = Math::Clamp(panel, 0, static_cast<int>(_rankBadges.size()) - 1);
    _rankTitleText->SetText(Localise(_agencyRankNode));
    _rankBadge->SetSprite(_rankBadges.at(badge));
    _rankValueText->SetText(std::to_string(panel + 1));
    _rankValueText->SetColor(_rankBadgeTextColors.at(badge));
}

bool Screen_TrophyRoad::_pIsUpdating() const {
    // A remainder of one point or less doesn't count as something to show.
    const bool hasXpToShow = std::abs(_currentXP - static_cast<float>(ScoreManager::_pPlayerXp())) > 1;
    return _pIsShowing() && hasXpToShow && Time::Now() - _lastUpdateTime < UPDATING_TIME;
}

float Screen_TrophyRoad::_pScrollPosition() const {
    return _strip->ScrollPosition();
}
void Screen_TrophyRoad::_pScrollPosition(float position) {
    _strip->SetScrollPosition(position);
}

float Screen_TrophyRoad::GetXPAtViewportPosition(float normalisedPosition) const {
    return _strip->GetXPAtViewportPosition(normalisedPosition);
}

bool Screen_TrophyRoad::WillHaveItemToUnlock(int xpIncrease) {
    // This can be asked before the screen was first shown, when the saved amount hasn't been read
    // yet.
    if (!_currentXPIsLoaded) {
        LoadCurrentXp();
    }
    // Two different rewards mean that an item's end lies between the amounts. With an item that
    // ends at 300, going from 250 to 320 gives true, and from 250 to 280 false.
    return RewardAt(_currentXP) != MetaTrophyRoadManager::GetRewardItemForXP(ScoreManager::_pPlayerXp() + xpIncrease);
}

void Screen_TrophyRoad::OnItemCompleting(const TrophyRoadItem& item) {
    // One second outlasts the item's half second of completing, so the road rests briefly after
    // the grant before it ticks on.
    _scrollingPauseTimer = ITEM_UNLOCKED_PAUSE_TIME;
    ScreenLayer_MainMenu::_pInstance()->CheckIfUnlocked();
    FlyRewardTrail(*item._pRewardDefinition(), ScreenSpace::LocalToScreen(item._pIcon().GetTransform()));
}

void Screen_TrophyRoad::OnItemJustCompleted(const TrophyRoadItem& item) {
    const RewardDefinition& reward = *item._pRewardDefinition();
    // The maximum keeps either amount from moving back if it already lies past this item's end.
    _currentXP = std::max(_currentXP, static_cast<float>(item._pXPRange().y));
    _rewardedXP = std::max(_rewardedXP, static_cast<float>(item._pXPRange().y));
    SaveCurrentXp();
    RewardManager::_pInstance()->GiveReward(Rewards::ERewardSourceType::TROPHY_ROAD, reward._pRewardId());

    if (reward._pRewardItemType() == Rewards::ERewardItemType::KYREL_UNLOCK) {
        // Showing or leaving the road clears this again.
        _returnHereAfterKyrelUnlock = true;
    } else if (reward._pRewardItemType() == Rewards::ERewardItemType::FEATURE) {
        for (const auto& [feature, tutorial] : FEATURE_TUTORIALS) {
            // Not while the game is closing: a stage would find its screens gone.
            if (feature == reward._pFeatureType() && Facades<ScreenFacade>::Instance()->IsActiveAndEnabled()) {
                BeginTutorialIfDue(*this, tutorial);
            }
        }
    }
}

void Screen_TrophyRoad::LoadCurrentXp() {
    _currentXP = Store::GetFloat(PLAYERPREF_XP);
    _currentXPIsLoaded = true;
    // The check runs once for a saved game: its last step stores the mark that skips it from then
    // on.
    if (Store::GetInt(PLAYERPREF_XP_VALIDATED) == 0) {
        ValidateCurrentXp();
    }
    // What was saved had been rewarded: an item awaiting its reward is saved short of its end.
    _rewardedXP = _currentXP;
}

void Screen_TrophyRoad::SaveCurrentXp() {
    // Saved at its very end, an item would count as rewarded after a restart.
    const bool awaitsReward = _currentXP == TickUpLimit();
    // With 300 displayed and the item that ends there still unrewarded, 299 is stored. The next
    // visit then fills the last point again and completes the item.
    Store::SetFloat(PLAYERPREF_XP, awaitsReward ? _currentXP - 1 : _currentXP);
}

void Screen_TrophyRoad::ValidateCurrentXp() {
    int levelUpCount = 0;
    const int valid = MetaTrophyRoadManager::ValidateXp(Math::TruncateToInt(_currentXP), levelUpCount);
    if (valid != Math::TruncateToInt(_currentXP)) {
        Log::Warning("[SCREEN_TROPHYROAD] ValidateCurrentXp: {} --> {}", _currentXP, valid);
        // Corrected before the call, since SaveCurrentXp stores this field.
        _currentXP = static_cast<float>(valid);
        SaveCurrentXp();
    }
    // Marked even when the amount was already valid, so that the check isn't repeated.
    Store::SetInt(PLAYERPREF_XP_VALIDATED, 1);
    Store::Flush();
}
