#pragma once

#include "engine/Engine.h"
#include "shell/sound/LoopingSound.h"

/// The turning, alternating lights of a police car, and its siren while the heroine is near.
class PoliceCarFX : public Component {
    ENGINE_TYPE(PoliceCarFX, Component)

private:
    void OnFrame() override;
    void OnDisable() override;
    void UpdateSiren();
    void UpdateLights();

    float _spinSpeed = 0;
    Vector3 _rotation{0};
    Ref<SceneObject> _leftLightOn;
    Ref<Transform> _leftFlare;
    Ref<SceneObject> _rightLightOn;
    Ref<Transform> _rightFlare;
    Ref<SceneObject> _coneLightOn;
    Ref<Transform> _coneFlare;

    /// The siren.
    LoopingSound _audioSource;
};
