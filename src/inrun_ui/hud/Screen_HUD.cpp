/*
 * Switches the in-run display between its states and keeps the score, distance and tutorial text
 * up to date. SetState turns the panels on or off for the new state, and OnFrame then hands
 * control to UpdateMain or UpdateFTUE; the other states have no frame work of their own here. The
 * pause button and the back key do not call SetState: they ask GameStateController for a new game
 * state. Leaving the run passes through a confirmation, then an interstitial, and only then
 * GotoHQ.
 */
#include "inrun_ui/hud/Screen_HUD.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/storage/Store.h"
#include "frontend/headquarters/MissionPanel.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "frontend/layers/ScreenLayer_MessagePopUp.h"
#include "inrun_ui/Interstitial.h"
#include "inrun_ui/hud/HUDBoostIcon.h"
#include "inrun_ui/hud/HUDCountDown.h"
#include "inrun_ui/hud/HUDFTUEButton.h"
#include "inrun_ui/hud/HUDFTUETick.h"
#include "inrun_ui/hud/HUDMissionStatus.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/GameController.h"
#include "run/heroine/Player.h"
#include "run/score/ScoreManager.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "shell/state/GameStateController.h"
#include "ui/text/Localise.h"
#include "ui/widgets/effects/SlideInUI.h"

namespace {

using eGameState = GameStateController::eGameState;

constexpr float FADE_IN_TIME = 0.5f;
constexpr float JUMP_HINT_DELAY = 6;
constexpr float SHOOT_HINT_DELAY = 8;

// True on one frame in fifteen (counts 0, 15, 30 and so on), so the label strings are not rebuilt
// on every frame.
bool IsTextFrame() {
    return Time::FrameCount() % Screen_HUD::TEXT_UPDATE_X_FRAMES == 0;
}

void SetMissionStatus(HUDMissionStatus::eState state) {
    if (const Ref<HUDMissionStatus> status = HUDMissionStatus::_pInstance()) {
        status->SetState(state);
    }
}

// Shows the group only if it has exactly `total` ticks, which also keeps the index below within
// the list. With two ticks and one completed, tick 0 is marked complete and tick 1 is not.
void ShowTicks(SceneObject& group, const std::vector<Ref<HUDFTUETick>>& ticks, int total, int completed) {
    group.SetActive(total == std::ssize(ticks));
    if (!group.IsActiveSelf()) {
        return;
    }
    for (int i = 0; i < total; ++i) {
        ticks[i]->SetComplete(i < completed);
    }
}

void SetTicksAlpha(const std::vector<Ref<HUDFTUETick>>& ticks, float alpha) {
    for (const Ref<HUDFTUETick>& tick : ticks) {
        tick->SetAlpha(alpha);
    }
}

void Restart(ClipPlayer& animation) {
    animation.Rewind();
    animation.Play();
    animation.Sample();
}

} // namespace

