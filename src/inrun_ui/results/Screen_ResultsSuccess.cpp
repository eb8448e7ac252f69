/*
 * Adds an award sequence to the shared count-up. The stats give way to the mission panel while a
 * reward icon flies in, the icon goes on to its slot among the panel's rank images, and a flash
 * there ends with the next button being enabled. UpdateFlow runs these steps itself and leaves the
 * earlier ones to the base class, and curves turn each step's progress into positions, scales and
 * alphas. GoToNext claims the mission and picks the next game state.
 */
#include "inrun_ui/results/Screen_ResultsSuccess.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "foundation/GlobalDefines.h"
#include "frontend/headquarters/MissionPanel.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "inrun_ui/Interstitial.h"
#include "inrun_ui/hud/HUDProgressBar.h"
#include "meta/missions/MetaMissionManager.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "shell/sound/SoundFacade.h"
#include "shell/state/GameStateController.h"

namespace {

/// The mission panel's place on a display whose safe area is off centre.
constexpr Vector2 INSET_PANEL_POSITION{590.8984f, -98.2f};

} // namespace

ENGINE_DESCRIBE(Screen_ResultsSuccess, type) {
    type.Field("_statsPanel", &Screen_ResultsSuccess::_statsPanel)
        .Field("_statsPanelCanvasGroup", &Screen_ResultsSuccess::_statsPanelCanvasGroup)
        .Field("_tapToSkipButton", &Screen_ResultsSuccess::_tapToSkipButton)
        .Field("_missionPanelTransform", &Screen_ResultsSuccess::_missionPanelTransform)
        .Field("_kyrelMissionPanel", &Screen_ResultsSuccess::_kyrelMissionPanel)
        .Field("_progressBarCanvasGroup", &Screen_ResultsSuccess::_progressBarCanvasGroup)
        .Field("_nextButton", &Screen_ResultsSuccess::_nextButton)
        .Field("_rewardIcon", &Screen_ResultsSuccess::_rewardIcon)
        .Field("_rewardIconPosition1", &Screen_ResultsSuccess::_rewardIconPosition1)
        .Field("_rewardIconPosition2", &Screen_ResultsSuccess::_rewardIconPosition2)
        .Field("_flashIcon", &Screen_ResultsSuccess::_flashIcon)
        .Field("_acStatsPanelFadeIn", &Screen_ResultsSuccess::_acStatsPanelFadeIn)
        .Field("_acProgressBarFadeOut", &Screen_ResultsSuccess::_acProgressBarFadeOut)
        .Field("_acStatsPanelFadeOut", &Screen_ResultsSuccess::_acStatsPanelFadeOut)
        .Field("_acMissionPanelSlideIn", &Screen_ResultsSuccess::_acMissionPanelSlideIn)
        .Field("_acRewardIconMove", &Screen_ResultsSuccess::_acRewardIconMove)
        .Field("_acRewardIconScale", &Screen_ResultsSuccess::_acRewardIconScale)
        .Field("_acRewardIconRotate", &Screen_ResultsSuccess::_acRewardIconRotate)
        .Field("_acRewardIconAlpha", &Screen_ResultsSuccess::_acRewardIconAlpha)
        .Field("_acRewardIconMove2", &Screen_ResultsSuccess::_acRewardIconMove2)
        .Field("_acRewardIconScale2", &Screen_ResultsSuccess::_acRewardIconScale2)
        .Field("_acRewardIconRotate2", &Screen_ResultsSuccess::_acRewardIconRotate2)
        .Field("_acRewardIconAlpha2", &Screen_ResultsSuccess::_acRewardIconAlpha2)
        .Field("_acFlashScale", &Screen_ResultsSuccess::_acFlashScale)
        .Field("_acFlashAlpha", &Screen_ResultsSuccess::_acFlashAlpha)
        .Field("_debugResetScreen", &Screen_ResultsSuccess::_debugResetScreen)
        .Method("TrophyRoad_OnClick", &Screen_ResultsSuccess::TrophyRoad_OnClick)
        .Method("SkipScoreCount_OnClick", &Screen_ResultsSuccess::SkipScoreCount_OnClick);
}

void Screen_ResultsSuccess::OnCreate() {
    ResultsScreenBase::OnCreate();
    _instance = this;
    // Has to be read before the first slide moves the panel, since this is the point at which
    // every slide ends. Read after a showing has begun, it would be the offset place.
    _missionPanelCenterPos = _missionPanelTransform->AnchoredPosition();
}

