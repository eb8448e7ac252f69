/*
 * Draws the active heroine's rank and mission, and runs the claim and the skip. UpdateKyrelInfo()
 * picks the one view that fits her and RefreshPanel() fills the mission slot, both from the
 * managers' current values. A claim has two halves: Claim_OnClick() sends a pip flying and
 * ClaimRankMovementEnd() claims the mission when it lands, while _missionButtonActive shuts out
 * further taps. A skip plays a video first and then joins the claim path. OnFrame() counts down
 * the navigation block and waits for the unlock animation that an offer starts.
 */
#include "frontend/headquarters/MissionPanel.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/text/Unicode.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"
#include "frontend/headquarters/MissionSlot.h"
#include "frontend/headquarters/Screen_Main.h"
#include "frontend/layers/ScreenLayer_NoInternet.h"
#include "frontend/rewards/ScreenLayer_Reward.h"
#include "inrun_ui/results/Screen_ResultsSuccess.h"
#include "inrun_ui/tutorials/ScreenLayer_FTUE.h"
#include "meta/features/MetaFeatureManager.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/missions/MetaMissionManager.h"
#include "shell/internet/InternetCheckFacade.h"
#include "shell/state/GameStateController.h"

namespace {

// Outlasts the pip's 0.3 second flight, so navigation stays blocked for about another second after
// it lands.
constexpr float CLAIM_BLOCK_SECONDS = 1.3f;
constexpr float RANK_UP_BLOCK_SECONDS = 1.5f;
constexpr float PIP_FLIGHT_SECONDS = 0.3f;
constexpr float PIP_END_SCALE = 0.7f;

void AllowNavigation(bool isAllowed) {
    if (const Ref<Screen_Main> headquarters = Screen_Main::_pInstance()) {
        headquarters->ShowLeftRightButtons(isAllowed);
    }
}

} // namespace

ENGINE_DESCRIBE(MissionPanel, type) {
    type.Field("_hideButtons", &MissionPanel::_hideButtons)
        .Field("_kyrelNameText", &MissionPanel::_kyrelNameText)
        .Field("_kyrelAbilityText", &MissionPanel::_kyrelAbilityText)
        .Field("_kyrelRankText", &MissionPanel::_kyrelRankText)
        .Field("_kyrelTokenIcon", &MissionPanel::_kyrelTokenIcon)
        .Field("_rankImages", &MissionPanel::_rankImages)
        .Field("_rankParticleSystems", &MissionPanel::_rankParticleSystems)
        .Field("_rankFilledSprite", &MissionPanel::_rankFilledSprite)
        .Field("_rankEmptySprite", &MissionPanel::_rankEmptySprite)
        .Field("_missionsPanel", &MissionPanel::_missionsPanel)
        .Field("_missionSlot", &MissionPanel::_missionSlot)
        .Field("_missionPip", &MissionPanel::_missionPip)
        .Field("_claimAnimator", &MissionPanel::_claimAnimator)
        .Field("_videoBtnHelper", &MissionPanel::_videoBtnHelper)
        .Field("_missionCompletePanel", &MissionPanel::_missionCompletePanel)
        .Field("_upgradeUnlockPanel", &MissionPanel::_upgradeUnlockPanel)
        .Field("_abilityNameText", &MissionPanel::_abilityNameText)
        .Field("_abilityDescriptionText", &MissionPanel::_abilityDescriptionText)
        .Field("_buyCharacterPanel", &MissionPanel::_buyCharacterPanel)
        .Field("_unlockCoinPanel", &MissionPanel::_unlockCoinPanel)
        .Field("_unlockGemPanel", &MissionPanel::_unlockGemPanel)
        .Field("_unlockShardPanel", &MissionPanel::_unlockShardPanel)
        .Field("_unlockCostCoinsText", &MissionPanel::_unlockCostCoinsText)
        .Field("_unlockCostGemsText", &MissionPanel::_unlockCostGemsText)
        .Field("_unlockCostShardsText", &MissionPanel::_unlockCostShardsText)
        .Field("_unlockKyrel25Panel", &MissionPanel::_unlockKyrel25Panel)
        .Field("_extraRanksCoinsCostText", &MissionPanel::_extraRanksCoinsCostText)
        .Field("_extraRanksGemsCostText", &MissionPanel::_extraRanksGemsCostText)
        .Field("_maxKyrelRankPanel", &MissionPanel::_maxKyrelRankPanel)
        .Field("_maxKyrelText", &MissionPanel::_maxKyrelText)
        .Field("_maxAbilityNameText", &MissionPanel::_maxAbilityNameText)
        .Field("_maxAbilityDescriptionText", &MissionPanel::_maxAbilityDescriptionText)
        .Method("Claim_OnClick", &MissionPanel::Claim_OnClick)
        .Method("Skip_OnClick", &MissionPanel::Skip_OnClick)
        .Method("TrophyRoad_OnClick", &MissionPanel::TrophyRoad_OnClick)
        .Method("CoinPurchase_OnClick", &MissionPanel::CoinPurchase_OnClick)
        .Method("GemPurchase_OnClick", &MissionPanel::GemPurchase_OnClick)
        .Method("CoinPurchaseUnlock_OnClick", &MissionPanel::CoinPurchaseUnlock_OnClick)
        .Method("GemPurchaseUnlock_OnClick", &MissionPanel::GemPurchaseUnlock_OnClick);
}

