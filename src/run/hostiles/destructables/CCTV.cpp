/*
 * A pooled camera that swings its pivot while intact and reports its destruction to the missions.
 * The view cone follows its life: on at spawn, off at destruction.
 */
#include "run/hostiles/destructables/CCTV.h"

#include "engine/render/Renderer.h"
#include "foundation/GlobalDefines.h"
#include "meta/missions/MetaMissionManager.h"
#include "shell/fidelity/FidelityFacade.h"
#include "shell/sound/SoundFacade.h"

ENGINE_DESCRIBE(CCTV, type) {
    type.Field("_pivot", &CCTV::_pivot)
        .Field("_pivotSpeed", &CCTV::_pivotSpeed)
        .Field("_pivotAngle", &CCTV::_pivotAngle)
        .Field("_viewCone", &CCTV::_viewCone);
}

void CCTV::Spawn(Vector3 position, Quaternion rotation, int targetPriority) {
    Destructable::Spawn(position, rotation, targetPriority);
    // Set at each spawn, because the last life may have ended with the cone off.
    _viewCone->SetEnabled(!FidelityFacade::_pInstance()->_pIsLowFidelity());
}

void CCTV::OnFrame() {
    Destructable::OnFrame();
    if (!_pIsDestroyed()) {
        // A speed of 2 and an angle of 30 swing it between -30 and 30 in about 3.1 seconds.
        _pivot->SetLocalEulerAngles({0, std::sin(Time::Now() * _pivotSpeed) * _pivotAngle, 0});
    }
}

void CCTV::OnDestroyed() {
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_DEVICE_DESTROYED, GetTransform().Position());
    _viewCone->SetEnabled(false);
    MetaMissionManager::OnCameraDestroyed(1);
}
