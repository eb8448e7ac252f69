#pragma once

#include "engine/Engine.h"

namespace Kestrow::QexPlugins {

/// The SDK's interstitials.
class QexInterstitials {
public:
    class InterstitialsDelegate;

    static inline Event<bool> ReadyEvent;

    /// `onContinue` comes once: when the ad closes, or at once when the SDK refuses.
    static bool Show(const std::string& location, Callback<> onContinue);

private:
    static inline Callback<> _onContinueAction;
};

} // namespace Kestrow::QexPlugins
