/*
 * Shows an interstitial and lets the game continue once it is over. Show leaves the game's
 * callback in a static slot when the SDK agrees; the closing message, delivered to the delegate on
 * QexCore's message object, takes it out and runs it. From the shown message to the closing one,
 * the delegate also asks for the game's music to be paused.
 */
#include "services/sdk/QexInterstitials.h"

#include "services/sdk/QexCore.h"
#include "services/sdk/impl/IQexImpl.h"
#include "services/sdk/impl/QexMessages.h"

namespace Kestrow::QexPlugins {

/// Receives the messages about interstitials.
class QexInterstitials::InterstitialsDelegate : public Component {
    ENGINE_TYPE(InterstitialsDelegate, Component)

    static constexpr auto CALLER = QexCore::QexSoundMgr::Caller::INTERSTITIAL;

    void OnInterstitialLoaded(const std::string& json) { QexMessages::RelayLoaded(json, ReadyEvent); }
    void OnInterstitialShown() { QexCore::SoundMgr().PauseGameMusic(true, CALLER); }

    void OnInterstitialClosed() {
        // Lets go of the music before the game continues, so the callback runs with this ad's
        // pause already lifted.
        QexCore::SoundMgr().PauseGameMusic(false, CALLER);
        _onContinueAction.Take()();
    }
};

ENGINE_DESCRIBE(QexInterstitials::InterstitialsDelegate, type) {
    type.Method("OnInterstitialLoaded", &InterstitialsDelegate::OnInterstitialLoaded)
        .Method("OnInterstitialShown", &InterstitialsDelegate::OnInterstitialShown)
        .Method("OnInterstitialClosed", &InterstitialsDelegate::OnInterstitialClosed);
}

bool QexInterstitials::Show(const std::string& location, Callback<> onContinue) {
    return QexCore::HoldUntilClosed(IQexImpl::Get().ShowInterstitial(location), std::move(onContinue),
                                    _onContinueAction);
}

} // namespace Kestrow::QexPlugins
