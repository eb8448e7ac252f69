#pragma once

#include "engine/Engine.h"

namespace Kestrow::QexPlugins {

/// The SDK's stand of the publisher's other games.
class QexPromotion {
public:
    class PromotionDelegate;

    static inline Event<bool> ReadyEvent;

    static bool IsReady();
    /// `onContinue` comes once: when the stand closes, or at once when the SDK refuses.
    static bool ShowStand(const std::string& location, Callback<> onContinue);

private:
    static inline Callback<> _onContinueAction;
};

} // namespace Kestrow::QexPlugins
