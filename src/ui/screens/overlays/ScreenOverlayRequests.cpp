/*
 * Turns requests for an overlay into a pop-up that opens or a flow that ends, by handing the base
 * class a setter and a getter bound to that screen.
 */
#include "ui/screens/overlays/ScreenOverlayRequests.h"

#include "ui/screens/ScreenBase.h"

namespace BraskoEngine {

ScreenOverlayRequests::ScreenOverlayRequests(ScreenBase* overlay, ERequestField requestIdFields)
    : BooleanStateRequests([screen = Ref(overlay)](bool wantShowing) { SetOverlayState(screen, wantShowing); },
                           [screen = Ref(overlay)] { return GetOverlayState(screen); }, false, requestIdFields) {}

void ScreenOverlayRequests::SetOverlayState(ScreenBase* overlay, bool wantShowing) {
    // Returning when the state already fits keeps a repeated request from opening the pop-up
    // twice.
    if (overlay == nullptr || overlay->_pIsShowing() == wantShowing) {
        return;
    }
    if (wantShowing) {
        ScreenBase::ShowPopupOverlay(overlay);
    } else {
        overlay->EndFlow();
    }
}

bool ScreenOverlayRequests::GetOverlayState(const ScreenBase* overlay) {
    return overlay != nullptr && overlay->_pIsShowing();
}

} // namespace BraskoEngine
