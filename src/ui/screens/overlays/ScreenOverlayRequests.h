#pragma once

#include "foundation/flow/BooleanStateRequests.h"

class ScreenBase;

namespace BraskoEngine {

/// Keeps an overlay showing, as a pop-up, for as long as anybody asks for it.
class ScreenOverlayRequests : public BooleanStateRequests {
public:
    using BooleanStateRequests::BooleanStateRequests;
    ScreenOverlayRequests(ScreenBase* overlay, ERequestField requestIdFields);

    static void SetOverlayState(ScreenBase* overlay, bool wantShowing);
    static bool GetOverlayState(const ScreenBase* overlay);
};

} // namespace BraskoEngine
