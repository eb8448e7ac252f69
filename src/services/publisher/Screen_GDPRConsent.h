#pragma once

#include "ui/screens/ScreenBase.h"

/// Asks for the player's consent on the first start. The game does not go on without an answer.
class Screen_GDPRConsent : public ScreenBase {
    ENGINE_TYPE(Screen_GDPRConsent, ScreenBase)

public:
    /// Emptied by the next answer.
    static inline Event<> _pOnNextChoiceMade;

    static Ref<Screen_GDPRConsent> _pInstance() { return _instance; }

    void OnYesPressed();
    void OnNoPressed();

private:
    void OnRegisterScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;
    void OnChoiceMade();

    static inline Ref<Screen_GDPRConsent> _instance;
};
