/*
 * Shows how far the active mission's objective has come, as a bar, a counter and a reward icon.
 * While progress is tracked, each frame reads the mission again, and a completed objective leads
 * through the pop of the reward to COMPLETE. The slide-in used by REVIVE_ANIMATE ends in COMPLETE
 * too. Both animations run on unscaled time from a timer that SetState resets.
 */
#include "inrun_ui/hud/HUDProgressBar.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Display.h"
#include "meta/missions/MetaMissionManager.h"

namespace {

/// In screen widths.
constexpr float SLIDE_IN_DISTANCE = 0.4f;

} // namespace

ENGINE_DESCRIBE(HUDProgressBar, type) {
    type.Field("_progressIcon", &HUDProgressBar::_progressIcon)
        .Field("_progressBarTrans", &HUDProgressBar::_progressBarTrans)
        .Field("_progressText", &HUDProgressBar::_progressText)
        .Field("_rewardIcon", &HUDProgressBar::_rewardIcon)
        .Field("_rewardIncomplete", &HUDProgressBar::_rewardIncomplete)
        .Field("_rewardComplete", &HUDProgressBar::_rewardComplete)
        .Field("_rewardAnimationTime", &HUDProgressBar::_rewardAnimationTime)
        .Field("_rewardAnimationScaleCurve", &HUDProgressBar::_rewardAnimationScaleCurve)
        .Field("_slideInAnimationTime", &HUDProgressBar::_slideInAnimationTime)
        .Field("_slideInAnimationCurve", &HUDProgressBar::_slideInAnimationCurve)
        .Field("_slideInPulseAnimationCurve", &HUDProgressBar::_slideInPulseAnimationCurve);
}

float HUDProgressBar::ActiveMissionProgress() {
    const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission();
    // The check on the target also keeps the division below from dividing by 0. A count of 3 out
    // of 4 gives 0.75, and 5 out of 4 is held at 1.
    if (!mission || mission->_pCountTarget() <= 0) {
        return 0;
    }
    return Math::Clamp01(static_cast<float>(mission->_pCountProgress()) / static_cast<float>(mission->_pCountTarget()));
}

void HUDProgressBar::OnCreate() {
    _rectTrans = &RectTransform::Of(*this);
    // Has to be read before the first RefreshCounter, which resizes this same rectangle.
    _progressBarTotalLength = _progressBarTrans->Width();
    _startPosition = _rectTrans->AnchoredPosition();
    // On a display 1000 wide, the slide starts 400 to the left of the resting position.
    _leftPosition = _startPosition - Vector2(SLIDE_IN_DISTANCE * static_cast<float>(Display::Width()), 0);
}

void HUDProgressBar::SetState(eState state) {
    _state = state;
    _stateTimer = 0;
    Owner().SetActive(state != eState::OFF);
    if (state == eState::OFF) {
        return;
    }

    // Without an active mission the icon keeps its earlier sprite.
    if (const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission()) {
        _progressIcon->SetSprite(mission->_pIcon());
    }
    // TrackProgress has refreshed the counter just before it enters COMPLETE_ANIMATING.
    if (state != eState::COMPLETE_ANIMATING) {
        RefreshCounter();
    }
    // The slide starts off to the left from the very first frame. The reward icon is left alone
    // until SlideIn hands over to COMPLETE.
    if (state == eState::REVIVE_ANIMATE) {
        _rectTrans->SetAnchoredPosition(_leftPosition);
    } else {
        ShowReward(state == eState::TRACK_PROGRESS ? _rewardIncomplete : _rewardComplete);
    }
}

void HUDProgressBar::RefreshCounter() {
    const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission();
    const int progress = mission ? mission->_pCountProgress() : 0;
    const int target = mission ? mission->_pCountTarget() : 0;
    // Skips the layout and text work while nothing has changed. Both fields start at NOT_SHOWN, so
    // the first call gets through even for 0/0.
    if (progress == _missionProgress && target == _missionTarget) {
        return;
    }
    _missionProgress = progress;
    _missionTarget = target;
    _progressBarTrans->SetWidth(_progressBarTotalLength * ActiveMissionProgress());
    _progressText->SetText(fmt::format("{}/{}", progress, target));
}

void HUDProgressBar::ShowReward(Ref<Sprite> sprite) {
    _rewardIcon->SetSprite(sprite);
    // Undoes the scale that PopReward leaves behind.
    _rewardIcon->GetTransform().SetLocalScale(Vector3(1));
}

void HUDProgressBar::OnFrame() {
    _stateTimer += Time::UnscaledDelta();
    if (_state == eState::TRACK_PROGRESS) {
        TrackProgress();
    } else if (_state == eState::COMPLETE_ANIMATING) {
        PopReward();
    } else if (_state == eState::REVIVE_ANIMATE) {
        SlideIn();
    }
}

void HUDProgressBar::TrackProgress() {
    RefreshCounter();
    const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission();
    if (mission && mission->_pIsObjectiveComplete()) {
        SetState(eState::COMPLETE_ANIMATING);
    }
}

// On the last frame the curve is still applied at 1, then COMPLETE calls ShowReward, which puts
// the icon back to scale 1.
void HUDProgressBar::PopReward() {
    const float progress = Math::Clamp01(_stateTimer / _rewardAnimationTime);
    _rewardIcon->GetTransform().SetLocalScale(Vector3(_rewardAnimationScaleCurve.Evaluate(progress)));
    if (_stateTimer >= _rewardAnimationTime) {
        SetState(eState::COMPLETE);
    }
}

void HUDProgressBar::SlideIn() {
    const float progress = Math::Clamp01(_stateTimer / _slideInAnimationTime);
    _rectTrans->SetAnchoredPosition(
        Math::Lerp(_leftPosition, _startPosition, _slideInAnimationCurve.Evaluate(progress)));
    // COMPLETE doesn't touch this rectangle's position or scale, so the bar rests wherever the
    // curves end. They should end at 1 for it to settle in its place at normal size.
    _rectTrans->SetLocalScale(Vector3(_slideInPulseAnimationCurve.Evaluate(progress)));
    if (_stateTimer >= _slideInAnimationTime) {
        SetState(eState::COMPLETE);
    }
}
