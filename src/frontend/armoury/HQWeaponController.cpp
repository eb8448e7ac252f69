/*
 * Turns the camera in place and then sets it back from this object along its line of sight, which
 * makes it circle the model while facing it. Only the angles carry over from frame to frame; the
 * position is worked out from them each time.
 */
#include "frontend/armoury/HQWeaponController.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"

namespace {

// A full circle takes 360 / 30 = 12 seconds, whatever the frame rate.
constexpr float DEGREES_PER_SECOND = -30;
constexpr Vector3 START_ANGLES{0, 120, 0};

} // namespace

ENGINE_DESCRIBE(HQWeaponController, type) {
    type.Field("_camera", &HQWeaponController::_camera)
        .Field("_distance", &HQWeaponController::_distance)
        .Field("_allGuns", &HQWeaponController::_allGuns);
}

void HQWeaponController::OnCreate() {
    _instance = this;
    // The viewer stays switched off until a weapon is activated.
    Deactivate();
}

Ref<Texture> HQWeaponController::_pPicture() const {
    return _camera->TargetTexture();
}

void HQWeaponController::Activate(eWeaponType type) {
    Owner().SetActive(true);
    for (int i = 0; i < std::ssize(_allGuns); ++i) {
        // The type's value is the index into the list, so the models must stand in that order. A
        // value outside the list hides them all.
        _allGuns[i]->SetActive(i == static_cast<int>(type));
    }
    PlaceCamera();
}

void HQWeaponController::ResetRotation() {
    _camera->GetTransform().SetEulerAngles(START_ANGLES);
    PlaceCamera();
}

void HQWeaponController::OnFrame() {
    _camera->GetTransform().Rotate({0, DEGREES_PER_SECOND * Time::Delta(), 0});
    PlaceCamera();
}

void HQWeaponController::PlaceCamera() {
    Transform& camera = _camera->GetTransform();
    // Must follow every change of the angles, or the camera would look past the model.
    camera.SetPosition(GetTransform().Position() - camera.Forward() * _distance);
}
