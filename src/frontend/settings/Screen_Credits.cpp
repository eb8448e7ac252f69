/*
 * Keeps its scroll bar out of sight and leaves for the HQ state, whether by the close button or by
 * the device's back button.
 */
#include "frontend/settings/Screen_Credits.h"

#include "engine/canvas/RectTransform.h"
#include "shell/state/GameStateController.h"

namespace {

constexpr Vector2 OUT_OF_VIEW{3000, 0};

} // namespace

ENGINE_DESCRIBE(Screen_Credits, type) {
    type.Field("_verticalScrollBar", &Screen_Credits::_verticalScrollBar)
        .Method("CloseCredits_OnClick", &Screen_Credits::CloseCredits_OnClick);
}

void Screen_Credits::OnCreate() {
    ScreenSafeScreenBase::OnCreate();
    _instance = this;
    if (_verticalScrollBar) {
        _verticalScrollBar->SetAnchoredPosition(OUT_OF_VIEW);
    }
}

void Screen_Credits::CloseCredits_OnClick() {
    EndFlow();
    GameStateController::SetGameState(GameStateController::eGameState::HQ);
}

void Screen_Credits::OnDeviceBackButtonPressed(bool& isHandled) {
    ScreenSafeScreenBase::OnDeviceBackButtonPressed(isHandled);
    // The base class is asked first, so a press that it has handled does not also close the
    // credits.
    if (!isHandled) {
        CloseCredits_OnClick();
    }
}
