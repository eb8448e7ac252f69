/*
 * Gives shots one shared place to ask for their effects, and holds the settings and managers that
 * those requests need. The instance is set when the component is created, so calls have to come
 * after that. Each request names a projectile type, which SettingsOf turns into an entry of the
 * settings list.
 */
#pragma once

#include "engine/Engine.h"

namespace engine {
struct RaycastHit;
}

class HitDecalManager;
class HitParticleManager;
class StraightLineProjectileEffectManager;

/// Shows every shot: its tracer, its bullet hole and what flies off where it hits, all from fixed pools.
class ProjectileEffectsManager : public Component {
    ENGINE_TYPE(ProjectileEffectsManager, Component)

public:
    // A value's number is its index in the settings list, so ENEMY_HIT reads entry 4. A new value
    // needs an entry at the same place.
    enum class eProjectileType { NORMAL, HOLOPOINT, TRACER, SILENCED, ENEMY_HIT, PLAYER_HIT };
    enum class eHitParticleType { NONE, CONCRETE, SPARK, WOOD };
    enum class eHitType { ENEMY, DESTRUCTABLE, GEOMETRY };

    /// The look of one type of projectile.
    struct TypeSettings {
        ENGINE_STRUCT(TypeSettings)

        eProjectileType _type = eProjectileType::NORMAL;
        Color _color = Colors::WHITE;
        float _size = 0;
        float _growRate = 0;
        float _life = 0;
        // Used for hits on geometry alone, as characters get particles in place of a hole.
        float _holeSize = 0;
    };

    static Ref<ProjectileEffectsManager> _pInstance() { return _instance; }

    void BulletHitGeometry(Vector3 start, const RaycastHit& hit, eProjectileType type);
    void BulletHitEnemy(Vector3 start, Vector3 end, Vector3 normal, eProjectileType type);
    // Shares the enemy's effects, so only the type passed in can make the two look different.
    void BulletHitPlayer(Vector3 start, Vector3 end, Vector3 normal, eProjectileType type) {
        BulletHitEnemy(start, end, normal, type);
    }
    void BulletNoHit(Vector3 start, Vector3 end, eProjectileType type);
    void BulleExplosion(Vector3 point, Vector3 normal);
    void MakeParticleOfType(eHitParticleType type, Vector3 position, Vector3 normal);
    void SetViewPoint(float left, float right);
    void WorldOffset(float x);

private:
    // The latest one created takes over as the shared instance.
    void OnCreate() override { _instance = this; }

    // A list too short for the type makes at() throw, rather than read past its end.
    const TypeSettings& SettingsOf(eProjectileType type) const {
        return _typeSettings.at(static_cast<std::size_t>(type));
    }

    static inline Ref<ProjectileEffectsManager> _instance;

    /// In the order of the enumeration.
    std::vector<TypeSettings> _typeSettings;
    Ref<StraightLineProjectileEffectManager> _bulletTrailEffectManager;
    Ref<HitParticleManager> _concreteHitParticleManager;
    Ref<HitParticleManager> _woodHitParticleManager;
    Ref<HitParticleManager> _characterHitParticleManager;
    Ref<HitParticleManager> _sparkParticleManager;
    Ref<HitParticleManager> _bulletExplosionParticleManager;
    Ref<HitDecalManager> _bulletHoleManager;
    Ref<HitDecalManager> _shotSourceManager;
};
