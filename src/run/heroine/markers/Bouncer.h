#pragma once

#include "engine/Engine.h"

/// A sprung flap that throws the heroine upwards a moment after she touches it, once until it is reset.
class Bouncer : public Component {
    ENGINE_TYPE(Bouncer, Component)

public:
    static constexpr float PLAYER_THRUST_DELAY = 0.2f;

    void Reset();

    float _pBounceSpeed() const { return _bounceSpeed; }
    bool _pHasThrown() const { return _thrustApplied; }
    /// From her touch until the throw.
    bool _pIsAboutToThrow() const { return _bounceTimer > 0 && !_thrustApplied; }
    float _pThrustTimer() const { return _thrustTimer; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;
    void TiltFlap(float degrees);

    float _bounceSpeed = 20;
    Ref<Transform> _flappy;

    float _bounceTimer = 0;
    float _thrustTimer = PLAYER_THRUST_DELAY;
    bool _thrustApplied = false;
};
