#pragma once

#include "engine/Engine.h"

namespace engine {
class Camera;
class ParticleSystem;
} // namespace engine

/// The run's side-view camera. It looks ahead of the heroine, at a height between hers and the section's camera path,
/// widens when she strays from the middle of the view, centres on her when she dies, and shakes on request.
class CameraController : public Component {
    ENGINE_TYPE(CameraController, Component)

public:
    static Ref<CameraController> _pInstance() { return _instance; }

    Ref<Camera> _pCamera() const { return _camera; }

    void Initialise();
    /// Takes up a place ahead of the heroine, and waits there for her to come by.
    void Reset();
    void Zero();
    void WorldOffset(float x);

    /// Ignored while a stronger shake is running.
    void AddCameraShake(float length, float intensity);
    float GetCurrentShakeIntensity() const;
    /// In viewport coordinates.
    Vector3 GetScreenPoint(Vector3 worldPoint) const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void Follow();
    float AimX();
    void UpdateCameraPathHeight();
    /// Gives the pitch that it is turning to.
    float TurnTowards(Vector3 aim);
    void UpdateFieldOfView();
    void CentreOnDeath();
    void Shake();
    void ApplyWithAspectCorrection();

    static inline Ref<CameraController> _instance;

    Vector3 _centerRotation;
    Vector3 _minRotation;
    Vector3 _maxRotation;
    float _lookAheadDistance = 0;
    float _pullBackDistance = 0;
    /// The weight of her own height against the path's.
    float _blendRatioNormal = 0.35f;
    float _blendRatioHelicopterRide = 0.75f;
    /// How far the camera drops, from a level view to a steep one.
    Vector2 _lookDownByPitchRange{2, -3};
    float _lookDownByPitchMulti = 0.05f;
    float _lookDownAngleMulti = 5;
    float _perlinSpeed = 0;
    float _perlinAmplitude = 0;
    Vector2 _fovRange{30, 50};
    float _fovPlayerYOffset = 1;
    float _fovAngleThreshhold = 20;
    float _fovByOffsetMulti = 1;
    float _fovByHeightMulti = 0.1f;
    float _fovBySpeedMulti = 0.1f;
    float _fovSmoothing = 1;
    Vector3 _perAxisSmooth{10, 10, 2};
    float _dynamicTargetRotationSmooth = 1;
    float _rotationSmooth = 10;
    /// The width over height at which the view needs no correction.
    float _aspectBaseline = 2.165f;
    float _aspectMultiplier = 1;
    Vector3 _aspectPositionOffset;
    float _aspectXAngleOffset = 0;
    float _aspectFOVOffset = 0;
    float _cameraShakeSpeed = 100;
    float _cameraShakeMultiplier = 0.1f;
    /// Motes that float in the air about the camera.
    Ref<ParticleSystem> _bitsParticles;

    Ref<Camera> _camera;
    Vector3 _finalPosition;
    Quaternion _finalRotation;
    float _finalFOV = 0;
    Quaternion _dynamicTargetRotation;
    float _cameraPathHeight = 0;
    float _heightBlendRatio = 0;
    float _resetCameraX = 0;
    bool _havePastCameraResetX = false;
    float _deathProgress = 0;
    Vector3 _deathStartPosition;
    float _cameraShakeDuration = 0;
    float _cameraShakeTimer = 0;
    float _cameraShakeIntensity = 0;
};
