/*
 * Runs a pooled pick-up through its cycle of inactive, active and collected. `Spawn` makes it
 * active; from then on the steps test its distance to the player and the frames bob it about its
 * start position. `SetCollected` hides the meshes, plays the effects and hands over to the
 * subclass through `OnCollected`, and `OnFrame` despawns it when the timer runs out. `Initialise`
 * has to come first, because `Spawn` and `Despawn` both report to the pool it stores.
 */
#include "run/world/pickups/LevelPickUp.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "run/heroine/Player.h"
#include "run/world/pickups/LevelPickUpManager.h"
#include "shell/sound/SoundFacade.h"

namespace {

/// How long a collected pick-up stays, for its particles.
constexpr float COLLECTED_ANIM_TIME = 1.5f;

} // namespace

ENGINE_DESCRIBE(LevelPickUp, type) {
    type.Field("_type", &LevelPickUp::_type)
        .Field("_collectionRadius", &LevelPickUp::_collectionRadius)
        .Field("_rotationSpeed", &LevelPickUp::_rotationSpeed)
        .Field("_bounceDistance", &LevelPickUp::_bounceDistance)
        .Field("_bounceTilt", &LevelPickUp::_bounceTilt)
        .Field("_bounceSpeed", &LevelPickUp::_bounceSpeed)
        .Field("_visibleMeshes", &LevelPickUp::_visibleMeshes)
        .Field("_collectParticle", &LevelPickUp::_collectParticle)
        .Field("_aliveParticle", &LevelPickUp::_aliveParticle)
        .Field("_pickUpSound", &LevelPickUp::_pickUpSound)
        .Field("_usesUVShifting", &LevelPickUp::_usesUVShifting)
        .Field("_uvOffset", &LevelPickUp::_uvOffset)
        .Field("_popUpText", &LevelPickUp::_popUpText);
}

bool LevelPickUp::IsMissionPickUpType(eType type) {
    return type == eType::GADGET || type == eType::RED_BINDER || type == eType::EXPLOSIVE || type == eType::PACKAGE;
}

void LevelPickUp::Initialise(LevelPickUpPool& pool) {
    _pool = &pool;
    if (_usesUVShifting) {
        // Saved before the first shift, because `ShiftUVs` adds its offset to these and not to the
        // mesh's current values. Successive offsets therefore replace one another instead of
        // adding up.
        _baseUVs = _visibleMeshes.at(0)->OwnMesh().Data().uvs;
        ShiftUVs(_uvOffset);
    }
    Despawn();
}

void LevelPickUp::Spawn(Vector3 position) {
    _pool->SetActive(*this, true);
    _startPos = position;
    GetTransform().SetPosition(position);
    Owner().SetActive(true);
    ShowMeshes(true);
    _state = eState::ACTIVE;
    if (_aliveParticle) {
        _aliveParticle->Play();
    }
}

void LevelPickUp::Despawn() {
    _pool->SetActive(*this, false);
    Owner().SetActive(false);
    _state = eState::INACTIVE;
    if (_aliveParticle) {
        _aliveParticle->StopAndClear();
    }
}

bool LevelPickUp::SetCollected() {
    if (_state != eState::ACTIVE) {
        return false;
    }
    // Set before the effects, so that any further call while the particles play returns false and
    // the reward is given once per spawn.
    _state = eState::COLLECTED;
    _collectedTimer = COLLECTED_ANIM_TIME;
    ShowMeshes(false);
    _collectParticle->Play();
    if (_aliveParticle) {
        _aliveParticle->Stop();
    }
    SoundFacade::_pInstance()->PlayOneShotSFX(_pickUpSound, GetTransform().Position());
    Announce(_popUpText);
    OnCollected();
    return true;
}

void LevelPickUp::CheckForPlayerCollision() {
    const Ref<Player> player = Player::_pInstance();
    const Vector2 position = GetTransform().Position();
    // The test on x alone spares the squared distance for a pick-up that is too far along that
    // axis. With the default radius of 1.25, a gap of 2 fails at once, while a gap of 1 goes on to
    // the circle test against 1.5625.
    if (player && std::abs(position.x - player->_pPosition3D().x) < _collectionRadius &&
        player->SqrDistance(position) < _collectionRadius * _collectionRadius) {
        SetCollected();
    }
}

void LevelPickUp::WorldOffset(float x) {
    GetTransform().Move({x, 0, 0});
    // `Bob` rebuilds the position from `_startPos` on each frame, so moving the transform alone
    // would be undone by the next one.
    _startPos.x += x;
}

void LevelPickUp::ShiftUVs(Vector2 offset) {
    std::vector<Vector2>& uvs = _visibleMeshes.at(0)->OwnMesh().Edit().uvs;
    std::ranges::transform(_baseUVs, uvs.begin(), [offset](Vector2 uv) { return uv + offset; });
}

void LevelPickUp::Announce(HUDSlideTextController::eText text) {
    if (const Ref<HUDSlideTextController> announcer = HUDSlideTextController::_pInstance()) {
        announcer->ActivateText(text);
    }
}

void LevelPickUp::OnStep() {
    if (_state == eState::ACTIVE) {
        CheckForPlayerCollision();
    }
}

void LevelPickUp::OnFrame() {
    if (_state == eState::ACTIVE) {
        Bob();
    } else if (_state == eState::COLLECTED) {
        // Until this runs out the pick-up stays marked as active in its pool, so the pool size has
        // to allow for collected ones.
        _collectedTimer -= Time::Delta();
        if (_collectedTimer <= 0) {
            Despawn();
        }
    }
}

void LevelPickUp::Bob() {
    // One sine drives both tilt and height, so they peak together. With the default speed of 180
    // degrees a second a cycle lasts 2 seconds; at 0.5 seconds the phase is 1, which gives 30
    // degrees of tilt and a height of 0.25.
    const float phase = std::sin(Time::Now() * _bounceSpeed * Math::DEG_TO_RAD);
    GetTransform().SetEulerAngles({phase * _bounceTilt, Math::Repeat(Time::Now() * _rotationSpeed, 360), 0});
    GetTransform().SetPosition(_startPos + Axis::UP * phase * _bounceDistance);
}

void LevelPickUp::ShowMeshes(bool areShown) {
    for (const Ref<MeshRenderer>& mesh : _visibleMeshes) {
        mesh->SetEnabled(areShown);
    }
}

ENGINE_DESCRIBE(LevelPickUpSpawn, type) {
    type.Field("_allowedPickUpTypes", &LevelPickUpSpawn::_allowedPickUpTypes);
}

bool LevelPickUpSpawn::CanSpawnType(LevelPickUp::eType type) const {
    return std::ranges::any_of(_allowedPickUpTypes, [type](LevelPickUp::eType allowed) {
        // A point that lists only GADGET also accepts PACKAGE, but not GEM. An empty list accepts
        // nothing.
        return allowed == type || (LevelPickUp::IsMissionPickUpType(allowed) && LevelPickUp::IsMissionPickUpType(type));
    });
}
