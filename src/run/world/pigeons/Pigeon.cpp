/*
 * Takes a pooled pigeon from rest to flight and back to the pool. `Spawn` sets it down idle at a
 * marker, `OnFrame` lets it look for the player at random intervals, and a player in range makes
 * it take off and fly until its time is up. `Initialise` has to find the animator before the first
 * spawn.
 */
#include "run/world/pigeons/Pigeon.h"

#include "engine/animation/Animator.h"
#include "foundation/GlobalDefines.h"
#include "run/heroine/Player.h"
#include "run/world/pigeons/PigeonManager.h"
#include "shell/sound/SoundFacade.h"

namespace {

constexpr std::string_view ANIM_STRING_FLAPPING = "isFlapping";
constexpr float ACTIVATION_RANGE = 6;
// Lets `Watch` compare squared lengths without a square root: a distance of 5 gives 25, which is
// under 36.
constexpr float SQR_ACTIVATION_RANGE = ACTIVATION_RANGE * ACTIVATION_RANGE;
/// The longest wait between two looks at the heroine. It staggers the take-off of a flock.
constexpr float MAX_CHECK_TIME = 0.5f;
constexpr float MAX_SPEED = 15;
constexpr float ACCEL = 15;
constexpr float MAX_FLY_LIFE = 5;
constexpr float SCATTER_SOUND_DELAY = 2;

} // namespace

ENGINE_DESCRIBE(PigeonSpawn, type) {}

ENGINE_DESCRIBE(Pigeon, type) {}

void Pigeon::Initialise() {
    _animator = Owner().GetComponentInChildren<Animator>();
}

void Pigeon::Spawn(const PigeonSpawn& point) {
    PigeonManager::_pInstance()->SetActive(*this, true);
    Owner().SetActive(true);
    _flyDirection = point.GetTransform().Forward();
    GetTransform().SetPosition(point.GetTransform().Position());
    // The body is kept level, while `_flyDirection` retains its vertical part, so a marker tilted
    // upwards makes an upright pigeon climb.
    GetTransform().SetForward({_flyDirection.x, 0, _flyDirection.z});
    _animator->SetBool(ANIM_STRING_FLAPPING, false);
    ScheduleCheck();
    _state = eState::IDLE;
    _speed = 0;
}

void Pigeon::Despawn() {
    PigeonManager::_pInstance()->SetActive(*this, false);
    _state = eState::INACTIVE;
    Owner().SetActive(false);
}

void Pigeon::OnFrame() {
    if (_state == eState::IDLE && _nextCheckTime < Time::Now()) {
        Watch();
    } else if (_state == eState::FLYING) {
        Fly();
    }
}

void Pigeon::Watch() {
    const Ref<Player> player = Player::_pInstance();
    if (player && Math::SqrLength(player->_pPosition3D() - GetTransform().Position()) < SQR_ACTIVATION_RANGE) {
        TakeOff();
    }
    ScheduleCheck();
}

void Pigeon::ScheduleCheck() {
    _nextCheckTime = Time::Now() + Random::Value() * MAX_CHECK_TIME;
}

void Pigeon::TakeOff() {
    _state = eState::FLYING;
    _despawnTime = Time::Now() + MAX_FLY_LIFE;
    _animator->SetBool(ANIM_STRING_FLAPPING, true);
    // The time is shared by all pigeons. If one takes off at 10 seconds and plays the sound,
    // another at 10.4 stays silent, because the shared time now stands at 12.
    if (Time::Now() > _nextScatterSoundTime) {
        _nextScatterSoundTime = Time::Now() + SCATTER_SOUND_DELAY;
        SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_PIGEON_FLOCK, GetTransform().Position());
    }
}

void Pigeon::Fly() {
    // Full speed is reached after one second, some 7.5 units from the start. Four more seconds at
    // 15 bring the flight to about 67.5 units before it ends.
    _speed = std::min(MAX_SPEED, _speed + Time::Delta() * ACCEL);
    GetTransform().Move(_flyDirection * _speed * Time::Delta());
    if (Time::Now() > _despawnTime) {
        Despawn();
    }
}
