/*
 * Shows the active heroine in a set of her own, in a pose and from a camera angle that depend on
 * the screen. The public calls go through Activate, which renews the figure if the heroine has
 * changed, sets up the camera's layer, swaps the run's camera and light for the set's, and gives
 * her the pose. The camera is placed after that. Deactivate swaps the run's view back, but keeps
 * the figure for the next time.
 */
#include "frontend/world/PoseWorld.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "frontend/FrontEnd.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "run/camera/CameraController.h"

ENGINE_DESCRIBE(PoseWorld, type) {
    type.Field("_kyrelPosePosition", &PoseWorld::_kyrelPosePosition)
        .Field("_kyrelPrefabs", &PoseWorld::_kyrelPrefabs)
        .Field("_deactivateSceneLight", &PoseWorld::_deactivateSceneLight)
        .Field("_playerCam", &PoseWorld::_playerCam)
        .Field("_scenery", &PoseWorld::_scenery)
        .Field("_depthBehindScreens", &PoseWorld::_depthBehindScreens)
        .Field("_depthOverScreens", &PoseWorld::_depthOverScreens)
        .Field("_revivePosition", &PoseWorld::_revivePosition)
        .Field("_revivePosition4By3", &PoseWorld::_revivePosition4By3)
        .Field("_reviveRotation", &PoseWorld::_reviveRotation)
        .Field("_resultsPosition", &PoseWorld::_resultsPosition)
        .Field("_resultsPosition4By3", &PoseWorld::_resultsPosition4By3)
        .Field("_resultsRotation", &PoseWorld::_resultsRotation)
        .Field("_resultsSuccessPosition", &PoseWorld::_resultsSuccessPosition)
        .Field("_resultsSuccessPosition4By3", &PoseWorld::_resultsSuccessPosition4By3)
        .Field("_resultsSuccessRotation", &PoseWorld::_resultsSuccessRotation)
        .Field("_rewardUnlockPosition", &PoseWorld::_rewardUnlockPosition)
        .Field("_rewardUnlockPosition4By3", &PoseWorld::_rewardUnlockPosition4By3)
        .Field("_rewardUnlockRotation", &PoseWorld::_rewardUnlockRotation)
        .Field("_mirskRewardUnlockPosition", &PoseWorld::_mirskRewardUnlockPosition)
        .Field("_mirskRewardUnlockPosition4By3", &PoseWorld::_mirskRewardUnlockPosition4By3)
        .Field("_mirskRewardUnlockRotation", &PoseWorld::_mirskRewardUnlockRotation);
}

void PoseWorld::OnCreate() {
    _instance = this;
    // Switched off directly and not through SetShown, which would also touch the run's light and
    // camera.
    Owner().SetActive(false);
}

void PoseWorld::ActivateResultsFailedScreen() {
    Activate(MainMenuKyrel::eMode::IDLE, false);
    PlaceCamera(_resultsPosition, _resultsPosition4By3, _resultsRotation);
}

void PoseWorld::ActivateResultsSuccessScreen() {
    Activate(MainMenuKyrel::eMode::VICTORY, false);
    PlaceCamera(_resultsSuccessPosition, _resultsSuccessPosition4By3, _resultsSuccessRotation);
}

void PoseWorld::ActivateReviveScreen() {
    Activate(MainMenuKyrel::eMode::DEFEATED, false);
    PlaceCamera(_revivePosition, _revivePosition4By3, _reviveRotation);
}

void PoseWorld::ActivateRewardUnlockScreen() {
    Activate(MainMenuKyrel::eMode::VICTORY, true);
    // This has to follow Activate, which brings _kyrelType up to date; before it, the type could
    // still be that of the previous heroine.
    if (_kyrelType == MetaKyrel::eType::MIRSK) {
        PlaceCamera(_mirskRewardUnlockPosition, _mirskRewardUnlockPosition4By3, _mirskRewardUnlockRotation);
    } else {
        PlaceCamera(_rewardUnlockPosition, _rewardUnlockPosition4By3, _rewardUnlockRotation);
    }
}

void PoseWorld::Activate(MainMenuKyrel::eMode mode, bool isOverScreens) {
    RefreshKyrel();
    FrontEnd::SetActive(_scenery, !isOverScreens);
    // Over the screens just the depth is cleared, so what is already drawn stays visible around
    // her. Behind them the sky fills the background.
    _playerCam->SetClearMode(isOverScreens ? Camera::eClear::DEPTH : Camera::eClear::SKY);
    _playerCam->SetDepth(isOverScreens ? _depthOverScreens : _depthBehindScreens);
    SetShown(true);
    // The mode is set on each activation, since a figure that is kept still has the pose of the
    // last screen.
    _kyrel->SetMode(mode);
}

void PoseWorld::RefreshKyrel() {
    const Ref<MetaKyrel> active = MetaKyrelManager::_pActiveKyrel();
    const MetaKyrel::eType type = active ? active->_pType() : MetaKyrel::eType::ZARVEL;
    // _kyrelType starts as NONE, so the first activation with a real type builds a figure. Later
    // ones reuse it until the active heroine changes.
    if (type == _kyrelType) {
        return;
    }
    if (_kyrel) {
        Destroy(&_kyrel->Owner());
    }
    // The type's number is the index into the prefabs, so a new heroine needs an entry at her
    // place in the list; at() throws if the list is too short.
    _kyrel = Instantiate(*_kyrelPrefabs.at(static_cast<std::size_t>(type)), &_kyrelPosePosition->Owner());
    _kyrel->GetTransform().SetLocalPosition(Vector3(0));
    _kyrel->GetTransform().SetLocalEulerAngles(Vector3(0));
    _kyrelType = type;
}

// The run's camera and scene light are switched opposite to this set, so that the two never show
// together. The light is optional.
void PoseWorld::SetShown(bool isShown) {
    if (_deactivateSceneLight) {
        _deactivateSceneLight->SetEnabled(!isShown);
    }
    FrontEnd::SetActive(CameraController::_pInstance(), !isShown);
    Owner().SetActive(isShown);
}

void PoseWorld::PlaceCamera(Vector3 position, Vector3 narrowPosition, Vector3 rotation) {
    // The rotation is in world space but the position is relative to the camera's parent, so
    // turning the parent shifts the camera without turning its view.
    _playerCam->GetTransform().SetEulerAngles(rotation);
    _playerCam->GetTransform().SetLocalPosition(FrontEnd::IsNarrow() ? narrowPosition : position);
}
