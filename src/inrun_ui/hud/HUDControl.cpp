#include "inrun_ui/hud/HUDControl.h"

#include "engine/input/Input.h"

#include <algorithm>

namespace {

constexpr float PRESSED_SCALE = 0.88f;

} // namespace

ENGINE_DESCRIBE(HUDControl, type) {
    type.Field("_keys", &HUDControl::_keys)
        .Field("_onDown", &HUDControl::_onDown)
        .Field("_onUp", &HUDControl::_onUp)
        .Field("_face", &HUDControl::_face);
}

void HUDControl::OnFrame() {
    // The release goes first, so that rolling from one key to another ends with the control held.
    if (std::ranges::any_of(_keys, &Input::WentUp)) {
        Release();
    }
    if (std::ranges::any_of(_keys, &Input::WentDown)) {
        Press();
    }
}

void HUDControl::OnDisable() {
    _face->SetLocalScale(Vector3(1));
}

void HUDControl::Press() {
    _face->SetLocalScale(Vector3(PRESSED_SCALE));
    _onDown.Invoke();
}

void HUDControl::Release() {
    _face->SetLocalScale(Vector3(1));
    _onUp.Invoke();
}
