/*
 * Looks up what a surface's material does when it is shot, stepped on or landed on, and passes the
 * result to the sound and projectile effect managers. All three events go through `EffectsOf` and
 * one constant table, so a material's behaviour is changed in its table row and not in the
 * methods.
 */
#include "run/world/surfaces/LevelSurface.h"

#include "foundation/GlobalDefines.h"
#include "run/combat/ProjectileEffectsManager.h"
#include "shell/sound/SoundFacade.h"

#include <array>

namespace {

using eHitParticleType = ProjectileEffectsManager::eHitParticleType;

/// How one material sounds, and what a bullet knocks off it.
struct SurfaceEffects {
    const char* footStep;
    const char* landing;
    const char* bulletHit;
    eHitParticleType particle;
};

/// In the order of `LevelSurface::eSurfaceType`.
constexpr std::array<SurfaceEffects, 4> EFFECTS = {{
    {GlobalDefines::SOUNDGROUP_RUN_CONCRETE, GlobalDefines::SOUNDGROUP_LAND_CONCRETE,
     GlobalDefines::SOUNDGROUP_BULLET_HIT_CONCRETE, eHitParticleType::CONCRETE},
    {GlobalDefines::SOUNDGROUP_RUN_METAL, GlobalDefines::SOUNDGROUP_LAND_METAL,
     GlobalDefines::SOUNDGROUP_BULLET_HIT_METAL, eHitParticleType::SPARK},
    {GlobalDefines::SOUNDGROUP_RUN_PLASTIC, GlobalDefines::SOUNDGROUP_LAND_PLASTIC,
     GlobalDefines::SOUNDGROUP_BULLET_HIT_PLASTIC, eHitParticleType::NONE},
    {GlobalDefines::SOUNDGROUP_RUN_WOOD, GlobalDefines::SOUNDGROUP_LAND_WOOD, GlobalDefines::SOUNDGROUP_BULLET_HIT_WOOD,
     eHitParticleType::WOOD},
}};

/// Null for a surface without a material.
const SurfaceEffects* EffectsOf(LevelSurface::eSurfaceType type) {
    // `NONE` is -1 and would become a huge index, so it is tested first. The other values index
    // the rows directly: `METAL` is 1 and takes the second row. A new material needs a row at the
    // same place, since `at` throws when the index is past the end.
    return type != LevelSurface::eSurfaceType::NONE ? &EFFECTS.at(static_cast<std::size_t>(type)) : nullptr;
}

} // namespace

ENGINE_DESCRIBE(LevelSurface, type) {
    type.Field("_surfaceType", &LevelSurface::_surfaceType);
}

ENGINE_DESCRIBE(LevelRunnableSurface, type) {}

// Adds nothing to its base, so steps, landings and shots behave as on any runnable surface; only
// the type differs.
ENGINE_DESCRIBE(LevelObstacleRunnableSurface, type) {}

void LevelSurface::OnShot(Vector3 point, Vector3 normal) {
    if (const SurfaceEffects* effects = EffectsOf(_surfaceType)) {
        // Plastic passes `NONE` as its particle here and still plays its hit sound.
        ProjectileEffectsManager::_pInstance()->MakeParticleOfType(effects->particle, point, normal);
        SoundFacade::_pInstance()->PlayOneShotSFX(effects->bulletHit, point);
    }
}

void LevelRunnableSurface::OnFootStep(Vector3 footPosition) const {
    // The material is private to `LevelSurface`, so derived classes read it through the getter. A
    // surface without one stays silent.
    if (const SurfaceEffects* effects = EffectsOf(_pSurfaceType())) {
        SoundFacade::_pInstance()->PlayOneShotSFX(effects->footStep, footPosition);
    }
}

void LevelRunnableSurface::OnLand(Vector3 footPosition) const {
    if (const SurfaceEffects* effects = EffectsOf(_pSurfaceType())) {
        SoundFacade::_pInstance()->PlayOneShotSFX(effects->landing, footPosition);
    }
}
