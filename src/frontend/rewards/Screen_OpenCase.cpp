/*
 * Runs a briefcase from the closed lid to the granted reward. Showing the screen draws the reward
 * and saves its id and source; a tap then starts a timed chain of states that OnFrame advances,
 * and a second tap grants the reward. GiveReward only marks the reward as collected, and OnFrame
 * leaves the screen once the fade has ended. `_currentRewardId` links the steps: it is empty when
 * nothing could be drawn, and the screen can still be tapped through and left. The source and the
 * reward set must be in place before showing.
 */
#include "frontend/rewards/Screen_OpenCase.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/storage/Store.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"
#include "frontend/armoury/HQWeaponController.h"
#include "frontend/armoury/Screen_Armoury.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "frontend/rewards/ScreenLayer_CaseRewards.h"
#include "frontend/trophy_road/Screen_TrophyRoad.h"
#include "meta/missions/MetaMissionManager.h"
#include "meta/rewards/RewardManager.h"
#include "shell/state/GameStateController.h"
#include "ui/text/Localise.h"

namespace {

using eGameState = GameStateController::eGameState;

constexpr float OPENING_SECONDS = 4;
constexpr float SILHOUETTE_SECONDS = 0.7f;
constexpr float FADE_IN_SECONDS = 0.4f;
constexpr const char* TAPPED_PARAMETER = "gachaBoxTapped";

// Several copies of a weapon don't count as a single weapon, so they show an icon and an amount.
bool IsSingleWeapon(const RewardDefinition& reward) {
    return reward._pRewardItemType() == Rewards::ERewardItemType::WEAPON && reward._pRewardItemAmount() == 1;
}

/// Only the headquarters has a weapon viewer; elsewhere a weapon shows its icon.
bool ShowsInViewer(Ref<RewardDefinition> reward) {
    return reward && IsSingleWeapon(*reward) && HQWeaponController::_pInstance();
}

// True if the player hasn't seen the trophy road since the last results, or if the road asked to
// be returned to after an unlock. Without that screen it is false, and LeaveScreen goes back to
// the source.
bool IsTrophyRoadDue() {
    const Ref<Screen_TrophyRoad> road = Screen_TrophyRoad::_pInstance();
    return road && (!road->_pHasBeenVisitedSinceResultScreen() || road->_pReturnHereAfterKyrelUnlock());
}

} // namespace

ENGINE_DESCRIBE(Screen_OpenCase, type) {
    type.Field("_caseAnimator", &Screen_OpenCase::_caseAnimator)
        .Field("_weaponCases", &Screen_OpenCase::_weaponCases)
        .Field("_kyrelCase", &Screen_OpenCase::_kyrelCase)
        .Field("_tapText", &Screen_OpenCase::_tapText)
        .Method("OnBtn_OpenCase", &Screen_OpenCase::OnBtn_OpenCase);
}

void Screen_OpenCase::OnCreate() {
    ScreenSafeScreenBase::OnCreate();
    _instance = this;
}

// Settles a reward that was saved but not granted before the last process ended. The source is
// restored before GiveReward, which picks the kind of grant from it. A missing source reads as 0,
// which is NULL_, and then GiveReward logs an error and grants nothing.
void Screen_OpenCase::OnRegisterScreen() {
    ScreenSafeScreenBase::OnRegisterScreen();
    _currentRewardId = Store::GetString(SAVE_KEY_PENDING_REWARD, "");
    if (!_currentRewardId.empty()) {
        _briefcaseSource = static_cast<EBriefcaseSource>(Store::GetInt(SAVE_KEY_PENDING_SOURCE, 0));
        GiveReward();
    }
}

void Screen_OpenCase::OnNewScreensRegistered() {
    ScreenSafeScreenBase::OnNewScreensRegistered();
    AddLayer(ScreenLayer_CaseRewards::_pInstance());
}

void Screen_OpenCase::OnShowScreen() {
    ScreenSafeScreenBase::OnShowScreen();
    ScreenLayer_Currency::_pInstance()->SetPanelPosition(ScreenLayer_Currency::eCurrencyPosition::OPENCASE);
    _mode = eCaseState::WAIT_CLICK;
    // Set here but not yet running: UpdateCase leaves the timer alone until a tap moves the state
    // on from WAIT_CLICK.
    _timer = OPENING_SECONDS;
    ShowClosedCase();
    _tapText->SetText(::Localise("BRIEFCASE_TAPTOOPEN"));
    _tapText->Owner().SetActive(true);

    // Must come before the picture is set up below, since GetCurrentReward reads the id that is
    // chosen here.
    ChooseReward();
    // GiveReward left this true the last time. If it stayed so, taps would be ignored and OnFrame
    // would leave the screen at once.
    _isRewardCollected = false;
    const Ref<ScreenLayer_CaseRewards> layer = ScreenLayer_CaseRewards::_pInstance();
    layer->_weaponRenderObj->SetActive(false);
    // The icon and the weapon viewer exclude each other: a single weapon in the headquarters hides
    // the icon, everything else keeps it.
    layer->_rewardImage->Owner().SetActive(!ShowsInViewer(GetCurrentReward()));
}