void Screen_ResultsSuccess::OnShowScreen() {
    // Comes first, as it fills in the figures and sets the flow to IN. The lines below then set
    // the look from which that step starts.
    ResultsScreenBase::OnShowScreen();
    if (const Ref<ScreenLayer_Currency> currency = ScreenLayer_Currency::_pInstance()) {
        currency->SetPanelPosition(ScreenLayer_Currency::eCurrencyPosition::RESULTS_SUCCESS);
    }
    PrepareMissionPanel();

    _showButtons = true;
    _hasGoneOn = false;
    _statsPanel->SetActive(true);
    // Invisible at first, because the IN step fades the stats in.
    _statsPanelCanvasGroup->SetAlpha(0);
    _tapToSkipButton->SetActive(true);
    _rewardIcon->SetEnabled(false);
    _flashIcon->SetEnabled(false);
    // Stays off until the flash has ended, in PulseFlash.
    _nextButton->SetInteractable(false);
    _progressBarCanvasGroup->SetAlpha(1);
    _progressBar->SetState(HUDProgressBar::eState::COMPLETE);
}

void Screen_ResultsSuccess::PrepareMissionPanel() {
    if (_screenSafeRect && _screenSafeRect->AnchoredPosition() != Vector2(0)) {
        RectTransform::Of(*_kyrelMissionPanel).SetAnchoredPosition(INSET_PANEL_POSITION);
    }
    _kyrelMissionPanel->OnShow();
    _kyrelMissionPanel->UpdateKyrelInfo();
    _kyrelMissionPanel->ShowMissionComplete();
    // The panel is filled in now but hidden until the panels are swapped, and it waits at the left
    // end of its slide.
    _kyrelMissionPanel->Owner().SetActive(false);
    SlideMissionPanel(0);
}

void Screen_ResultsSuccess::OnFrame() {
    // Reading the flag also lowers it, so setting it once replays the screen once.
    if (std::exchange(_debugResetScreen, false)) {
        OnShowScreen();
    }
    ResultsScreenBase::OnFrame();
}

void Screen_ResultsSuccess::UpdateFlow() {
    // The added steps animate, so they run on every frame and test the timer themselves. The base
    // class's flow returns early while time is left and would not draw them.
    switch (_flowMode) {
    case eResultsFlowMode::SWAP_PANELS:
        // Drawn before the timer is tested, so the frame on which the step ends still gets its
        // picture.
        SwapPanels(StepProgress(FLOW_TIME_SWAP_PANELS));
        if (HasElapsed()) {
            SetFlowMode(eResultsFlowMode::AWARD_PIPPIN, FLOW_TIME_AWARD_PIPPIN);
        }
        break;
    case eResultsFlowMode::AWARD_PIPPIN:
        AwardPip(StepProgress(FLOW_TIME_AWARD_PIPPIN));
        break;
    case eResultsFlowMode::PULSE_TEXT:
        PulseFlash(StepProgress(FLOW_TIME_PULSE_TEXT));
        break;
    case eResultsFlowMode::IN:
        _statsPanelCanvasGroup->SetAlpha(_acStatsPanelFadeIn.Evaluate(StepProgress(FLOW_TIME_IN)));
        // The fade is only an addition to this step. The base class still has to run, because it
        // moves the flow on when the time is up.
        [[fallthrough]];
    default:
        ResultsScreenBase::UpdateFlow();
        break;
    }
}

void Screen_ResultsSuccess::SetFlowMode_SwapPanels() {
    Interstitial::Show("postLevel");
    SetFlowMode(eResultsFlowMode::SWAP_PANELS, FLOW_TIME_SWAP_PANELS);
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_RESULTSCREEN_COUNT_2);
    _tapToSkipButton->SetActive(false);
    _kyrelMissionPanel->Owner().SetActive(true);
    _rewardIcon->SetEnabled(true);
    // Sets the opening pose at once, so the panel and the icon that have just been switched on are
    // not seen where they stood before.
    SwapPanels(0);
}