// The two mission events redraw the pips from the stored progress, so they add none on top.
void MissionPanel::OnCreate() {
    MetaKyrelManager::_OnActiveKyrelRankedUp.Subscribe(this, &MissionPanel::OnActiveKyrelRankedUp);
    MetaMissionManager::_OnNewActiveMissionsInProgress.Subscribe(this, [this] { UpdateRankInfo(false); });
    MetaMissionManager::_OnActiveMissionClaimed.Subscribe(this, [this](const std::string&) { UpdateRankInfo(false); });
    _videoBtnHelper->Initialize();
}

// The block is pushed to the arrows every frame, so setting _disableNavigation is enough to hide
// them. CompleteUnlock() clears _unlockingButton through SetUpMissions(), so one finished
// animation completes one unlock.
void MissionPanel::OnFrame() {
    _disableNavigation = std::max(_disableNavigation - Time::Delta(), 0.0f);
    AllowNavigation(!_pIsBlockingNavigation());
    if (FrontEnd::HasPlayed(_unlockingButton, "ClaimPressed")) {
        CompleteUnlock();
    }
}

// Gives the arrows back whatever is left of the block, so a panel hidden in mid-claim does not
// keep them hidden. The video helper is told as well, because its button leaves the view with the
// panel.
void MissionPanel::OnDisable() {
    AllowNavigation(true);
    if (_videoBtnHelper && _videoBtnHelper->_pIsShowingButton()) {
        _videoBtnHelper->OnButtonGone();
    }
}

Ref<MetaMission> MissionPanel::_pMetaMission() const {
    return MetaMissionManager::_pActiveMission();
}

// A claimed mission still counts as complete; having no active mission does not.
bool MissionPanel::_pIsMissionComplete() const {
    const Ref<MetaMission> mission = _pMetaMission();
    return mission && (mission->_pIsClaimable() || mission->_pIsClaimed());
}

// Besides refreshing, this drops any unlock animation still being waited for, so OnFrame() will
// not complete it.
void MissionPanel::SetUpMissions() {
    RefreshPanel();
    _unlockingButton = nullptr;
}

// Without an active mission the slot keeps what it last showed.
void MissionPanel::RefreshPanel() {
    const Ref<MetaMission> mission = _pMetaMission();
    if (!mission) {
        return;
    }
    _missionSlot->_missionIcon->SetSprite(mission->_pIcon());
    _missionSlot->_missionTitle->SetText(mission->_pName());
    _missionSlot->_missionDescription->SetText(mission->_pDescription());
    _missionSlot->_completeButton->SetActive(mission->_pIsClaimable());
    _missionSlot->_skipButton->SetActive(!_hideButtons && mission->_pIsInProgress() && mission->_pIsSkippable());
    // The pip hides during its flight, while the flying reward stands in for it, and stays hidden
    // once the mission is claimed.
    FrontEnd::SetActive(_missionPip, _missionButtonActive && !mission->_pIsClaimed());

    // Asks for real visibility, not the flag set above, since a hidden parent view also hides the
    // button. The helper hears only of changes: a second refresh with the button still in view
    // tells it nothing.
    const bool isSkipShown = _missionSlot->_skipButton->IsActiveInHierarchy();
    if (isSkipShown && !_videoBtnHelper->_pIsShowingButton()) {
        _videoBtnHelper->OnButtonShown();
    } else if (!isSkipShown && _videoBtnHelper->_pIsShowingButton()) {
        _videoBtnHelper->OnButtonGone();
    }
}

