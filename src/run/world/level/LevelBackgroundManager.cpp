/*
 * Arranges background pieces in a row and recycles them as the camera moves. Initialise gathers
 * the pieces and sums their widths, Reset lays them out, and UpdateVisible shifts any piece
 * outside the view by that sum. Both work from the point where the camera looks at the background
 * plane.
 */
#include "run/world/level/LevelBackgroundManager.h"

#include "run/camera/CameraController.h"

ENGINE_DESCRIBE(LevelBackground, type) {
    type.Field("_width", &LevelBackground::_width);
}

ENGINE_DESCRIBE(LevelBackgroundManager, type) {
    type.Field("_viewWidth", &LevelBackgroundManager::_viewWidth)
        .Field("_viewDepth", &LevelBackgroundManager::_viewDepth);
}

void LevelBackgroundManager::OnCreate() {
    _instance = this;
}

void LevelBackgroundManager::Initialise() {
    _backgroundPieces = Owner().GetComponentsInChildren<LevelBackground>();
    _sumOfPieceWidths = 0;
    for (const Ref<LevelBackground>& piece : _backgroundPieces) {
        _sumOfPieceWidths += piece->_pWidth();
    }
}

void LevelBackgroundManager::Reset() {
    float x = GetProjectedCameraX() - _viewWidth;
    for (const Ref<LevelBackground>& piece : _backgroundPieces) {
        piece->Reset(x);
        x += piece->_pWidth();
    }
}

void LevelBackgroundManager::UpdateVisible() {
    const float left = GetProjectedCameraX() - _viewWidth;
    const float right = left + 2 * _viewWidth;
    // With a total of 90 and a view from 100 to 160, a piece of width 30 at 60 ends at 90 and
    // moves to 150. Shifting by the whole sum keeps the pieces end to end.
    for (const Ref<LevelBackground>& piece : _backgroundPieces) {
        const float x = piece->GetTransform().Position().x;
        if (x + piece->_pWidth() < left) {
            piece->WorldOffset(_sumOfPieceWidths);
        } else if (x > right) {
            piece->WorldOffset(-_sumOfPieceWidths);
        }
    }
}

void LevelBackgroundManager::WorldOffset(float x) {
    for (const Ref<LevelBackground>& piece : _backgroundPieces) {
        piece->WorldOffset(x);
    }
}

float LevelBackgroundManager::GetProjectedCameraX() const {
    const Transform& camera = CameraController::_pInstance()->GetTransform();
    const Vector3 position = camera.Position();
    const Vector3 forward = camera.Forward();
    // Scales the view direction until it reaches the plane's depth. With z -10, depth 30 and a
    // forward of (0.6, 0, 0.8), the factor is 50 and x grows by 30. Forward z must not be 0.
    return position.x + forward.x * ((_viewDepth - position.z) / forward.z);
}