void Screen_ResultsSuccess::SwapPanels(float progress) {
    _statsPanelCanvasGroup->SetAlpha(_acStatsPanelFadeOut.Evaluate(progress));
    _progressBarCanvasGroup->SetAlpha(_acProgressBarFadeOut.Evaluate(progress));
    SlideMissionPanel(_acMissionPanelSlideIn.Evaluate(progress));
    // The icon flies from the first marker to the second, which is also where the flight in
    // AwardPip sets out from.
    PlacePip(Math::Lerp(_rewardIconPosition1->Position(), _rewardIconPosition2->Position(),
                        _acRewardIconMove.Evaluate(progress)),
             _acRewardIconScale.Evaluate(progress), _acRewardIconRotate.Evaluate(progress),
             _acRewardIconAlpha.Evaluate(progress));
}

void Screen_ResultsSuccess::AwardPip(float progress) {
    // The progress serves as a zero-based index, so a progress of 2 picks the third image. The
    // mission is not claimed until GoToNext, so this is the progress from before the claim. It
    // must be less than the number of images.
    const Ref<Image> slot = _kyrelMissionPanel->_pRankImages().at(MetaMissionManager::GetMissionProgressToLevelUp());
    PlacePip(Math::Lerp(_rewardIconPosition2->Position(), slot->GetTransform().Position(),
                        _acRewardIconMove2.Evaluate(progress)),
             _acRewardIconScale2.Evaluate(progress), _acRewardIconRotate2.Evaluate(progress),
             _acRewardIconAlpha2.Evaluate(progress));
    // The icon has been placed for this frame already, so the flash below takes over from its
    // final position.
    if (!HasElapsed()) {
        return;
    }
    // Leaving the step here means that the rank update and the sound happen once.
    SetFlowMode(eResultsFlowMode::PULSE_TEXT, FLOW_TIME_PULSE_TEXT);
    _kyrelMissionPanel->UpdateRankInfo(true);
    _rewardIcon->SetEnabled(false);
    _flashIcon->SetEnabled(true);
    _flashIcon->SetAlpha(0);
    _flashIcon->GetTransform().SetPosition(_rewardIcon->GetTransform().Position());
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_MATCH_3);
}

void Screen_ResultsSuccess::PulseFlash(float progress) {
    _flashIcon->SetAlpha(_acFlashAlpha.Evaluate(progress));
    _flashIcon->GetTransform().SetLocalScale(Vector3(_acFlashScale.Evaluate(progress)));
    // No step follows this one, so these two lines run again on later frames, to the same effect.
    if (HasElapsed()) {
        _nextButton->SetInteractable(true);
        _flashIcon->SetEnabled(false);
    }
}

void Screen_ResultsSuccess::SlideMissionPanel(float share) {
    // A share of 0 puts the panel the full offset to the left of its resting place, 0.5 half that
    // far, and 1 at rest.
    const Vector2 waiting = _missionPanelCenterPos - Vector2(MISSION_PANEL_LEFT_OFFSET, 0);
    _missionPanelTransform->SetAnchoredPosition(Math::Lerp(waiting, _missionPanelCenterPos, share));
}

void Screen_ResultsSuccess::PlacePip(Vector3 position, float scale, float degrees, float alpha) {
    Transform& pip = _rewardIcon->GetTransform();
    pip.SetPosition(position);
    pip.SetLocalScale(Vector3(scale));
    pip.SetLocalEulerAngles({0, 0, degrees});
    _rewardIcon->SetAlpha(alpha);
}

void Screen_ResultsSuccess::OnDeviceBackButtonPressed(bool& isHandled) {
    ResultsScreenBase::OnDeviceBackButtonPressed(isHandled);
    // Goes on only if the base class has not handled the press, and marks it as handled.
    if (!std::exchange(isHandled, true)) {
        GoToNext();
    }
}

void Screen_ResultsSuccess::GoToNext() {
    // Raised by the first call and lowered when the screen is shown, so one showing claims a
    // mission and changes the state no more than once.
    if (std::exchange(_hasGoneOn, true)) {
        return;
    }
    // Taken first, since the claim makes the next mission the active one.
    if (const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission()) {
        mission->OnClaim();
        if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
            analytics->OnMetaMissionCompleted(*mission);
        }
    }
    using enum GameStateController::eGameState;
    // Read after the claim, unlike the slot in AwardPip. A progress of 0 is taken to mean that a
    // rank is due and leads to the upgrade, and any other value, such as 2, leads to the trophy
    // road.
    const bool isRankDue = MetaMissionManager::GetMissionProgressToLevelUp() == 0;
    GameStateController::SetGameState(isRankDue ? KYREL_UPGRADE : TROPHY_ROAD);
}