// With add1 the row is drawn one pip ahead of the stored progress: at progress 1, filled is 2 and
// the images at 0 and 1 get the filled sprite. Without a heroine the rank reads 0.
void MissionPanel::UpdateRankInfo(bool add1) {
    const Ref<MetaKyrel> heroine = MetaKyrelManager::_pActiveKyrel();
    _kyrelRankText->SetText(std::to_string(heroine ? heroine->_pRank() : 0));
    const int filled = MetaMissionManager::GetMissionProgressToLevelUp() + (add1 ? 1 : 0);
    for (int i = 0; i < std::ssize(_rankImages); ++i) {
        _rankImages[i]->SetSprite(i < filled ? _rankFilledSprite : _rankEmptySprite);
    }
}

void MissionPanel::UpdateKyrelInfo() {
    UpdateRankInfo(false);
    const Ref<MetaKyrel> heroine = MetaKyrelManager::_pActiveKyrel();
    if (!heroine) {
        return;
    }
    _kyrelNameText->SetText(heroine->_pName());
    _kyrelAbilityText->SetText(Unicode::ToUpper(heroine->_pAbilityName()));
    _kyrelTokenIcon->SetSprite(heroine->_pKyrelIconSprite());

    // The order of these cases matters. A locked heroine gets her unlock offer whatever her rank.
    // At the normal cap she gets the extra ranks offer only while that feature is locked; once it
    // is bought she falls through to her missions, until the extra cap brings up the final view.
    const auto extraRanks = MetaFeatureManager::GetExtraKyrelRanksFeatureType(heroine->_pType());
    if (heroine->_pIsLocked()) {
        ShowUnlockOffer(*heroine);
    } else if (heroine->_pRank() >= MetaKyrelManager::_pKyrelRankMaxNormal() &&
               MetaFeatureManager::IsFeatureLocked(extraRanks)) {
        ShowView(_unlockKyrel25Panel);
        SetExtraRanksPurchaseCost();
    } else if (heroine->_pRank() >= MetaKyrelManager::_pKyrelRankMaxExtra()) {
        ShowMaxLevelPanel();
    } else {
        ShowView(_missionsPanel);
        // The skip button may only now have come into view, and its helper must hear of that.
        RefreshPanel();
    }
}

void MissionPanel::ShowMissionComplete() {
    ShowView(_missionCompletePanel);
    UpdateRankInfo(false);
}

// Hides every listed view but the given one, so two never overlap. A new view has to join this
// list, or it would stay up beside the others.
void MissionPanel::ShowView(Ref<SceneObject> view) {
    for (const Ref<SceneObject>& each :
         {_missionsPanel, _missionCompletePanel, _upgradeUnlockPanel, _unlockKyrel25Panel, _maxKyrelRankPanel}) {
        FrontEnd::SetActive(each, each == view);
    }
}

bool MissionPanel::IsInputIgnored() {
    const bool isInTutorial = FrontEnd::IsTutorialRunning(OnboardingManager::eFTUEState::FTUE_TROPHY_ROAD_RETURN) &&
                              FrontEnd::IsShowing(ScreenLayer_FTUE::_pInstance());
    return isInTutorial || Screen_Main::_pIsStartingRun();
}

