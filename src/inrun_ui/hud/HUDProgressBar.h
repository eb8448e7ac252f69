#pragma once

#include "engine/Engine.h"
#include "engine/math/Curve.h"

namespace engine {
class Image;
class Label;
class RectTransform;
class Sprite;
} // namespace engine

/// The bar of the active mission's objective, on the HUD and on the screens that follow a run.
class HUDProgressBar : public Component {
    ENGINE_TYPE(HUDProgressBar, Component)

public:
    enum class eState { OFF, TRACK_PROGRESS, COMPLETE_ANIMATING, COMPLETE, REVIVE_ANIMATE };

    /// From 0 to 1. It is 0 without a mission, and for one that counts nothing.
    static float ActiveMissionProgress();

    void SetState(eState state);
    eState _pState() const { return _state; }

private:
    static constexpr int NOT_SHOWN = -1;

    void OnCreate() override;
    void OnFrame() override;
    void RefreshCounter();
    void ShowReward(Ref<Sprite> sprite);
    void TrackProgress();
    void PopReward();
    void SlideIn();

    Ref<Image> _progressIcon;
    /// Laid out at its full length.
    Ref<RectTransform> _progressBarTrans;
    Ref<Label> _progressText;
    Ref<Image> _rewardIcon;
    Ref<Sprite> _rewardIncomplete;
    Ref<Sprite> _rewardComplete;
    float _rewardAnimationTime = 1;
    Curve _rewardAnimationScaleCurve;
    float _slideInAnimationTime = 1;
    Curve _slideInAnimationCurve;
    Curve _slideInPulseAnimationCurve;

    eState _state = eState::OFF;
    float _stateTimer = 0;
    Ref<RectTransform> _rectTrans;
    float _progressBarTotalLength = 0;
    int _missionProgress = NOT_SHOWN;
    int _missionTarget = NOT_SHOWN;
    Vector2 _startPosition;
    Vector2 _leftPosition;
};
