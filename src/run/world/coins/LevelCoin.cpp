/*
 * Runs a pooled coin from placement through attraction and collection to its return to the pool.
 * Spawn makes it active, the physics step pulls it towards the player, and SetCollected hides its
 * mesh and starts a timer. The frame update spins an active coin and counts a collected one down
 * to Despawn. The state decides which of these steps apply.
 */
#include "run/world/coins/LevelCoin.h"

#include "engine/particles/ParticleSystem.h"
#include "foundation/GlobalDefines.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/heroine/Player.h"
#include "run/score/ScoreManager.h"
#include "run/world/coins/CoinScoring.h"
#include "run/world/coins/LevelCoinManager.h"
#include "shell/sound/SoundFacade.h"

namespace {

/// How long a collected coin stays, for its particles.
constexpr float COLLECTED_ANIM_TIME = 1.5f;
constexpr float SPIN_SPEED = 180;
/// Degrees for each unit of x, so that neighbours spin out of phase.
constexpr float SPIN_PHASE = 20;

} // namespace

ENGINE_DESCRIBE(LevelCoin, type) {
    type.Field("_flyTowardsRadius", &LevelCoin::_flyTowardsRadius)
        .Field("_flyTowardsMagnetRadius", &LevelCoin::_flyTowardsMagnetRadius)
        .Field("_flyTowardsHelicopterRadius", &LevelCoin::_flyTowardsHelicopterRadius)
        .Field("_collectRadius", &LevelCoin::_collectRadius)
        .Field("_flyTowardsSpeed", &LevelCoin::_flyTowardsSpeed)
        .Field("_flyTowardsSpeedHelicopter", &LevelCoin::_flyTowardsSpeedHelicopter)
        .Field("_visibleMesh", &LevelCoin::_visibleMesh)
        .Field("_collectParticle", &LevelCoin::_collectParticle);
}

void LevelCoin::Spawn(Vector3 position, LevelCoinSpawn& spawner) {
    LevelCoinManager::_pInstance()->SetActive(*this, true);
    Owner().SetActive(true);
    _visibleMesh->SetEnabled(true);
    GetTransform().SetPosition(position);
    _state = eState::ACTIVE;
    _spawner = &spawner;
    // A coin at x = 2 starts at 40 degrees and one at x = 3 at 60.
    _yRotation = position.x * SPIN_PHASE;
}

void LevelCoin::Despawn() {
    LevelCoinManager::_pInstance()->SetActive(*this, false);
    Owner().SetActive(false);
    _state = eState::INACTIVE;
}

void LevelCoin::SetCollected(bool withMagnet) {
    // A coin pays once: a second call finds COLLECTED and leaves the score, the spawner and the
    // sound alone.
    if (_state != eState::ACTIVE) {
        return;
    }
    _state = eState::COLLECTED;
    _collectedTimer = COLLECTED_ANIM_TIME;
    // Only the mesh is hidden. The owner stays active, so the particles can play and Animate can
    // run the timer down.
    _visibleMesh->SetEnabled(false);
    _collectParticle->Play();
    if (DoCoinsCount()) {
        ScoreManager::AddCoinsToRun(1);
        MetaMissionManager::OnCoinsCollected(1, withMagnet);
    }
    if (_spawner) {
        // Reported even when coins do not count, so the spawner's tally still fills up in the
        // tutorial.
        _spawner->SetCoinCollected();
    }
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_COLLECT_COIN);
}

void LevelCoin::FlyTowards(const Player& player) {
    const Vector3 position = GetTransform().Position();
    const Vector3 target = player._pPosition3D();
    const float radius = AttractionRadius(player);
    // The cheap test along x rules out far coins before the distance is worked out.
    if (_state != eState::ACTIVE || std::abs(position.x - target.x) >= radius) {
        return;
    }
    const float sqrDistance = player.SqrDistance(Vector2(position));
    // Squares are compared to avoid a root: a radius of 1.5 is tested as 2.25.
    if (sqrDistance >= radius * radius) {
        return;
    }
    const float speed = player._pIsInHelicopter() ? _flyTowardsSpeedHelicopter : _flyTowardsSpeed;
    GetTransform().SetPosition(Math::MoveTowards(position, target, speed * Time::STEP));
    // Uses the distance from before this step's move, so a coin that has just been pulled within
    // reach is collected at the next step.
    if (sqrDistance < _collectRadius * _collectRadius) {
        SetCollected(player._pHasMagnetPowerUp());
    }
}

void LevelCoin::Animate() {
    if (_state == eState::ACTIVE) {
        _yRotation = Math::Repeat(_yRotation + Time::Delta() * SPIN_SPEED, 360);
        GetTransform().SetEulerAngles({0, _yRotation, 0});
    } else if (_state == eState::COLLECTED) {
        _collectedTimer -= Time::Delta();
        if (_collectedTimer <= 0) {
            Despawn();
        }
    }
}

float LevelCoin::AttractionRadius(const Player& player) const {
    // The helicopter takes precedence over the magnet, whose radius is ignored during a flight.
    if (player._pIsInHelicopter()) {
        return _flyTowardsHelicopterRadius;
    }
    return player._pHasMagnetPowerUp() ? _flyTowardsMagnetRadius : _flyTowardsRadius;
}