// Starts the claim but does not make it: the mission stays claimable until the pip lands. Clearing
// _missionButtonActive first keeps a second tap from sending another pip for the same mission.
void MissionPanel::Claim_OnClick() {
    if (IsInputIgnored() || !_missionButtonActive || !_pMetaMission()->_pIsClaimable()) {
        return;
    }
    _missionButtonActive = false;
    _disableNavigation = CLAIM_BLOCK_SECONDS;

    // Progress doubles as the index of the first empty pip: at progress 2, images 0 and 1 are
    // filled and the reward flies to image 2. The index travels with the reward, because the claim
    // may set progress back to 0 before the landing effect needs it.
    const int progress = MetaMissionManager::GetMissionProgressToLevelUp();
    if (const Ref<ScreenLayer_Reward> rewards = ScreenLayer_Reward::_pInstance()) {
        rewards->CreateUIReward(FrontEnd::ScreenPoint(_missionPip), FrontEnd::ScreenPoint(_rankImages.at(progress)),
                                PIP_FLIGHT_SECONDS, 1, PIP_END_SCALE, 0, progress,
                                {this, &MissionPanel::ClaimRankMovementEnd}, ScreenLayer_Reward::eUIRewardType::RANK);
    }
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_CLAIM_BUTTON_PRESS);
    // Runs after _missionButtonActive is cleared, which is what hides the resting pip.
    RefreshPanel();
}

// If the panel was hidden during the flight, nothing is claimed here, and OnShow() is what makes
// the buttons work again.
void MissionPanel::ClaimRankMovementEnd(int /*buttonIndex*/, int pipIndex) {
    if (!Owner().IsActiveInHierarchy()) {
        return;
    }
    _missionButtonActive = true;
    // The buttons are released before the claim is tried, so a refused claim leaves them usable.
    if (!_pMetaMission()->OnClaim()) {
        return;
    }
    FrontEnd::ShowEffect(_rankParticleSystems.at(pipIndex), true);
    // A new rank may be her last, which changes the view.
    UpdateKyrelInfo();
    FrontEnd::SetTrigger(_claimAnimator, "CompleteActivated");
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_CLAIM_BUTTON_PRESS);
    // Progress of 0 straight after a successful claim means that this pip completed a rank, so the
    // game moves on to the upgrade state. Any other value leaves the player on the panel.
    if (MetaMissionManager::GetMissionProgressToLevelUp() == 0) {
        GameStateController::SetGameState(GameStateController::eGameState::KYREL_UPGRADE);
    }
}

// Only asks for the video; the mission is untouched until OnSkipVideoResult() hears that the
// reward was earned.
void MissionPanel::Skip_OnClick() {
    if (IsInputIgnored() || !_missionButtonActive || _pMetaMission()->_pState() != MetaMission::eState::IN_PROGRESS) {
        return;
    }
    _videoBtnHelper->OnButtonPressed({this, &MissionPanel::OnSkipVideoResult});
    RefreshPanel();
}

void MissionPanel::OnSkipVideoResult(RewardVideoAdButtonHelper::EShowAdResult result) {
    using EShowAdResult = RewardVideoAdButtonHelper::EShowAdResult;
    if (result == EShowAdResult::REWARDED && Owner().IsActiveInHierarchy()) {
        // Claim_OnClick() turns away taps while this is false and missions that are not claimable,
        // so the flag is set and the skip recorded before it is called.
        _missionButtonActive = true;
        _pMetaMission()->OnVideoAndSkip();
        FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_CLAIM_BUTTON_PRESS);
        Claim_OnClick();
    } else if (result == EShowAdResult::NOT_READY && !InternetCheckFacade::_pIsOnline()) {
        ScreenLayer_NoInternet::Show();
    }
}

// Acts only for the panel inside the results screen; elsewhere no such parent is found and the tap
// does nothing.
void MissionPanel::TrophyRoad_OnClick() {
    if (const Ref<Screen_ResultsSuccess> results = Owner().GetComponentInParent<Screen_ResultsSuccess>()) {
        results->TrophyRoad_OnClick();
    }
}

// The new block replaces what is left of the old one: with 1 second remaining from a claim,
// navigation now waits 1.5 seconds. Hidden panels also get this event and ignore it.
void MissionPanel::OnActiveKyrelRankedUp() {
    if (Owner().IsActiveInHierarchy()) {
        _disableNavigation = RANK_UP_BLOCK_SECONDS;
        FrontEnd::SetTrigger(_kyrelRankText->GetComponent<Animator>(), "ScaleUpDown");
    }
}
