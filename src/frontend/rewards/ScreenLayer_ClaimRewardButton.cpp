/*
 * Runs a bar with two ways on: claiming, which prepares the briefcase screen and switches to it,
 * or continuing to the headquarters. Both end this screen's flow. Show decides which part is
 * visible from the claim part's own active flag, so callers set that flag first.
 */
#include "frontend/rewards/ScreenLayer_ClaimRewardButton.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/RectTransform.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"
#include "frontend/rewards/Screen_OpenCase.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/rewards/RewardSet.h"
#include "shell/state/GameStateController.h"

namespace {

constexpr Vector2 BAR_POSITION{-32, -640};

} // namespace

ENGINE_DESCRIBE(ScreenLayer_ClaimRewardButton, type) {
    type.Field("_claimPanel", &ScreenLayer_ClaimRewardButton::_claimPanel)
        .Field("_animation", &ScreenLayer_ClaimRewardButton::_animation)
        .Field("_claimRewardPanel", &ScreenLayer_ClaimRewardButton::_claimRewardPanel)
        .Field("_tapContinuePanel", &ScreenLayer_ClaimRewardButton::_tapContinuePanel)
        .Method("Claim_OnClick", &ScreenLayer_ClaimRewardButton::Claim_OnClick)
        .Method("TapToContinue_OnClick", &ScreenLayer_ClaimRewardButton::TapToContinue_OnClick);
}

void ScreenLayer_ClaimRewardButton::OnCreate() {
    ScreenSafeScreenBase::OnCreate();
    _instance = this;
    // Replaces whatever position the panel had before.
    _claimPanel->SetAnchoredPosition(BAR_POSITION);
}

void ScreenLayer_ClaimRewardButton::Show(bool show) {
    _claimPanel->Owner().SetActive(show);
    // With the claim part active, the continue part stays hidden; with it inactive, the continue
    // part appears. Hiding the bar hides the continue part too, but leaves the claim part's flag
    // as it was.
    _tapContinuePanel->SetActive(show && !_claimRewardPanel->IsActiveSelf());
    if (show && _animation) {
        _animation->Play();
    }
}

void ScreenLayer_ClaimRewardButton::Claim_OnClick() {
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_CLAIM_BUTTON_PRESS);
    if (const Ref<Screen_OpenCase> briefcase = Screen_OpenCase::_pInstance()) {
        // The source and the rewards are handed over before the state changes, so they are in
        // place when the briefcase state begins. The state changes even if that screen has no
        // instance.
        briefcase->_pBriefcaseSource(Screen_OpenCase::EBriefcaseSource::KYREL_UPGRADE);
        briefcase->_pRewardSet(MetaKyrelManager::_pKyrelBriefcaseRewardSet());
    }
    GameStateController::SetGameState(GameStateController::eGameState::OPEN_CASE);
    EndFlow();
}

void ScreenLayer_ClaimRewardButton::TapToContinue_OnClick() {
    EndFlow();
    GameStateController::SetGameState(GameStateController::eGameState::HQ);
}
