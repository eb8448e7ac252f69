/*
 * Runs the badge as a chain of timed states: Reset starts it, and OnFrame takes it through a
 * hidden wait, a flash that brings in the text, a pulse for each change of the number, and a
 * fade-out. The number is not stored but worked out as the player's experience less what the
 * screen displays, so it falls as the screen's value rises. ShowRemaining notes the displayed
 * value it used, and the counting and pausing states compare against that note to tell whether the
 * road has moved.
 */
#include "frontend/trophy_road/TrophyRoadScoreCountdown.h"

#include "frontend/trophy_road/Screen_TrophyRoad.h"
#include "run/score/ScoreManager.h"

namespace {

constexpr float START_DURATION = 0.5f;
constexpr float FLASH_DURATION = 0.5f;
constexpr float COUNT_DURATION = 0.1f;
constexpr float FADE_DURATION = 0.5f;

float DisplayedXp() {
    return Screen_TrophyRoad::_pInstance()->_pXPScore();
}

float XpToAdd() {
    return static_cast<float>(ScoreManager::_pPlayerXp()) - DisplayedXp();
}

} // namespace

ENGINE_DESCRIBE(TrophyRoadScoreCountdown, type) {
    type.Field("_flashAlpha", &TrophyRoadScoreCountdown::_flashAlpha)
        .Field("_outerFlashScale", &TrophyRoadScoreCountdown::_outerFlashScale)
        .Field("_innerFlashScale", &TrophyRoadScoreCountdown::_innerFlashScale)
        .Field("_scorePulseScale", &TrophyRoadScoreCountdown::_scorePulseScale)
        .Field("_scoreText", &TrophyRoadScoreCountdown::_scoreText)
        .Field("_scoreValue", &TrophyRoadScoreCountdown::_scoreValue)
        .Field("_innerFlashLine", &TrophyRoadScoreCountdown::_innerFlashLine)
        .Field("_outerFlashFill", &TrophyRoadScoreCountdown::_outerFlashFill)
        .Field("_outerFlashLine", &TrophyRoadScoreCountdown::_outerFlashLine);
}

int TrophyRoadScoreCountdown::_pScoreRemaining() {
    // Truncates towards zero, so 12.7 still to add reads 12, and 0.7 reads 0, which is what ends
    // the count.
    return Math::TruncateToInt(XpToAdd());
}

void TrophyRoadScoreCountdown::Reset() {
    // A difference of less than one point either way would read 0, so the badge is put away
    // without a run.
    if (std::abs(XpToAdd()) < 1) {
        SetState(eState::FINISHED);
        return;
    }
    SetState(eState::STARTING);
    ShowRemaining();
    _scoreValue->GetTransform().SetLocalScale(Vector3(1));
    SetTextAlpha(0);
    SetFlash(0, 0);
}

void TrophyRoadScoreCountdown::SetState(eState state) {
    _state = state;
    _stateTimer = 0;
    // Each state but FINISHED keeps the object active, so this one call both brings the badge back
    // and hides it.
    Owner().SetActive(state != eState::FINISHED);
}

void TrophyRoadScoreCountdown::OnFrame() {
    _stateTimer += Time::UnscaledDelta();
    if (_state == eState::STARTING && _stateTimer >= START_DURATION) {
        SetState(eState::FLASHING);
    } else if (_state == eState::FLASHING) {
        UpdateFlash();
    } else if (_state == eState::COUNTING) {
        UpdateCount();
    } else if (_state == eState::PAUSING && DisplayedXp() != _lastXPScore) {
        SetState(eState::COUNTING);
    } else if (_state == eState::FADE_OUT) {
        UpdateFade();
    }
}

void TrophyRoadScoreCountdown::UpdateFlash() {
    const float progress = Math::Clamp01(_stateTimer / FLASH_DURATION);
    const float alpha = _flashAlpha.Evaluate(progress);
    SetTextAlpha(1 - alpha);
    SetFlash(alpha, progress);
    // The exact comparison holds because Clamp01 gives exactly 1 once the timer has reached the
    // duration.
    if (progress == 1) {
        SetState(eState::COUNTING);
        ShowRemaining();
    }
}

void TrophyRoadScoreCountdown::UpdateCount() {
    const float progress = Math::Clamp01(_stateTimer / COUNT_DURATION);
    _scoreValue->GetTransform().SetLocalScale(Vector3(_scorePulseScale.Evaluate(progress)));
    if (progress < 1) {
        return;
    }
    if (_pScoreRemaining() < 1) {
        SetState(eState::FADE_OUT);
    } else {
        // Compared before ShowRemaining below overwrites _lastXPScore; afterwards the two would
        // match and each pulse would end in a pause. If the display went from 40 to 43 during the
        // pulse, another pulse follows.
        SetState(DisplayedXp() == _lastXPScore ? eState::PAUSING : eState::COUNTING);
    }
    ShowRemaining();
}

void TrophyRoadScoreCountdown::UpdateFade() {
    const float progress = Math::Clamp01(_stateTimer / FADE_DURATION);
    SetTextAlpha(1 - progress);
    if (progress == 1) {
        SetState(eState::FINISHED);
    }
}

void TrophyRoadScoreCountdown::ShowRemaining() {
    _scoreValue->SetText(std::to_string(_pScoreRemaining()));
    _lastXPScore = DisplayedXp();
}

void TrophyRoadScoreCountdown::SetTextAlpha(float alpha) {
    _scoreText->SetAlpha(alpha);
    _scoreValue->SetAlpha(alpha);
}

void TrophyRoadScoreCountdown::SetFlash(float alpha, float progress) {
    for (const Ref<Image>& image : {_innerFlashLine, _outerFlashFill, _outerFlashLine}) {
        // The inner line grows by its own curve, while both outer images share one.
        const Curve& scale = image == _innerFlashLine ? _innerFlashScale : _outerFlashScale;
        image->SetAlpha(alpha);
        image->GetTransform().SetLocalScale(Vector3(scale.Evaluate(progress)));
    }
}
