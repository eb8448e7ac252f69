/*
 * Turns the outcome of a shot into requests to the effect managers. Hits on geometry and on
 * characters both draw the trail through BulletNoHit first, then add a hole or particles at the
 * end point. The settings entry of the projectile type gives the trail its look and the hole its
 * size. A shift of the world is passed on to every manager held here, while the view bounds go to
 * the bullet holes alone.
 */
#include "run/combat/ProjectileEffectsManager.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "run/combat/effects/HitDecalManager.h"
#include "run/combat/effects/HitParticleManager.h"
#include "run/combat/effects/StraightLineProjectileEffectManager.h"

ENGINE_DESCRIBE(ProjectileEffectsManager::TypeSettings, type) {
    type.Field("_type", &TypeSettings::_type)
        .Field("_color", &TypeSettings::_color)
        .Field("_size", &TypeSettings::_size)
        .Field("_growRate", &TypeSettings::_growRate)
        .Field("_life", &TypeSettings::_life)
        .Field("_holeSize", &TypeSettings::_holeSize);
}

ENGINE_DESCRIBE(ProjectileEffectsManager, type) {
    type.Field("_typeSettings", &ProjectileEffectsManager::_typeSettings)
        .Field("_bulletTrailEffectManager", &ProjectileEffectsManager::_bulletTrailEffectManager)
        .Field("_concreteHitParticleManager", &ProjectileEffectsManager::_concreteHitParticleManager)
        .Field("_woodHitParticleManager", &ProjectileEffectsManager::_woodHitParticleManager)
        .Field("_characterHitParticleManager", &ProjectileEffectsManager::_characterHitParticleManager)
        .Field("_sparkParticleManager", &ProjectileEffectsManager::_sparkParticleManager)
        .Field("_bulletExplosionParticleManager", &ProjectileEffectsManager::_bulletExplosionParticleManager)
        .Field("_bulletHoleManager", &ProjectileEffectsManager::_bulletHoleManager)
        .Field("_shotSourceManager", &ProjectileEffectsManager::_shotSourceManager);
}

// The centre of the collider's bounds goes along so that the hole can be drawn in from the edge of
// the struck face, by its own size.
void ProjectileEffectsManager::BulletHitGeometry(Vector3 start, const RaycastHit& hit, eProjectileType type) {
    BulletNoHit(start, hit.point, type);
    _bulletHoleManager->MakeWithOffset(hit.point, hit.normal, SettingsOf(type)._holeSize,
                                       hit.collider->WorldBounds().centre);
}

// Leaves no hole, so here the type matters to the trail alone. The particles look the same for
// every type.
void ProjectileEffectsManager::BulletHitEnemy(Vector3 start, Vector3 end, Vector3 normal, eProjectileType type) {
    BulletNoHit(start, end, type);
    _characterHitParticleManager->Make(end, normal);
}

void ProjectileEffectsManager::BulletNoHit(Vector3 start, Vector3 end, eProjectileType type) {
    _bulletTrailEffectManager->Make(start, end, SettingsOf(type));
}

void ProjectileEffectsManager::BulleExplosion(Vector3 point, Vector3 normal) {
    _bulletExplosionParticleManager->Make(point, normal);
}

// NONE is a valid request that makes nothing. The type picks a manager directly and does not go
// through the type settings.
void ProjectileEffectsManager::MakeParticleOfType(eHitParticleType type, Vector3 position, Vector3 normal) {
    switch (type) {
    case eHitParticleType::CONCRETE:
        return _concreteHitParticleManager->Make(position, normal);
    case eHitParticleType::SPARK:
        return _sparkParticleManager->Make(position, normal);
    case eHitParticleType::WOOD:
        return _woodHitParticleManager->Make(position, normal);
    case eHitParticleType::NONE:
        return;
    }
}

// The bounds are world x positions. Holes outside them are switched off, which frees them for new
// hits.
void ProjectileEffectsManager::SetViewPoint(float left, float right) {
    _bulletHoleManager->SetViewPoint(left, right);
}

// Effects stand at world positions, so they must move by the same amount as the world or be left
// behind. A manager added to this class has to be added here too.
void ProjectileEffectsManager::WorldOffset(float x) {
    _bulletTrailEffectManager->WorldOffset(x);
    for (const auto& particles : {_concreteHitParticleManager, _woodHitParticleManager, _characterHitParticleManager,
                                  _sparkParticleManager, _bulletExplosionParticleManager}) {
        // These five share one type, so a loop serves them. None is tested for null, so all must
        // be set.
        particles->WorldOffset(x);
    }
    _bulletHoleManager->WorldOffset(x);
    _shotSourceManager->WorldOffset(x);
}
