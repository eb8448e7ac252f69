#pragma once

#include "engine/Engine.h"

namespace engine {
class Renderer;
}

/// The little drone that hovers over the heroine, and holds a beam on her, while her timed armour runs.
class ShieldDrone : public Component {
    ENGINE_TYPE(ShieldDrone, Component)

public:
    enum class eState { OFF, ACTIVE, LEAVING };

    eState _pState() const { return _state; }
    /// Called every frame with the armour's time left.
    void SetDuration(float seconds);
    void WorldOffset(float x);

private:
    void OnLateFrame() override;

    void FlyTowards(Vector3 goal, float speed);
    void Hover();
    void AimBeam(Vector3 target);

    float _deploySpeed = 1;
    float _flyInSpeed = 20;
    float _flyOutSpeed = 20;
    Vector3 _playerOffset{0.25f, 2, 0};
    Vector3 _flyInOffset{-3, 15, 0};
    Vector3 _flyOutOffset{3, 15, 0};
    float _deactivateDistance = 20;
    Ref<Renderer> _shieldMeshRenderer;
    Ref<Transform> _shieldTrans;
    std::vector<Ref<Transform>> _props;
    float _positionSmoothing = 5;
    float _positionRandomSpeed = 0.1f;
    float _positionRandomMagnitude = 0.5f;
    float _rotationRandomSpeed = 0.1f;
    float _rotationRandomMagnitude = 0.5f;

    eState _state = eState::OFF;
    Vector3 _targetPosition;
    Vector3 _position;
    float _deployProgress = 0;
    float _lifeRemaining = 0;
};
