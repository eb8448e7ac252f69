/*
 * Switches between the objective's bar and the announcement of a completed mission. SetState
 * starts each state with a fresh timer, and OnFrame turns that timer into a position on the two
 * curves of the announcement. The bar runs its own animation once it has been given a state.
 */
#include "inrun_ui/hud/HUDMissionStatus.h"

#include "engine/canvas/CanvasGroup.h"
#include "inrun_ui/hud/HUDProgressBar.h"

ENGINE_DESCRIBE(HUDMissionStatus, type) {
    type.Field("_progressBar", &HUDMissionStatus::_progressBar)
        .Field("_missionComplete", &HUDMissionStatus::_missionComplete)
        .Field("_missionCompleteCanvasGroup", &HUDMissionStatus::_missionCompleteCanvasGroup)
        .Field("_acCompleteAlpha", &HUDMissionStatus::_acCompleteAlpha)
        .Field("_acCompleteScale", &HUDMissionStatus::_acCompleteScale);
}

void HUDMissionStatus::OnCreate() {
    _instance = this;
}

void HUDMissionStatus::SetState(eState state) {
    _state = state;
    _stateTimer = 0;
    switch (state) {
    case eState::OFF:
        _progressBar->SetState(HUDProgressBar::eState::OFF);
        break;
    case eState::IN_PROGRESS:
        _progressBar->SetState(HUDProgressBar::eState::TRACK_PROGRESS);
        break;
    case eState::MISSION_COMPLETE:
        // The bar keeps its state here. The curves are applied at 0 before the object is switched
        // on below, so it doesn't appear with values left from an earlier showing.
        SetCompleteProgress(0);
        break;
    }
    _missionComplete->SetActive(state == eState::MISSION_COMPLETE);
}

void HUDMissionStatus::OnFrame() {
    _stateTimer += Time::UnscaledDelta();
    if (_state == eState::MISSION_COMPLETE) {
        // After 1 of the 4 seconds this is 0.25. Past the end it stays at 1 until another
        // SetState.
        SetCompleteProgress(Math::Clamp01(_stateTimer / STATE_TIME_MISSION_COMPLETE));
    }
}

void HUDMissionStatus::SetCompleteProgress(float progress) {
    _missionCompleteCanvasGroup->SetAlpha(_acCompleteAlpha.Evaluate(progress));
    _missionComplete->GetTransform().SetLocalScale(Vector3(_acCompleteScale.Evaluate(progress)));
}
