/*
 * Stores the player's answer through the facade, then raises the event that lets start-up go on.
 */
#include "services/publisher/Screen_GDPRConsent.h"

#include "engine/app/Application.h"
#include "services/publisher/BraskoKestrowFacade.h"

ENGINE_DESCRIBE(Screen_GDPRConsent, type) {
    type.Method("OnYesPressed", &Screen_GDPRConsent::OnYesPressed)
        .Method("OnNoPressed", &Screen_GDPRConsent::OnNoPressed);
}

void Screen_GDPRConsent::OnRegisterScreen() {
    ScreenBase::OnRegisterScreen();
    if (_instance) {
        Log::Error("[Screen_GDPRConsent] Instance already exists");
        Destroy(&Owner());
        return;
    }
    _instance = this;
}

void Screen_GDPRConsent::OnDeviceBackButtonPressed(bool& isHandled) {
    ScreenBase::OnDeviceBackButtonPressed(isHandled);
    // The base screen has first say. If it leaves the press unhandled, the game quits, so going
    // back cannot skip the question.
    if (!isHandled) {
        Application::RequestQuit();
    }
}

void Screen_GDPRConsent::OnYesPressed() {
    BraskoKestrowFacade::_pInstance()->SetPrivacyConsent(true);
    OnChoiceMade();
}

void Screen_GDPRConsent::OnNoPressed() {
    BraskoKestrowFacade::_pInstance()->SetPrivacyConsent(false);
    OnChoiceMade();
}

void Screen_GDPRConsent::OnChoiceMade() {
    // The event is emptied before its listeners run, so a second press does not continue start-up
    // twice.
    std::exchange(_pOnNextChoiceMade, {}).Raise();
}
