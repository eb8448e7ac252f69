/*
 * One state at a time decides what is driven, the bar or the announcement; callers reach the
 * component through its static instance.
 */
#pragma once

#include "engine/Engine.h"
#include "engine/math/Curve.h"

namespace engine {
class CanvasGroup;
}

class HUDProgressBar;

/// Shows the objective's bar during a run, and announces the completed mission.
class HUDMissionStatus : public Component {
    ENGINE_TYPE(HUDMissionStatus, Component)

public:
    enum class eState { OFF, IN_PROGRESS, MISSION_COMPLETE };

    // In seconds of unscaled time; both curves are read from 0 to 1 across it.
    static constexpr float STATE_TIME_MISSION_COMPLETE = 4;

    static Ref<HUDMissionStatus> _pInstance() { return _instance; }

    void SetState(eState state);

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetCompleteProgress(float progress);

    // Empty until OnCreate has run.
    static inline Ref<HUDMissionStatus> _instance;

    Ref<HUDProgressBar> _progressBar;
    Ref<SceneObject> _missionComplete;
    Ref<CanvasGroup> _missionCompleteCanvasGroup;
    Curve _acCompleteAlpha;
    Curve _acCompleteScale;

    eState _state = eState::OFF;
    float _stateTimer = 0;
};
