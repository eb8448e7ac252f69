/*
 * Runs the daily missions screen: the mission slots, the shared reward, the countdown to the next
 * set and the claim button. State lives in the mission manager, and the screen redraws from it
 * when shown, when new missions start and after a claim. The reward is looked up by its id each
 * time, so no copy can go stale. The countdown and the turning glow are updated each frame.
 */
#include "frontend/daily_missions/Screen_DailyMissions.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Strings.h"
#include "engine/particles/ParticleSystem.h"
#include "frontend/FrontEnd.h"
#include "frontend/Placement.h"
#include "frontend/daily_missions/DailyMissionSlot.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "frontend/layers/ScreenLayer_MainMenu.h"
#include "meta/missions/MetaMissionManager.h"
#include "meta/rewards/RewardManager.h"
#include "shell/internet/InternetTime.h"
#include "ui/text/Localise.h"
#include "ui/widgets/layout/AspectRatioChecker.h"

namespace {

using eState = MetaMission::eState;

// One full turn takes 36 seconds.
constexpr float GLOW_DEGREES_PER_SECOND = 10;
// One position for each slot, from the top down: y falls by about 273 a row while x moves left by
// 27 to 32, which gives the column its slant.
constexpr std::array<Vector2, 4> NARROW_SLOT_POSITIONS{
    {{641.7f, -184}, {610, -457}, {580, -730.9f}, {552.5f, -1004.2f}}};

} // namespace

ENGINE_DESCRIBE(Screen_DailyMissions, type) {
    type.Field("_rewardImage", &Screen_DailyMissions::_rewardImage)
        .Field("_dailyMissionHeaderText", &Screen_DailyMissions::_dailyMissionHeaderText)
        .Field("_prizeText", &Screen_DailyMissions::_prizeText)
        .Field("_prizeText_CanClaim", &Screen_DailyMissions::_prizeText_CanClaim)
        .Field("_eventDurationText", &Screen_DailyMissions::_eventDurationText)
        .Field("_rewardParticleFX", &Screen_DailyMissions::_rewardParticleFX)
        .Field("_eventText_InProgress", &Screen_DailyMissions::_eventText_InProgress)
        .Field("_eventText_CanClaim", &Screen_DailyMissions::_eventText_CanClaim)
        .Field("_rewardClaimedBanner", &Screen_DailyMissions::_rewardClaimedBanner)
        .Field("_glowSwirlFX", &Screen_DailyMissions::_glowSwirlFX)
        .Field("_kyrelGlows1", &Screen_DailyMissions::_kyrelGlows1)
        .Field("_kyrelGlows2", &Screen_DailyMissions::_kyrelGlows2)
        .Field("_dailyMissionPanels", &Screen_DailyMissions::_dailyMissionPanels)
        .Field("_mask", &Screen_DailyMissions::_mask)
        .Field("_dailyMissionsPanel", &Screen_DailyMissions::_dailyMissionsPanel)
        .Field("_leftPanel", &Screen_DailyMissions::_leftPanel)
        .Field("_lPTopHeaderPanel", &Screen_DailyMissions::_lPTopHeaderPanel)
        .Field("_lpBottomInfoPanel", &Screen_DailyMissions::_lpBottomInfoPanel)
        .Field("_lPGlowBG", &Screen_DailyMissions::_lPGlowBG)
        .Field("_swirlyBG", &Screen_DailyMissions::_swirlyBG)
        .Field("_rightPanel", &Screen_DailyMissions::_rightPanel)
        .Field("_rewardClaimedAnimation", &Screen_DailyMissions::_rewardClaimedAnimation)
        .Field("_rewardClaimedParticleSystem", &Screen_DailyMissions::_rewardClaimedParticleSystem)
        .Method("ClaimBtn_OnClick", &Screen_DailyMissions::ClaimBtn_OnClick);
}

void Screen_DailyMissions::OnCreate() {
    MenuScreen::OnCreate();
    _instance = this;
    // The slots must be numbered before the first refresh, or they would all show mission 0.
    for (int i = 0; i < std::ssize(_dailyMissionPanels); ++i) {
        _dailyMissionPanels[i]->_pSlotIndex(i);
    }
    // Redraws the screen when a new set of missions starts, so a player who has it open sees the
    // change.
    MetaMissionManager::_OnNewActiveDailyMissionsInProgress.Subscribe(this, &Screen_DailyMissions::RefreshAll);
    // The ratio is checked only here, so the layout is chosen once for the life of the screen.
    if (AspectRatioChecker::_adjustForScreenRatio) {
        AdjustForNarrowScreen();
    }
}

