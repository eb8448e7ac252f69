/*
 * Adds the blast to a destructable: its end sounds an explosion, passes the kill radius to the
 * enemies and shakes the camera. Barrel and AmmoDump run that shared part first, then count
 * towards their own missions.
 */
#include "run/hostiles/destructables/Explosives.h"

#include "foundation/GlobalDefines.h"
#include "meta/missions/MetaMissionManager.h"
#include "run/camera/CameraController.h"
#include "run/hostiles/enemies/EnemyManager.h"
#include "shell/sound/SoundFacade.h"

ENGINE_DESCRIBE(ExplosiveDestructable, type) {
    type.Field("_killRadius", &ExplosiveDestructable::_killRadius)
        .Field("_cameraShakeLength", &ExplosiveDestructable::_cameraShakeLength)
        .Field("_cameraShakeIntensity", &ExplosiveDestructable::_cameraShakeIntensity);
}

ENGINE_DESCRIBE(Barrel, type) {}

ENGINE_DESCRIBE(AmmoDump, type) {
    type.Field("_intactModel", &AmmoDump::_intactModel);
}

ENGINE_DESCRIBE(BarrelManager, type) {}

void ExplosiveDestructable::OnDestroyed() {
    const Vector3 position = GetTransform().Position();
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_EXPLOSION, position);
    EnemyManager::_pInstance()->OnExplosion(position, _killRadius);
    CameraController::_pInstance()->AddCameraShake(_cameraShakeLength, _cameraShakeIntensity);
}

void Barrel::OnDestroyed() {
    // The base call makes the blast; without it the barrel would just fall apart.
    ExplosiveDestructable::OnDestroyed();
    MetaMissionManager::OnBarrelDestroyed(1);
}

void AmmoDump::Spawn(Vector3 position, Quaternion rotation, int targetPriority) {
    ExplosiveDestructable::Spawn(position, rotation, targetPriority);
    // Must follow the base spawn, which resets the pieces. Destroy shows them again.
    ShowPieces(false);
    _intactModel->SetActive(true);
}

void AmmoDump::OnDestroyed() {
    // The pieces are already visible and flying, so the whole model has to go.
    _intactModel->SetActive(false);
    ExplosiveDestructable::OnDestroyed();
    MetaMissionManager::OnCrateDestroyed(1);
}
