/*
 * Runs a police car's siren and lights each frame. The siren depends on the distance to the player
 * and on the game state, while the lights all derive from one angle, which turns the flares and
 * also decides which side is lit.
 */
#include "run/world/scenery/PoliceCarFX.h"

#include "foundation/GlobalDefines.h"
#include "run/heroine/Player.h"
#include "shell/state/GameStateController.h"

namespace {

constexpr float SIREN_AUDIO_RANGE = 30;

} // namespace

ENGINE_DESCRIBE(PoliceCarFX, type) {
    type.Field("_spinSpeed", &PoliceCarFX::_spinSpeed)
        .Field("_rotation", &PoliceCarFX::_rotation)
        .Field("_leftLightOn", &PoliceCarFX::_leftLightOn)
        .Field("_leftFlare", &PoliceCarFX::_leftFlare)
        .Field("_rightLightOn", &PoliceCarFX::_rightLightOn)
        .Field("_rightFlare", &PoliceCarFX::_rightFlare)
        .Field("_coneLightOn", &PoliceCarFX::_coneLightOn)
        .Field("_coneFlare", &PoliceCarFX::_coneFlare);
}

void PoliceCarFX::OnFrame() {
    UpdateSiren();
    UpdateLights();
}

void PoliceCarFX::OnDisable() {
    // `UpdateSiren` can't stop the loop once frames no longer arrive, so it has to be stopped
    // here.
    _audioSource.Stop();
}

void PoliceCarFX::UpdateSiren() {
    // Only the distance along x counts; height and depth are ignored.
    const float distance = std::abs(GetTransform().Position().x - Player::_pInstance()->_pPosition3D().x);
    if (distance < SIREN_AUDIO_RANGE) {
        // Only play starts it: the end of a mission stops every loop, and a car beside her must not start its siren
        // again over the results.
        if (GameStateController::IsPlaying()) {
            _audioSource.Start(GlobalDefines::SOUNDGROUP_POPO_SIREN, GetTransform());
        }
    } else if (distance > SIREN_AUDIO_RANGE) {
        // At exactly the range neither branch acts, and the siren stays as it was.
        _audioSource.Stop();
    }
}

void PoliceCarFX::UpdateLights() {
    // The angle wraps to stay below 360: 350 plus a step of 20 gives 10. The comparison with 180
    // below relies on this.
    _rotation.y = Math::Repeat(_rotation.y + _spinSpeed * Time::Delta(), 360);
    for (const Ref<Transform>& flare : {_leftFlare, _rightFlare, _coneFlare}) {
        // The flares and the cone light may be left unset, but the left and right lights are used
        // unchecked and must be assigned.
        if (flare) {
            flare->SetLocalEulerAngles(_rotation);
        }
    }
    // Each side is lit for half a turn, so at 180 degrees a second they swap every second. The
    // cone goes with the right light.
    const bool isLeftOn = _rotation.y > 180;
    _leftLightOn->SetActive(isLeftOn);
    _rightLightOn->SetActive(!isLeftOn);
    if (_coneLightOn) {
        _coneLightOn->SetActive(!isLeftOn);
    }
}