// The layers are shared instances made elsewhere, so they are fetched once the new screens are
// registered and not in OnCreate.
void Screen_DailyMissions::OnNewScreensRegistered() {
    AddLayer(ScreenLayer_MainMenu::_pInstance());
    AddLayer(ScreenLayer_Currency::_pInstance());
    AddLayer(ScreenLayer_Fade::_pInstance());
}

std::string Screen_DailyMissions::TimeLeftText(TimeSpan left) {
    // The clock leaves out whole days.
    const std::string clock = left.ToClockText();
    // The count loses its sign, so -1 day reads as 1.
    const int days = std::abs(left.Days());
    // With 0 days the clock stands alone. With 2 days, the 2 is put into the localised day text,
    // and the clock follows after a space.
    return days == 0 ? clock : Strings::Substitute(Localise("DAILYMISSION_DAYS"), {std::to_string(days)}) + " " + clock;
}

void Screen_DailyMissions::OnShowScreen() {
    MenuScreen::OnShowScreen();
    // Missions may have advanced while the screen was hidden, so all of it is redrawn on each
    // visit.
    RefreshAll();
    // Clears the burst left by a claim on an earlier visit. Its object stays inactive until the
    // next claim turns it on.
    if (_rewardClaimedParticleSystem) {
        _rewardClaimedParticleSystem->Stop();
        _rewardClaimedParticleSystem->Owner().SetActive(false);
    }
}

void Screen_DailyMissions::OnFrame() {
    MenuScreen::OnFrame();
    if (_kyrelGlows1) {
        // Scaled by the frame time, so the speed doesn't depend on the frame rate: at 60 frames a
        // second each step is about 0.17 degrees.
        _kyrelGlows1->GetTransform().Rotate({0, 0, GLOW_DEGREES_PER_SECOND * Time::Delta()});
    }
    // Worked out anew from the two times in each frame and not counted down, so it can't drift and
    // follows a new end time at once.
    const TimeSpan left = MetaMissionManager::_pNextDailyMissionTime() - BraskoEngine::InternetTime::_pFallbackNow();
    _eventDurationText->SetText(Localise("DAILYMISSION_EVENTEND") + " " + TimeLeftText(left));
}

void Screen_DailyMissions::RefreshAll() {
    // The day also changes while the feature is locked, when there are no missions and no reward.
    if (MetaMissionManager::CountActiveDailyMissions() == 0) {
        return;
    }
    for (const Ref<DailyMissionSlot>& slot : _dailyMissionPanels) {
        slot->Refresh();
    }
    RefreshDailyMissionReward();
    RefreshEventState();
}

// Finds the day's reward, or logs why it can't and returns null, so callers need only test the
// result. The operation is the caller's name and serves the log alone.
Ref<RewardDefinition> Screen_DailyMissions::FindReward(std::string_view operation) {
    const std::string rewardId = MetaMissionManager::_pDailyMissionRewardId();
    if (rewardId.empty()) {
        Log::Error("[Screen_DailyMissions] {}: No rewardId", operation);
        return nullptr;
    }
    const Ref<RewardDefinition> reward = RewardManager::_pInstance()->GetReward(rewardId);
    if (!reward) {
        Log::Error("[Screen_DailyMissions] {}: Reward not found: {}", operation, rewardId);
    }
    return reward;
}

void Screen_DailyMissions::RefreshDailyMissionReward() {
    const Ref<RewardDefinition> reward = FindReward("RefreshDailyMissionReward");
    if (!reward) {
        return;
    }
    const std::string name = reward->_pRewardNameNode();
    const std::string amount = std::to_string(reward->_pRewardItemAmount());
    // The order of the prize text depends on the language: an amount of 50 and the name Coins give
    // "50 Coins", but "Coins 50" for "ru".
    const bool isNameFirst = FrontEnd::LanguageContains("ru");
    const std::string prize = isNameFirst ? name + " " + amount : amount + " " + name;
    // Two labels carry the same prize, one of them for the claimable state, so both are kept in
    // step.
    _prizeText->SetText(prize);
    _prizeText_CanClaim->SetText(prize);
}

