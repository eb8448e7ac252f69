/*
 * Shows how much experience the road has yet to display, and hides its own object when that is
 * done. OnCreate publishes the component through _pInstance, a caller begins a run with Reset, and
 * OnFrame carries it on to FINISHED.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

/// The badge that counts down the experience still to be added while the road ticks up.
class TrophyRoadScoreCountdown : public Component {
    ENGINE_TYPE(TrophyRoadScoreCountdown, Component)

public:
    enum class eState { STARTING, FLASHING, COUNTING, PAUSING, FADE_OUT, FINISHED };

    // Set by OnCreate, so it has nothing to give before then.
    static Ref<TrophyRoadScoreCountdown> _pInstance() { return _instance; }

    void Reset();

private:
    void OnCreate() override { _instance = this; }
    void OnFrame() override;

    static int _pScoreRemaining();
    void SetState(eState state);
    void UpdateFlash();
    void UpdateCount();
    void UpdateFade();
    void ShowRemaining();
    void SetTextAlpha(float alpha);
    void SetFlash(float alpha, float progress);

    static inline Ref<TrophyRoadScoreCountdown> _instance;

    Curve _flashAlpha;
    Curve _outerFlashScale;
    Curve _innerFlashScale;
    Curve _scorePulseScale;
    Ref<Label> _scoreText;
    Ref<Label> _scoreValue;
    Ref<Image> _innerFlashLine;
    Ref<Image> _outerFlashFill;
    Ref<Image> _outerFlashLine;

    eState _state = eState::FINISHED;
    float _stateTimer = 0;
    // Displayed experience at the last ShowRemaining; a match with the current value means no
    // progress since.
    float _lastXPScore = 0;
};
