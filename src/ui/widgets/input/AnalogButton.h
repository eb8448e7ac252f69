#pragma once

#include "engine/Engine.h"
#include "engine/math/Curve.h"

namespace BraskoEngine {

/// How an analog button's value rises and falls. The times are seconds for the whole way; 0 jumps.
class AnalogButtonParams {
    ENGINE_STRUCT(AnalogButtonParams)

public:
    float _pDownTime() const { return _downTime; }
    void _pDownTime(float seconds) { _downTime = seconds; }
    float _pUpTime() const { return _upTime; }
    void _pUpTime(float seconds) { _upTime = seconds; }
    const Curve& _pDownCurve() const { return _downCurve; }
    const Curve& _pUpCurve() const { return _upCurve; }
    void CopyFrom(const AnalogButtonParams& source) { *this = source; }

private:
    float _downTime = 0;
    Curve _downCurve;
    float _upTime = 0;
    Curve _upCurve;
};

/// Turns a held or released state into a smooth value.
class AnalogButtonCore {
public:
    float _pValue() const;
    void SetParams(const AnalogButtonParams& params) { _params.CopyFrom(params); }
    void SetFullyUp();
    void Update(bool isDown, float seconds);

private:
    AnalogButtonParams _params;
    bool _buttonDown = false;
    /// From 0, fully up, to 1.
    float _currTime = 0;
};

/// An on-screen button whose value rises while it is held. A `PointerTrigger` calls its two handlers.
class AnalogButton : public Component {
    ENGINE_TYPE(AnalogButton, Component)

public:
    float _pValue() const { return _core._pValue(); }
    void OnPressed();
    void OnReleased();

private:
    void OnFirstFrame() override { _core.SetParams(_params); }
    void OnFrame() override;

    AnalogButtonParams _params;
    /// Holding that one drops this one at once.
    Ref<AnalogButton> _oppositeButton;
    bool _isToggle = false;

    bool _buttonDown = false;
    AnalogButtonCore _core;
};

} // namespace BraskoEngine
