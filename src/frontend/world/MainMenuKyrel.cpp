/*
 * Moves and animates one character in the menu. SetPosition puts her in place at once, while
 * SetTarget gives a goal that OnFrame walks her to, turning her and playing idle animations on
 * arrival. Two positions are kept: _unsmoothedPosition heads for the target at constant speed, and
 * the visible transform eases after it. Outside MAINMENU mode walking, turning and fidgeting stop,
 * but the gun still follows the active weapon and the eyes still blink.
 */
#include "frontend/world/MainMenuKyrel.h"

#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "run/combat/Weapon.h"

namespace {

constexpr float SMOOTHING = 10;
constexpr float IN_POSITION_DISTANCE = 0.1f;
constexpr float REST_DISTANCE = 0.01f;
constexpr float RUNNING_DISTANCE = 0.8f;
constexpr float RUN_CYCLES_PER_METRE = 0.25f;
constexpr float RUNNING_TURN_SPEED = 360;
constexpr float STANDING_TURN_SPEED = 180;

constexpr float IDLE_ANIMATION_FIRST_DELAY = 3;
constexpr float IDLE_ANIMATION_DELAY = 6;
constexpr std::array IDLE_TRIGGERS{"OnIdle1", "OnIdle2", "OnIdle3"};

constexpr float FULL_TURN = 360;
constexpr float BLINK_DEGREES_PER_SECOND = 1500;
constexpr float HALF_SHUT_WEIGHT = 40;
constexpr int SHORTEST_BLINK_DELAY = 2;
constexpr int LONGEST_BLINK_DELAY = 5;

} // namespace

ENGINE_DESCRIBE(MainMenuKyrel, type) {
    type.Field("_metaKyrelType", &MainMenuKyrel::_metaKyrelType)
        .Field("_body", &MainMenuKyrel::_body)
        .Field("_head", &MainMenuKyrel::_head)
        .Field("_eyeBlinkLeft", &MainMenuKyrel::_eyeBlinkLeft)
        .Field("_eyeBlinkRight", &MainMenuKyrel::_eyeBlinkRight)
        .Field("_gunAttach", &MainMenuKyrel::_gunAttach)
        .Field("_gunScale", &MainMenuKyrel::_gunScale)
        .Field("_gadgetObject", &MainMenuKyrel::_gadgetObject);
}

void MainMenuKyrel::OnCreate() {
    _animator = Owner().GetComponentInChildren<Animator>();
}

bool MainMenuKyrel::_pIsVisible() const {
    // The head can answer for the whole figure because SetVisible switches body and head together.
    return _head->IsEnabled();
}

void MainMenuKyrel::SetMode(eMode mode) {
    _mode = mode;
    // OnFrame no longer updates this outside MAINMENU, so a run in progress would otherwise go on
    // playing on the spot.
    _animator->SetBool("IsRunning", false);
    _animator->SetBool("IsDefeated", mode == eMode::DEFEATED);
    if (mode == eMode::VICTORY) {
        _animator->SetTrigger("IsVictory");
    }
}

void MainMenuKyrel::SetPosition(Vector3 position, bool isOffScreen) {
    _targetPosition = position;
    // Both positions are set, or Walk would slide her over from the old place.
    _unsmoothedPosition = position;
    GetTransform().SetPosition(position);
    _isInPosition = true;
    _hideAtTargetPosition = isOffScreen;
    SetVisible(!isOffScreen);
}

void MainMenuKyrel::SetTarget(Vector3 position, bool moveFast, bool hideAtTarget) {
    _targetPosition = position;
    // At once, so that the drag area and the swipe detector cannot both step the carousel for one gesture.
    _isInPosition = glm::distance(position, _unsmoothedPosition) < IN_POSITION_DISTANCE;
    _moveSpeed = moveFast ? MOVE_SPEED_FAST : MOVE_SPEED_SLOW;
    _idleAnimTimer = Time::Now() + IDLE_ANIMATION_FIRST_DELAY;
    _hideAtTargetPosition = hideAtTarget;
    // One who is to be seen at the target appears at once and walks in; one who is leaving stays
    // visible until OnFrame finds her close to it.
    if (!hideAtTarget) {
        SetVisible(true);
    }
}

void MainMenuKyrel::SetVisible(bool isVisible) {
    _body->SetEnabled(isVisible);
    _head->SetEnabled(isVisible);
    FrontEnd::SetActive(_gunAttach, isVisible);
}

void MainMenuKyrel::UpdateGun() {
    const Ref<MetaWeapon> weapon = MetaWeaponManager::_pActiveWeapon();
    if (_gun && _gunWeapon == weapon) {
        return;
    }
    // _gun is emptied along with the old object, so if there is no prefab or attachment point, the
    // next frame tries again.
    Destroy(std::exchange(_gun, nullptr));
    const Ref<SceneObject> original = weapon ? weapon->_pGameplayPrefab() : nullptr;
    if (!original || !_gunAttach) {
        return;
    }
    _gunWeapon = weapon;
    _gun = Instantiate(*original);
    _gun->SetLayerRecursively(GlobalDefines::LAYER_PLAYER_UI);
    _gun->SetParent(&_gunAttach->Owner());
    _gun->GetTransform().SetLocalScale(_gunScale);
    if (const Ref<Weapon> gun = _gun->GetComponent<Weapon>()) {
        gun->InitialiseMenuMode(weapon);
    }
}

