#pragma once

#include "engine/Engine.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

/// The turning, alternating lights of a police car, and its siren while the heroine is near.
class PoliceCarFX : public Component {
    ENGINE_TYPE(PoliceCarFX, Component)

private:
    void OnFrame() override;
    void OnDisable() override;
    void UpdateSiren();
    /// Whether the player that was given the siren still plays it. A revive stops every looping sound.
    bool IsSirenSounding() const;
    void StopSiren();
    void UpdateLights();

    float _spinSpeed = 0;
    Vector3 _rotation{0};
    Ref<SceneObject> _leftLightOn;
    Ref<Transform> _leftFlare;
    Ref<SceneObject> _rightLightOn;
    Ref<Transform> _rightFlare;
    Ref<SceneObject> _coneLightOn;
    Ref<Transform> _coneFlare;

    Ref<AudioSource> _audioSource;
    Ref<AudioClip> _sirenClip;
};