ENGINE_DESCRIBE(Screen_HUD, type) {
    type.Field("_pausePanel", &Screen_HUD::_pausePanel)
        .Field("_pauseButton", &Screen_HUD::_pauseButton)
        .Field("_pauseBG", &Screen_HUD::_pauseBG)
        .Field("_missionPanelScript", &Screen_HUD::_missionPanelScript)
        .Field("_countdownPanel", &Screen_HUD::_countdownPanel)
        .Field("_scorePanel", &Screen_HUD::_scorePanel)
        .Field("_scoreText", &Screen_HUD::_scoreText)
        .Field("_distanceText", &Screen_HUD::_distanceText)
        .Field("_actionAnimating", &Screen_HUD::_actionAnimating)
        .Field("_IntroJumpButton", &Screen_HUD::_IntroJumpButton)
        .Field("_IntroShootButton", &Screen_HUD::_IntroShootButton)
        .Field("_coinStreakSlideUI", &Screen_HUD::_coinStreakSlideUI)
        .Field("_coinStreakText", &Screen_HUD::_coinStreakText)
        .Field("_agentBonusSlideUI", &Screen_HUD::_agentBonusSlideUI)
        .Field("_agentBonusText", &Screen_HUD::_agentBonusText)
        .Field("_missionPanelTitleText", &Screen_HUD::_missionPanelTitleText)
        .Field("_missionPanelDescText", &Screen_HUD::_missionPanelDescText)
        .Field("_missionAnimation", &Screen_HUD::_missionAnimation)
        .Field("_missionCompletePanelTitleText", &Screen_HUD::_missionCompletePanelTitleText)
        .Field("_missionCompletePanelDescText", &Screen_HUD::_missionCompletePanelDescText)
        .Field("_missionCompleteAnimation", &Screen_HUD::_missionCompleteAnimation)
        .Field("_shardPanelTitleText", &Screen_HUD::_shardPanelTitleText)
        .Field("_shardPanelDescText", &Screen_HUD::_shardPanelDescText)
        .Field("_shardAnimation", &Screen_HUD::_shardAnimation)
        .Field("_shardImage", &Screen_HUD::_shardImage)
        .Field("_shardSpriteKolvra", &Screen_HUD::_shardSpriteKolvra)
        .Field("_shardSpriteYurdal", &Screen_HUD::_shardSpriteYurdal)
        .Field("_shardSpriteHesmer", &Screen_HUD::_shardSpriteHesmer)
        .Field("_boostHelicopter", &Screen_HUD::_boostHelicopter)
        .Field("_boostShield", &Screen_HUD::_boostShield)
        .Field("_boostDoubleScore", &Screen_HUD::_boostDoubleScore)
        .Field("_boostMagnet", &Screen_HUD::_boostMagnet)
        .Field("_boostDrone", &Screen_HUD::_boostDrone)
        .Field("_FTUEPanel", &Screen_HUD::_FTUEPanel)
        .Field("_FTUEButtons", &Screen_HUD::_FTUEButtons)
        .Field("_ticksTwoGroup", &Screen_HUD::_ticksTwoGroup)
        .Field("_ticksTwo", &Screen_HUD::_ticksTwo)
        .Field("_ticksThreeGroup", &Screen_HUD::_ticksThreeGroup)
        .Field("_ticksThree", &Screen_HUD::_ticksThree)
        .Field("_FTUEText", &Screen_HUD::_FTUEText)
        .Field("_FTUETextBackground", &Screen_HUD::_FTUETextBackground)
        .Field("_FTUEJump", &Screen_HUD::_FTUEJump)
        .Field("_FTUEShoot", &Screen_HUD::_FTUEShoot)
        .Field("_FTUEObjectiveAnimation", &Screen_HUD::_FTUEObjectiveAnimation)
        .Method("Pause_OnClick", &Screen_HUD::Pause_OnClick)
        .Method("ReturnToHQ_OnClick", &Screen_HUD::ReturnToHQ_OnClick);
}

void Screen_HUD::OnCreate() {
    ScreenSafeScreenBase::OnCreate();
    _instance = this;
    _countdownPanel->Initialise();
}

void Screen_HUD::OnNewScreensRegistered() {
    ScreenSafeScreenBase::OnNewScreensRegistered();
    AddLayer(ScreenLayer_Fade::_pInstance());
}

// Puts the screen into a known starting look: pop-ups hidden, the list of finished missions
// emptied, and the score panel off until a state turns it on.
void Screen_HUD::OnShowScreen() {
    ScreenSafeScreenBase::OnShowScreen();
    PreparePopups();
    _completeMissionsForHUD.clear();
    _scorePanel->SetActive(false);

    const Ref<ScreenLayer_Fade> fade = ScreenLayer_Fade::_pInstance();
    // The layer is made opaque first, so the fade starts from full cover. The flag is not cleared
    // here, so later shows fade too until the setter turns it off.
    if (_shouldFadeIn && fade) {
        fade->SetAlpha(1);
        fade->FadeIn(FADE_IN_TIME);
    }
}

