/*
 * Checks the heroine's x late in the frame and, once it is beyond the limit on either side, moves
 * the run's objects back by that limit. The distance moved is added up in _worldXOffset, so that
 * offset plus current x stays the same across a shift.
 */
#include "run/world/level/WorldOffsetController.h"

#include "engine/physics/Physics.h"
#include "inrun_ui/hud/HUDScoreFloaterManager.h"
#include "run/camera/CameraController.h"
#include "run/combat/ProjectileEffectsManager.h"
#include "run/heroine/Player.h"
#include "run/hostiles/Helicopter.h"
#include "run/hostiles/destructables/DestructableManager.h"
#include "run/hostiles/enemies/EnemyManager.h"
#include "run/hostiles/hazards/DroneManager.h"
#include "run/hostiles/hazards/MissileManager.h"
#include "run/world/coins/LevelCoinManager.h"
#include "run/world/level/LevelController.h"
#include "run/world/obstacles/ObstacleManager.h"
#include "run/world/pickups/LevelPickUpManager.h"
#include "run/world/pigeons/PigeonManager.h"

namespace {

// All of these have to move by the same x within one call, or they would end up displaced against
// each other. Whatever else keeps world positions between frames needs a call here too.
void ShiftWorld(float x) {
    LevelController::_pInstance()->WorldOffset(x);
    Player::_pInstance()->WorldOffset(x);
    Helicopter::_pInstance()->WorldOffset(x);
    EnemyManager::_pInstance()->WorldOffset(x);
    LevelCoinManager::_pInstance()->WorldOffset(x);
    LevelPickUpManager::_pInstance()->WorldOffset(x);
    MissileManager::_pInstance()->WorldOffset(x);
    PigeonManager::_pInstance()->WorldOffset(x);
    DroneManager::_pInstance()->WorldOffset(x);
    CameraController::_pInstance()->WorldOffset(x);
    ProjectileEffectsManager::_pInstance()->WorldOffset(x);
    ObstacleManager::_pInstance()->WorldOffset(x);
    DestructableManager::_pInstance()->WorldOffset(x);
    if (const Ref<HUDScoreFloaterManager> floaters = HUDScoreFloaterManager::_pInstance()) {
        floaters->WorldOffset(x);
    }
    // Brings the physics up to date with the moved transforms, so that later queries find the
    // colliders at their new places.
    Physics::SyncTransforms();
}

} // namespace

ENGINE_DESCRIBE(WorldOffsetController, type) {
    type.Field("_worldMaxXOffset", &WorldOffsetController::_worldMaxXOffset);
}

void WorldOffsetController::OnCreate() {
    _instance = this;
}

void WorldOffsetController::OnLateFrame() {
    const float playerX = Player::_pInstance()->_pPosition3D().x;
    if (std::abs(playerX) > _worldMaxXOffset) {
        // The step is the limit itself, not the heroine's x. With a limit of 10 and x = 10.4, the
        // offset grows by 10 and she lands at 0.4; at -10.4 the step is -10 and she lands at -0.4.
        const float shift = _worldMaxXOffset * Math::Sign(playerX);
        _worldXOffset += shift;
        ShiftWorld(-shift);
    }
}
