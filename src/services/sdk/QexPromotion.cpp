/*
 * Opens the publisher's stand and lets the game go on once it closes. ShowStand holds the callback
 * in a static slot if the SDK agrees, and the delegate takes it out on the closing message.
 */
#include "services/sdk/QexPromotion.h"

#include "services/sdk/QexCore.h"
#include "services/sdk/impl/IQexImpl.h"
#include "services/sdk/impl/QexMessages.h"

namespace Kestrow::QexPlugins {

/// Receives the messages about the stand.
class QexPromotion::PromotionDelegate : public Component {
    ENGINE_TYPE(PromotionDelegate, Component)

    void OnPromotionLoaded(const std::string& json) { QexMessages::RelayLoaded(json, ReadyEvent); }
    void OnPromotionClosed() { _onContinueAction.Take()(); }
};

ENGINE_DESCRIBE(QexPromotion::PromotionDelegate, type) {
    type.Method("OnPromotionLoaded", &PromotionDelegate::OnPromotionLoaded)
        .Method("OnPromotionClosed", &PromotionDelegate::OnPromotionClosed);
}

// Asks the implementation each time; no state is kept here from the loaded message.
bool QexPromotion::IsReady() {
    return IQexImpl::Get().IsStandReady();
}

bool QexPromotion::ShowStand(const std::string& location, Callback<> onContinue) {
    return QexCore::HoldUntilClosed(IQexImpl::Get().ShowStand(location), std::move(onContinue), _onContinueAction);
}

} // namespace Kestrow::QexPlugins