// Shows exactly one case, rewound to its closed lid. In the armoury the focused category is the
// index into `_weaponCases`, so the list needs an entry for each category; `at` throws for one
// that is out of range.
void Screen_OpenCase::ShowClosedCase() {
    Ref<SceneObject> shown = _kyrelCase;
    if (_briefcaseSource == EBriefcaseSource::ARMOURY) {
        shown = _weaponCases.at(static_cast<int>(Screen_Armoury::_pInstance()->_pFocusWeaponCategory()));
    }
    _kyrelCase->SetActive(_kyrelCase == shown);
    for (const Ref<SceneObject>& variant : _weaponCases) {
        variant->SetActive(variant == shown);
    }
    shown->GetComponent<ClipPlayer>()->ShowFirstFrame();
    _caseAnimator->SetBool(TAPPED_PARAMETER, false);
    _caseAnimator->Play("GachaBox_Wobble");
}

void Screen_OpenCase::ChooseReward() {
    // Cleared first, so that a failed draw leaves no id from the last briefcase to be granted
    // again.
    _currentRewardId.clear();
    if (!_rewardSet) {
        Log::Error("[Screen_OpenCase] ChooseReward: No reward-set");
        return;
    }
    const Ref<RewardDefinition> reward = RewardManager::_pInstance()->ChooseReward(_rewardSet);
    if (!reward) {
        Log::Error("[Screen_OpenCase] ChooseReward: Failed to choose reward from set: {}", _rewardSet->Name());
        return;
    }
    _currentRewardId = reward->_pRewardId();

    // This reaches the disk together with the payment, which was made in the same frame.
    Store::SetString(SAVE_KEY_PENDING_REWARD, _currentRewardId);
    Store::SetInt(SAVE_KEY_PENDING_SOURCE, static_cast<int>(_briefcaseSource));
    Store::Flush();
}

// Looks the reward up by its id on each call and gives null if nothing was drawn, so callers have
// to check.
Ref<RewardDefinition> Screen_OpenCase::GetCurrentReward() const {
    return _currentRewardId.empty() ? nullptr : RewardManager::_pInstance()->FindReward(_currentRewardId);
}

// One button serves both taps. Between them, while the case opens and the reward is revealed, a
// tap does nothing, and after collection the first check stops a second grant.
void Screen_OpenCase::OnBtn_OpenCase() {
    if (_isRewardCollected) {
        return;
    }
    if (_mode == eCaseState::WAIT_CLICK) {
        StartOpening();
    } else if (_mode == eCaseState::COLLECT_REWARD) {
        GiveReward();
    }
}

void Screen_OpenCase::StartOpening() {
    _caseAnimator->SetBool(TAPPED_PARAMETER, true);
    _tapText->Owner().SetActive(false);
    _mode = eCaseState::OPENING;
    if (_briefcaseSource == EBriefcaseSource::ARMOURY) {
        // Missions are told at the tap that opens the case, not when the reward is granted. Only
        // weapon cases are reported.
        MetaMissionManager::OnWeaponBriefcaseOpened(Screen_Armoury::_pInstance()->_pFocusWeaponCategory());
    }
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_BRIEFCASE_SPIN);
}

void Screen_OpenCase::OnFrame() {
    ScreenSafeScreenBase::OnFrame();
    UpdateCase();
    const Ref<ScreenLayer_Fade> fade = ScreenLayer_Fade::_pInstance();
    // Leaving waits for the fade, so a collected reward doesn't switch screens in the middle of
    // it. A fade layer that is hidden in the hierarchy counts as finished.
    if (_isRewardCollected && fade && (!fade->_pFadeActive() || !fade->Owner().IsActiveInHierarchy())) {
        LeaveScreen();
    }
}

// Moves through the timed states, at most one for each frame: 4 s of opening, 0.7 s of silhouette,
// then the flash. The two waiting states return early because only a tap ends them.
void Screen_OpenCase::UpdateCase() {
    if (_mode == eCaseState::WAIT_CLICK || _mode == eCaseState::COLLECT_REWARD) {
        return;
    }
    _timer -= Time::Delta();
    if (_timer > 0) {
        return;
    }
    if (_mode == eCaseState::OPENING) {
        _mode = eCaseState::SHOW_REWARD;
        _timer = SILHOUETTE_SECONDS;
        ScreenLayer_CaseRewards::_pInstance()->ShowReward(GetCurrentReward());
        FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_BRIEFCASE_REVEAL);
    } else if (_mode == eCaseState::SHOW_REWARD) {
        _mode = eCaseState::FLASH_REWARD;
        // With no time left on the timer, the flash state lasts until the next frame, which then
        // offers the reward.
        _timer = 0;
        ScreenLayer_CaseRewards::_pInstance()->FlashReward(GetCurrentReward());
    } else {
        _mode = eCaseState::COLLECT_REWARD;
        OfferReward();
    }
}

