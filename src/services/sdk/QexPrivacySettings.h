#pragma once

#include "engine/Engine.h"

namespace Kestrow::QexPlugins {

/// The player's consent, which the SDK keeps.
class QexPrivacySettings {
public:
    /// PA allows personalised ads, and NPA only others.
    enum class ConsentType { UA, NPA, PA, NE, UNKNOWN };
    enum class ConsentFormType { NONE, ANY, NO_PURCHASE };

    class PrivacySettingsDelegate;

    /// Once after the SDK's set-up: which consent form must be shown.
    static inline Event<ConsentFormType> OnRemoteConsentModeReadyEvent;

    static void CustomConsentSetConsent(ConsentType consent);
    static ConsentType CustomConsentGetConsent();
    static void ForgetUser();
};

} // namespace Kestrow::QexPlugins