void Screen_HUD::SetState(eState state) {
    // Written before the equality check, so a repeated call leaves the previous and current states
    // equal. After a change from FTUE to MAIN it holds FTUE, which UpdateMain reads to hold back
    // the control hints.
    _previousState = _state;
    if (state == _state) {
        return;
    }
    _state = state;

    // This also turns the panel on for FTUE, but UpdateFTUE switches it off again on its next
    // frame.
    _scorePanel->SetActive(state != eState::PAUSE && state != eState::COUNTDOWN);
    _FTUEPanel->SetActive(state == eState::FTUE);
    _FTUEButtons->SetActive(state == eState::FTUE);
    _pausePanel->SetActive(state == eState::PAUSE);
    _pauseBG->SetActive(state == eState::PAUSE);
    // The button stays up during PAUSE because the same click handler resumes the run from there.
    _pauseButton->SetActive(state != eState::NONE && state != eState::COUNTDOWN);
    _IntroJumpButton->Reset();
    _IntroShootButton->Reset();

    // COUNTDOWN returns early so that it does not reach the Deactivate call below, which would
    // undo the activation. The mission status comes back here after a pause, but only once the
    // tutorial is complete.
    if (state == eState::COUNTDOWN) {
        _countdownPanel->Activate();
        if (ActionPhaseFTUEController::_pIsGameFTUEComplete()) {
            SetMissionStatus(HUDMissionStatus::eState::IN_PROGRESS);
        }
        return;
    }
    _countdownPanel->Deactivate();
    if (state == eState::PAUSE) {
        // The panel was made active above and is refilled on each entry to PAUSE, so it shows the
        // missions as they stand now. The status widget is turned off meanwhile and returns with
        // the countdown.
        _missionPanelScript->SetUpMissions();
        _missionPanelScript->UpdateKyrelInfo();
        SetMissionStatus(HUDMissionStatus::eState::OFF);
    }
}

void Screen_HUD::EnableActionAnimating(bool isEnabled) {
    _actionAnimating->SetActive(isEnabled);
}

// Entries gather in the order they arrive, duplicates included, until the next OnShowScreen
// empties the list.
void Screen_HUD::AddMissionComplete(Ref<MetaMission> mission) {
    _completeMissionsForHUD.push_back(mission);
}

void Screen_HUD::OnFrame() {
    ScreenSafeScreenBase::OnFrame();
    if (_state == eState::MAIN) {
        UpdateMain();
    } else if (_state == eState::FTUE) {
        UpdateFTUE();
    }
}

void Screen_HUD::UpdateMain() {
    _scorePanel->SetActive(true);
    if (IsTextFrame()) {
        ShowScore();
        // The distance is rounded to a whole number before the localised suffix is added, so 12.4
        // is written as 12.
        const int distance = Math::RoundToInt(ScoreManager::_pCurrentRun()._pDistance());
        _distanceText->SetText(std::to_string(distance) + ::Localise("HUD_M"));
    }
    // Hints are held back when MAIN directly follows FTUE, where the player has just been taught
    // the controls.
    if (_previousState != eState::FTUE && _showInstructionButtons) {
        OfferIntroHints();
    }
}

void Screen_HUD::ShowScore() {
    _scoreText->SetText(std::to_string(Math::RoundToInt(ScoreManager::_pCurrentRun()._pBaseScore())));
}

// The count is kept in Store, so the limit holds across runs. With a limit of 1, a stored 0 lets
// the hints start and writes 1; a stored 1 stops them from then on.
void Screen_HUD::OfferIntroHints() {
    const int reminders = Store::GetInt(PLAYERPREFS_BUTTON_HELPER);
    if (reminders >= MAX_BUTTON_HELPER_REMINDERS) {
        return;
    }
    // UpdateMain calls this on each frame while the flag is set, so it must be cleared here or the
    // cycles would be started again on the next frame.
    _showInstructionButtons = false;
    _IntroJumpButton->DoAutoCycle(JUMP_HINT_DELAY);
    _IntroShootButton->DoAutoCycle(SHOOT_HINT_DELAY);
    Store::SetInt(PLAYERPREFS_BUTTON_HELPER, reminders + 1);
}

void Screen_HUD::UpdateFTUE() {
    _scorePanel->SetActive(false);
    // The score label is still written while its panel is hidden, so it holds a recent value when
    // MAIN shows the panel again.
    if (IsTextFrame()) {
        ShowScore();
    }

    // The clamp turns the remaining seconds straight into opacity. A timer of 3 stays fully opaque
    // for two seconds, stands at 0.5 with half a second left, and remains at 0 once the timer goes
    // negative. It runs only in FTUE, so a pause holds the text where it was.
    _FTUETextTimer -= Time::Delta();
    const float alpha = Math::Clamp01(_FTUETextTimer);
    _FTUEText->SetAlpha(alpha);
    _FTUETextBackground->SetColor(Colors::WHITE.WithAlpha(alpha));
    SetTicksAlpha(_ticksTwo, alpha);
    SetTicksAlpha(_ticksThree, alpha);
}