// Kept apart from the prize text because a claim changes the icon but neither the name nor the
// amount.
void Screen_DailyMissions::RefreshRewardImage() {
    if (const Ref<RewardDefinition> reward = FindReward("RefreshRewardImage")) {
        const bool isClaimed = MetaMissionManager::_pDailyMissionState() == eState::CLAIMED;
        _rewardImage->SetSprite(isClaimed ? reward->_pRewardIconLocked() : reward->_pRewardIcon());
        // Must follow SetSprite, since the native size is that of the sprite now in place.
        _rewardImage->SetNativeSize();
    }
}

// Turns the reward's state into what is visible. In progress shows its text and the swirl;
// claimable shows its own text, the particles and both glows as well as the swirl; claimed leaves
// only the banner and tints the header.
void Screen_DailyMissions::RefreshEventState() {
    const eState state = MetaMissionManager::_pDailyMissionState();
    const bool isOpen = state == eState::IN_PROGRESS || state == eState::CLAIMABLE;
    _eventText_InProgress->SetActive(state == eState::IN_PROGRESS);
    _eventText_CanClaim->SetActive(state == eState::CLAIMABLE);
    _rewardParticleFX->SetActive(state == eState::CLAIMABLE);
    _rewardClaimedBanner->SetActive(state == eState::CLAIMED);
    // In a state other than these three, the swirl and glows stay as they were, while the texts,
    // particles and banner above are turned off.
    if (isOpen || state == eState::CLAIMED) {
        _glowSwirlFX->SetActive(isOpen);
        _kyrelGlows2->SetActive(state == eState::CLAIMABLE);
        if (_kyrelGlows1) {
            _kyrelGlows1->SetActive(isOpen);
        }
    }
    _dailyMissionHeaderText->SetColor(state == eState::CLAIMED ? DailyMissionSlot::DONE_COLOUR : Colors::WHITE);
    RefreshRewardImage();
}

// Pays out the reward once, then moves the state on and shows the result.
void Screen_DailyMissions::ClaimBtn_OnClick() {
    const eState state = MetaMissionManager::_pDailyMissionState();
    // The state is the guard against a double claim: the first press sets it to CLAIMED, so a
    // second one ends here with a log entry and no reward.
    if (state != eState::CLAIMABLE) {
        Log::Error("[Screen_DailyMission] ClaimBtn_OnClick: Unexpected daily mission state: {}", EnumName(state));
        return;
    }
    RewardManager::_pInstance()->GiveReward(Rewards::ERewardSourceType::DAILY_EVENT,
                                            MetaMissionManager::_pDailyMissionRewardId());
    MetaMissionManager::_pDailyMissionState(eState::CLAIMED);
    // Only the reward's side needs redrawing, since the slots and the prize text don't depend on
    // the claim.
    RefreshEventState();
    if (_rewardClaimedAnimation) {
        _rewardClaimedAnimation->Play();
    }
    if (_rewardClaimedParticleSystem) {
        // The object was turned off when the screen was shown, so it has to be active again before
        // the particles can play.
        _rewardClaimedParticleSystem->Owner().SetActive(true);
        _rewardClaimedParticleSystem->Play();
    }
}

// Places the panels for narrow screens with fixed values, then moves each slot and lets it arrange
// its own parts.
void Screen_DailyMissions::AdjustForNarrowScreen() {
    ApplyPlacements({
        {_mask, Vector2(974, 1115), {}},
        {_dailyMissionsPanel, Vector2(1814, 1200), Vector2(-188, -105)},
        {_dailyMissionHeaderText, {}, Vector2(37.2f, -67.2f)},
        {_leftPanel, Vector2(1001.4f, 1141.2f), Vector2(530, 1.15f)},
        {_lPTopHeaderPanel, {}, Vector2(0.4f, -122.1f)},
        {_lpBottomInfoPanel, {}, Vector2(-6.2f, 435.9f)},
        {_lPGlowBG, Vector2(1000, 1303.5f), Vector2(5.12f, -4.5f)},
        {_swirlyBG, Vector2(1590, 1419), Vector2(49, -39.8f)},
        {_rightPanel, Vector2(859.1f, 1142.8f), Vector2(-470, 1.15f)},
        {&_eventText_CanClaim->GetTransform(), {}, Vector2(-37.3f, 264.7f)},
    });
    for (std::size_t i = 0; i < _dailyMissionPanels.size(); ++i) {
        // Slot 1, for instance, goes to (610, -457). There are four positions, so at() throws if a
        // fifth slot is added without one.
        RectTransform::Of(*_dailyMissionPanels[i]).SetAnchoredPosition(NARROW_SLOT_POSITIONS.at(i));
        _dailyMissionPanels[i]->AdjustForNarrowScreen();
    }
}