// Without a reward no prompt appears, but the state is already COLLECT_REWARD, so a tap still
// reaches GiveReward and the screen can be left.
void Screen_OpenCase::OfferReward() {
    const Ref<RewardDefinition> reward = GetCurrentReward();
    if (!reward) {
        return;
    }
    _tapText->SetText(GetCollectPrompt(*reward));
    _tapText->Owner().SetActive(true);
    if (ShowsInViewer(reward)) {
        ScreenLayer_CaseRewards::_pInstance()->_weaponRenderObj->SetActive(true);
        HQWeaponController::_pInstance()->ResetRotation();
        HQWeaponController::_pInstance()->Activate(reward->_pWeaponType());
    }
}

// For three of an item, Russian gives "collect name:3", Korean "collect:3 name", Chinese
// "collect3name" without spaces, and the default is "collect 3 name". Japanese puts the item
// between two phrases. A single weapon has no amount, so Russian then falls through to the default
// order.
std::string Screen_OpenCase::GetCollectPrompt(const RewardDefinition& reward) {
    const std::string collect = ::Localise("BRIEFCASE_TAPTOCOLLECT");
    const std::string name = reward._pRewardNameNode();
    const std::string amount = IsSingleWeapon(reward) ? "" : std::to_string(reward._pRewardItemAmount());
    const std::string item = amount.empty() ? name : amount + " " + name;

    if (!amount.empty() && FrontEnd::LanguageContains("ru")) {
        return collect + " " + name + ":" + amount;
    }
    if (FrontEnd::LanguageContains("ko")) {
        return collect + ":" + item;
    }
    if (FrontEnd::LanguageContains("jp")) {
        return ::Localise("BRIEFCASE_TAP_JAPANESE") + item + ::Localise("BRIEFCASE_TOCOLLECT_JAPANESE");
    }
    return FrontEnd::LanguageContains("zh") ? collect + amount + name : collect + " " + item;
}

void Screen_OpenCase::GiveReward() {
    _isRewardCollected = true;
    // Removing the saved keys keeps OnRegisterScreen from granting the same reward a second time.
    Store::DeleteKey(SAVE_KEY_PENDING_REWARD);
    Store::DeleteKey(SAVE_KEY_PENDING_SOURCE);
    if (_currentRewardId.empty()) {
        Log::Error("[Screen_OpenCase] ChooseReward: No current reward");
    } else if (_briefcaseSource == EBriefcaseSource::KYREL_UPGRADE) {
        RewardManager::_pInstance()->GiveReward(Rewards::ERewardSourceType::KYREL_BRIEFCASE, _currentRewardId);
    } else if (_briefcaseSource == EBriefcaseSource::ARMOURY) {
        RewardManager::_pInstance()->GiveReward(Rewards::ERewardSourceType::WEAPON_BRIEFCASE, _currentRewardId);
    } else {
        Log::Error("[Screen_OpenCase] GiveReward: Unexpected briefcase source: {}", EnumName(_briefcaseSource));
    }
}

// Marks the key as handled in every case, but grants only if nothing handled it earlier. This
// works even before the first tap, because the reward was already drawn on showing.
void Screen_OpenCase::OnDeviceBackButtonPressed(bool& isHandled) {
    ScreenSafeScreenBase::OnDeviceBackButtonPressed(isHandled);
    if (!std::exchange(isHandled, true) && !_isRewardCollected) {
        GiveReward();
    }
}

void Screen_OpenCase::LeaveScreen() {
    if (const Ref<HQWeaponController> viewer = HQWeaponController::_pInstance()) {
        viewer->Deactivate();
    }
    // The viewer and its picture are switched off whichever screen comes next, including the
    // trophy road.
    ScreenLayer_CaseRewards::_pInstance()->_weaponRenderObj->SetActive(false);
    if (IsTrophyRoadDue()) {
        GameStateController::SetGameState(eGameState::TROPHY_ROAD);
    } else {
        ReturnToSource();
    }
    EndFlow();
}

void Screen_OpenCase::ReturnToSource() {
    if (_briefcaseSource == EBriefcaseSource::ARMOURY) {
        GameStateController::SetGameState(eGameState::ARMOURY);
        Screen_Armoury::_pInstance()->RefreshAfterBriefcaseUnlock();
    } else if (_briefcaseSource == EBriefcaseSource::KYREL_UPGRADE) {
        GameStateController::SetGameState(eGameState::HQ);
    } else {
        Log::Error("[Screen_OpenCase] OnBtn_OpenCase: Unexpected briefcase source: {}", EnumName(_briefcaseSource));
    }
    // Starts from full cover and clears over 0.4 s, which hides the change of screen. The way to
    // the trophy road doesn't pass through here.
    ScreenLayer_Fade::_pInstance()->SetAlpha(1);
    ScreenLayer_Fade::_pInstance()->FadeIn(FADE_IN_SECONDS);
}

void Screen_OpenCase::OnScreenExitComplete() {
    ScreenSafeScreenBase::OnScreenExitComplete();
    _OnScreenExitComplete.Raise();
}