void MainMenuKyrel::OnFrame() {
    UpdateGun();
    if (_mode != eMode::MAINMENU) {
        return;
    }
    const Vector3 toTarget = _targetPosition - _unsmoothedPosition;
    Walk(toTarget);

    // The last 0.8 is covered without the running animation, while she already turns to her
    // resting direction or, if leaving, is hidden.
    const bool isRunning = glm::length(toTarget) > RUNNING_DISTANCE;
    _animator->SetBool("IsRunning", isRunning);
    if (isRunning) {
        TurnTowards(toTarget, RUNNING_TURN_SPEED);
    } else if (_hideAtTargetPosition) {
        SetVisible(false);
    } else {
        TurnTowards(Axis::BACK, STANDING_TURN_SPEED);
        Fidget();
    }
}

void MainMenuKyrel::Walk(Vector3 toTarget) {
    const float distance = glm::length(toTarget);
    _isInPosition = distance < IN_POSITION_DISTANCE;
    // Within this distance the steps stop, leaving a gap of at most 0.01.
    if (distance > REST_DISTANCE) {
        _unsmoothedPosition = Math::MoveTowards(_unsmoothedPosition, _targetPosition, Time::Delta() * _moveSpeed);
    }
    const Vector3 from = GetTransform().Position();
    // Closes a share of the gap each frame, a fifth at 0.02 seconds, which softens starts and
    // stops.
    const Vector3 to = Math::Lerp(from, _unsmoothedPosition, Time::Delta() * SMOOTHING);
    GetTransform().SetPosition(to);

    // Driven by the distance the transform really covers, so the legs keep pace with the easing.
    // Four metres make one cycle, and fmod wraps it: 0.9 plus 0.8 metres gives 1.1, which becomes
    // 0.1.
    _runCycleNormalised = std::fmod(_runCycleNormalised + glm::distance(from, to) * RUN_CYCLES_PER_METRE, 1.0f);
    _animator->SetFloat("NormalisedRunCycle", _runCycleNormalised);
}

void MainMenuKyrel::TurnTowards(Vector3 direction, float degreesPerSecond) {
    // Turns by a limited angle each frame: at 360 degrees a second and 0.02 seconds, at most 7.2.
    GetTransform().SetRotation(Math::RotateTowards(GetTransform().Rotation(), Math::LookRotation(direction),
                                                   degreesPerSecond * Time::Delta()));
}

void MainMenuKyrel::Fidget() {
    const Ref<MetaKyrel> active = MetaKyrelManager::_pActiveKyrel();
    // Only the active character fidgets, and SetTarget pushes the timer back so that she first
    // stands for a while.
    if (active && active->_pType() == _metaKyrelType && Time::Now() > _idleAnimTimer) {
        _idleAnimTimer = Time::Now() + IDLE_ANIMATION_DELAY;
        // Steps before use and wraps, so the three triggers take turns in order.
        _idleAnimation = (_idleAnimation + 1) % std::ssize(IDLE_TRIGGERS);
        _animator->SetTrigger(IDLE_TRIGGERS[_idleAnimation]);
    }
}

void MainMenuKyrel::OnLateFrame() {
    if (!_pIsVisible()) {
        return;
    }
    Blink();
    // Done each late frame while she is visible, so the gadget stays off even if something else
    // switches it on.
    if (_mode == eMode::DEFEATED || _mode == eMode::VICTORY) {
        FrontEnd::SetActive(_gadgetObject, false);
    }
}

void MainMenuKyrel::Blink() {
    if (!_animator->CurrentState().IsName("Idle")) {
        // A blink that is cut short must not leave her eyes shut.
        _isBlinking = false;
        _blinkPeriod = 0;
    } else if (_isBlinking) {
        // A blink is one full turn, 0.24 seconds at this speed. Capping it at 360 makes the last
        // weight come out as open eyes.
        _blinkPeriod = std::min(FULL_TURN, _blinkPeriod + Time::Delta() * BLINK_DEGREES_PER_SECOND);
        if (_blinkPeriod >= FULL_TURN) {
            _isBlinking = false;
            // A new wait in whole seconds is drawn after each finished blink, so the rhythm
            // varies.
            _blinkDelay = static_cast<float>(Random::Range(SHORTEST_BLINK_DELAY, LONGEST_BLINK_DELAY + 1));
        }
    } else {
        _blinkDelay -= Time::Delta();
        _isBlinking = _blinkDelay <= 0;
        _blinkPeriod = 0;
    }
    // The cosine closes and opens the eyes smoothly: 0 degrees gives 0, 90 gives 40, 180 gives the
    // peak of 80, and 360 is back at 0.
    const float weight = (1 - std::cos(_blinkPeriod * Math::DEG_TO_RAD)) * HALF_SHUT_WEIGHT;
    _head->SetBlendShapeWeight(_eyeBlinkLeft, weight);
    _head->SetBlendShapeWeight(_eyeBlinkRight, weight);
}
