/*
 * Declares a scenery component that outside events drive: trigger volumes report activation and
 * contact, and bullets report a point and a normal. Its settings give each event a sound of its
 * own, and give contacts and hits an animation too. Movement has its own part, path and speed. The
 * moved part and the animated part are separate references, so they need not be the same
 * transform.
 */
#pragma once

#include "engine/Engine.h"
#include "run/combat/ProjectileEffectsManager.h"
#include "shell/sound/LoopingSound.h"

namespace engine {
// Only `Ref`s to these types are held here, so declarations are enough and users of this header do
// not pull in theirs.
class ParticleSystem;
class WaypointPath;
} // namespace engine

class PositionExtrapolator;

/// Scenery that reacts to the heroine: a vehicle that pulls away along a path, or a thing that wobbles when she lands
/// on it or shoots it.
class LevelDynamicObject : public Component {
    ENGINE_TYPE(LevelDynamicObject, Component)

public:
    enum class eMoveMode { NONE, ON_ACTIVATION, ON_COLLISION };
    enum class eFaceMode { NONE, MOVE_PATH, ORIENTATION_PATH };
    enum class eAnimations {
        NONE,
        CAR_BOUNCE,
        CAR_RATTLE,
        PLATFORM_BOUNCE,
        TRUCK_BOUNCE,
        CRANE_PLATFORM_WOBBLE,
        UMBRELLA_WOBBLE,
        SCAFFOLD_WOBBLE
    };
    enum class eSound {
        NONE,
        CAR_LAND,
        BULLET_HIT_METAL,
        FIRE_ESCAPE_LAND,
        BULLET_HIT_WOOD,
        BULLET_HIT_CONCRETE,
        CAR_BRAKES,
        CAR_ENGINE,
        TRUCK_BRAKES,
        TRUCK_ENGINE,
        BULLET_HIT_PLASTIC,
        WHEEL_SPIN
    };

    /// The group of a one-shot sound; empty for those that have none.
    static std::string_view GetSoundString(eSound sound);
    /// 0 for all but the brakes.
    static float GetSoundLength(eSound sound);
    /// The sound follows `part`, or stays at `position` when that is null.
    static void SoundTriggered(eSound sound, Vector3 position, Transform* part = nullptr);
    // With a null `part` the sound stays at the world origin, because the position handed on is
    // zero.
    static void SoundTriggered(eSound sound, Transform* part) { SoundTriggered(sound, Vector3(0), part); }

    void Initialise();
    void Reset();
    void Deactivate();
    void WorldOffset(float x);

    // `LevelDynamicObjectTrigger` calls this on each entry and keeps no record of earlier ones, so
    // it can arrive more than once.
    void OnActivationTrigger();
    // `triggerPart` is the transform of the trigger volume itself, not of whatever entered it.
    void OnContactTrigger(Transform& triggerPart);
    void BulletContact(Vector3 point, Vector3 normal);

private:
    void OnStep() override;
    void OnFrame() override;

    bool FollowsPath() const;
    bool IsSteered() const;
    bool HasParticles() const;
    float RemainingPath() const;
    void SamplePath();
    void UpdateEngineSound();
    void UpdateEndOfPathSound();
    void StartAnimation(eAnimations animation);
    void UpdateAnimation();
    void PoseAnimatedPart(Vector3 position, Vector3 degrees);

    Ref<Transform> _animationTransform;
    eAnimations _kyrelContactAnim = eAnimations::NONE;
    eAnimations _bulletHitAnim = eAnimations::NONE;
    float _animationScale = 1;
    Ref<Transform> _moveTransform;
    eMoveMode _moveMode = eMoveMode::ON_ACTIVATION;
    Ref<WaypointPath> _movementPath;
    /// Waypoints a second.
    float _movementSpeed = 0;
    eFaceMode _faceMode = eFaceMode::NONE;
    Ref<WaypointPath> _orientationPath;
    eSound _kyrelContactSound = eSound::NONE;
    eSound _bulletHitSound = eSound::NONE;
    // This and the engine sound default to a car's, while the contact, hit and activation sounds
    // default to none. Anything that is not a car has to override both.
    eSound _endOfPathSound = eSound::CAR_BRAKES;
    eSound _engineSound = eSound::CAR_ENGINE;
    float _engineSoundPitch = 1.5f;
    float _engineSoundDiePathLength = 2;
    eSound _activateSound = eSound::NONE;
    // An enum nested in a class can't be named from a forward declaration of that class, hence the
    // full include above.
    ProjectileEffectsManager::eHitParticleType _shotParticleType = ProjectileEffectsManager::eHitParticleType::NONE;
    Ref<ParticleSystem> _activationParticles;

    bool _isActivated = false;
    bool _isContacted = false;
    bool _isMoving = false;
    float _movementDistance = 0;
    bool _hasPlayedEndOfPathSound = false;
    LoopingSound _engineSoundSource;
    Ref<PositionExtrapolator> _positionExtrapolator;
    Vector3 _moveTransformPosition;
    Quaternion _moveTransformRotation;
    // There is one slot and one timer, so a contact animation and a hit animation cannot be
    // tracked side by side.
    eAnimations _playingAnimation = eAnimations::NONE;
    float _animationTimer = 0;
};
