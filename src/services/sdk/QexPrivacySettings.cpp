/*
 * Passes the player's consent between the game and the SDK, which exchange it as enum names in
 * text. The SDK's message about the consent form is parsed by the delegate and raised as an event,
 * while setting, reading and forgetting consent go straight to the implementation.
 */
#include "services/sdk/QexPrivacySettings.h"

#include "foundation/json/JsonExtensions.h"
#include "services/sdk/impl/IQexImpl.h"

#include <nlohmann/json.hpp>

namespace Kestrow::QexPlugins {

namespace {

using ConsentFormType = QexPrivacySettings::ConsentFormType;

constexpr bool IGNORE_CASE = true;

// Parses without exceptions, so broken JSON only logs an error and the lookup still runs. As case
// is ignored, no_purchase gives NO_PURCHASE, and a name that matches nothing gives NONE.
ConsentFormType ReadFormType(const std::string& json) {
    std::string name;
    if (!Extensions::TryGetStringChildValue(Json::parse(json, nullptr, false), "consentFormType", name)) {
        Log::Error("QexPrivacySettings::OnRemoteConsentModeReady failed to serialize message.");
    }
    return EnumFromName<ConsentFormType>(name, IGNORE_CASE).value_or(ConsentFormType::NONE);
}

} // namespace

/// Receives the message that says which consent form is needed.
class QexPrivacySettings::PrivacySettingsDelegate : public Component {
    ENGINE_TYPE(PrivacySettingsDelegate, Component)

    void OnRemoteConsentModeReady(const std::string& json) {
        Log::Info("QexPrivacySettings::OnRemoteConsentModeReady jsonMessage: {}", json);
        const ConsentFormType formType = ReadFormType(json);
        if (!OnRemoteConsentModeReadyEvent.HasListeners()) {
            Log::Info("QexPrivacySettings::OnRemoteConsentModeReadyEvent fired but no one is registered to it.");
        }
        OnRemoteConsentModeReadyEvent.Raise(formType);
    }
};

ENGINE_DESCRIBE(QexPrivacySettings::PrivacySettingsDelegate, type) {
    type.Method("OnRemoteConsentModeReady", &PrivacySettingsDelegate::OnRemoteConsentModeReady);
}

// The enumerator's own name is what gets sent, so renaming one changes what the SDK receives.
void QexPrivacySettings::CustomConsentSetConsent(ConsentType consent) {
    IQexImpl::Get().SetConsent(EnumName(consent));
}

QexPrivacySettings::ConsentType QexPrivacySettings::CustomConsentGetConsent() {
    // An answer that names no consent type, as when none is known, reads as UNKNOWN.
    return EnumFromName<ConsentType>(IQexImpl::Get().GetConsent(), IGNORE_CASE).value_or(ConsentType::UNKNOWN);
}

void QexPrivacySettings::ForgetUser() {
    IQexImpl::Get().ForgetUser();
}

} // namespace Kestrow::QexPlugins
