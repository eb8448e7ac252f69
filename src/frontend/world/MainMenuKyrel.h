#pragma once

#include "engine/Engine.h"
#include "meta/heroines/MetaKyrel.h"

namespace engine {
class Animator;
class SkinnedMeshRenderer;
} // namespace engine

class MetaWeapon;

/// A heroine's figure in the menus. She carries the active weapon and blinks; on the carousel she also walks to her
/// place, turns to the camera and fidgets.
class MainMenuKyrel : public Component {
    ENGINE_TYPE(MainMenuKyrel, Component)

public:
    enum class eMode { MAINMENU, DEFEATED, IDLE, VICTORY };

    MetaKyrel::eType _pMetaKyrelType() const { return _metaKyrelType; }
    bool _pIsInPosition() const { return _isInPosition; }
    bool _pIsVisible() const;

    void SetMode(eMode mode);
    /// Puts her there at once.
    void SetPosition(Vector3 position, bool isOffScreen);
    /// Lets her walk there.
    void SetTarget(Vector3 position, bool moveFast, bool hideAtTarget);
    void SetVisible(bool isVisible);
    void UpdateGun();

private:
    static constexpr float MOVE_SPEED_SLOW = 4;
    static constexpr float MOVE_SPEED_FAST = 7;

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void Walk(Vector3 toTarget);
    void TurnTowards(Vector3 direction, float degreesPerSecond);
    void Fidget();
    void Blink();

    MetaKyrel::eType _metaKyrelType = MetaKyrel::eType::ZARVEL;
    Ref<SkinnedMeshRenderer> _body;
    Ref<SkinnedMeshRenderer> _head;
    int _eyeBlinkLeft = 0;
    int _eyeBlinkRight = 1;
    Ref<Transform> _gunAttach;
    Vector3 _gunScale{100};
    Ref<SceneObject> _gadgetObject;

    eMode _mode = eMode::MAINMENU;
    Ref<Animator> _animator;
    Ref<SceneObject> _gun;
    Ref<MetaWeapon> _gunWeapon;

    Vector3 _targetPosition{0};
    Vector3 _unsmoothedPosition{0};
    float _moveSpeed = MOVE_SPEED_SLOW;
    bool _isInPosition = false;
    bool _hideAtTargetPosition = false;
    float _runCycleNormalised = 0;

    int _idleAnimation = 0;
    float _idleAnimTimer = 0;
    float _blinkDelay = 0;
    bool _isBlinking = false;
    /// The blink's phase, in degrees.
    float _blinkPeriod = 0;
};