// Only stores the text and the time; UpdateFTUE applies the opacity on its next frame. The owner
// is activated before the clip plays because ResetFTUEAnimation may have left it inactive.
void Screen_HUD::SetFTUEText(const std::string& text, float timer) {
    _FTUEText->SetText(text);
    _FTUETextTimer = timer;
    _FTUEObjectiveAnimation->Owner().SetActive(true);
    _FTUEObjectiveAnimation->Play();
}

void Screen_HUD::ResetFTUEAnimation() {
    _FTUEObjectiveAnimation->Owner().SetActive(false);
}

// Both groups get the same total, and each compares it with its own list. That way a change from
// two steps to three hides one group and shows the other.
void Screen_HUD::SetFTUETickState(int totalTickCount, int completed) {
    ShowTicks(*_ticksTwoGroup, _ticksTwo, totalTickCount, completed);
    ShowTicks(*_ticksThreeGroup, _ticksThree, totalTickCount, completed);
}

// Resuming goes to COUNTDOWN rather than straight back to play, and the objective clip is started
// again from its beginning. CanPause is asked only when pausing, so it can't block a resume.
// Clicks in NONE or COUNTDOWN do nothing.
void Screen_HUD::Pause_OnClick() {
    if (_state == eState::PAUSE) {
        GameStateController::SetGameState(eGameState::COUNTDOWN);
        Restart(*_FTUEObjectiveAnimation);
    } else if ((_state == eState::MAIN || _state == eState::FTUE) && CanPause()) {
        GameStateController::SetGameState(eGameState::PLAYING_PAUSED);
    }
}

bool Screen_HUD::CanPause() const {
    // While either tutorial button is up, the run can't be paused with the on-screen button.
    if (_FTUEJump->Owner().IsActiveSelf() || _FTUEShoot->Owner().IsActiveSelf()) {
        return false;
    }
    const Ref<GameController> run = GameController::_pInstance();
    const Ref<Player> heroine = Player::_pInstance();
    // A missing run or heroine counts as a refusal, and the null checks come before each use.
    return run && !run->_pIsExtracting() && heroine && heroine->_pIsAlive();
}

void Screen_HUD::OnDeviceBackButtonPressed(bool& isHandled) {
    ScreenSafeScreenBase::OnDeviceBackButtonPressed(isHandled);
    // The base class has first claim on the key. In NONE the key is left unhandled, so that
    // something else may answer it.
    if (isHandled || _state == eState::NONE) {
        return;
    }
    isHandled = true;
    GameStateController::SetGameState(_state == eState::PAUSE ? eGameState::COUNTDOWN : eGameState::PLAYING_PAUSED);
}

void Screen_HUD::ReturnToHQ_OnClick() {
    // Only one of the two callbacks is filled in: OnQuitRun goes on to leave the run, while the
    // other answer has no action attached.
    ScreenLayer_MessagePopUp::_pInstance()->SetTwoButtonMode("POPUP_RETURN_HQ_HEADER", "POPUP_RETURN_HQ_BODY",
                                                             {this, &Screen_HUD::OnQuitRun}, {});
}

void Screen_HUD::OnQuitRun() {
    // Analytics are optional; without them the player can still quit.
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnRunMissionAbandoned(ProjectAnalyticsFacade::ERunMissionAbandonedType::MAIN_SCREEN);
    }
    // GotoHQ is handed over as a callback, so the run's values are kept until the interstitial
    // calls it.
    Interstitial::Show("backToMainMenu", {this, &Screen_HUD::GotoHQ});
}

// The score and the one-run mission values are reset before the state changes, so whatever the
// change to HQ sets off no longer meets the abandoned run's values.
void Screen_HUD::GotoHQ() {
    ScoreManager::_pCurrentRun().Reset();
    MetaMissionManager::ResetOneRunMissionValues();
    GameStateController::SetGameState(eGameState::HQ);
}
