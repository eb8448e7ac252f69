/*
 * Runs the settings pop-up as four panels, of which ShowCorrectPanel leaves one active, and passes
 * button presses on to the sound, publisher and game services facades. OnShowScreen brings the
 * buttons up to date at each opening, and after that the handlers refresh what they change.
 * Signing in and out finish in callbacks; until then _isLoggingIn and _isLoggingOut make the
 * sign-in button ignore presses. Close returns to the state found at opening, while the credits
 * button sets a state of its own.
 */
#include "frontend/settings/Screen_Settings.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Sprite.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "frontend/FrontEnd.h"
#include "frontend/settings/ScreenLayer_RateApp.h"
#include "services/game_services/ProjectGameServicesFacade.h"
#include "services/publisher/BraskoKestrowFacade.h"
#include "shell/sound/SoundFacade.h"
#include "ui/text/Localise.h"

namespace {

using eGameState = GameStateController::eGameState;

// A publisher facade that does not exist counts as having no privacy settings, so the policy and
// terms buttons show instead.
bool HasPrivacySettings() {
    const Ref<BraskoKestrowFacade> publisher = BraskoKestrowFacade::_pInstance();
    return publisher && publisher->_pShouldShowPrivacySettings();
}

bool IsMoreAppsReady() {
    const Ref<BraskoKestrowFacade> publisher = BraskoKestrowFacade::_pInstance();
    return publisher && publisher->_pIsMoreAppsReady();
}

bool IsLoggedIn() {
    const Ref<ProjectGameServicesFacade> services = ProjectGameServicesFacade::_pInstance();
    return services && services->_pIsLoggedInGPGS();
}

// Nothing is put between the two parts, so any slash needed there must come from the setting or
// from the path.
void OpenPublisherPage(const char* path) {
    Device::OpenUrl(Settings::GetString("Publisher.website") + path);
}

} // namespace

ENGINE_DESCRIBE(Screen_Settings, type) {
    type.Field("_mainSettingsHolder", &Screen_Settings::_mainSettingsHolder)
        .Field("_privacySettingsHolder", &Screen_Settings::_privacySettingsHolder)
        .Field("_forgetMeHolder", &Screen_Settings::_forgetMeHolder)
        .Field("_requestSentHolder", &Screen_Settings::_requestSentHolder)
        .Field("_dataUseCrossButton", &Screen_Settings::_dataUseCrossButton)
        .Field("_dataUseTickButton", &Screen_Settings::_dataUseTickButton)
        .Field("_soundIcon", &Screen_Settings::_soundIcon)
        .Field("_soundOnIcon", &Screen_Settings::_soundOnIcon)
        .Field("_soundOffIcon", &Screen_Settings::_soundOffIcon)
        .Field("_privacySettingsButtonRoot", &Screen_Settings::_privacySettingsButtonRoot)
        .Field("_privacyPolicyRoot", &Screen_Settings::_privacyPolicyRoot)
        .Field("_termsOfUseRoot", &Screen_Settings::_termsOfUseRoot)
        .Field("_moreAppsButton", &Screen_Settings::_moreAppsButton)
        .Field("_dailyMissionsBtn", &Screen_Settings::_dailyMissionsBtn)
        .Field("_dailyMissionsIcon", &Screen_Settings::_dailyMissionsIcon)
        .Field("_dailyMissionsText", &Screen_Settings::_dailyMissionsText)
        .Field("_gpgsButtonRoot", &Screen_Settings::_gpgsButtonRoot)
        .Field("_gpgsButtonIcon", &Screen_Settings::_gpgsButtonIcon)
        .Field("_gpgsLogInIcon", &Screen_Settings::_gpgsLogInIcon)
        .Field("_gpgsLogOutIcon", &Screen_Settings::_gpgsLogOutIcon)
        .Field("_gpgsButtonText", &Screen_Settings::_gpgsButtonText)
        .Method("OnBackButtonPressed", &Screen_Settings::OnBackButtonPressed)
        .Method("OnSoundButtonPressed", &Screen_Settings::OnSoundButtonPressed)
        .Method("OnMusicButtonPressed", &Screen_Settings::OnMusicButtonPressed)
        .Method("OnCreditsButtonPressed", &Screen_Settings::OnCreditsButtonPressed)
        .Method("OnMoreGamesPressed", &Screen_Settings::OnMoreGamesPressed)
        .Method("RateApp_Test", &Screen_Settings::RateApp_Test)
        .Method("OnPrivacyPolicyPressed", &Screen_Settings::OnPrivacyPolicyPressed)
        .Method("OnTermsPressed", &Screen_Settings::OnTermsPressed)
        .Method("OnPrivacySettingsButtonPressed", &Screen_Settings::OnPrivacySettingsButtonPressed)
        .Method("OnPrivacySettingsQuitPressed", &Screen_Settings::OnPrivacySettingsQuitPressed)
        .Method("OnUseDataCrossPressed", &Screen_Settings::OnUseDataCrossPressed)
        .Method("OnUseDataTickPressed", &Screen_Settings::OnUseDataTickPressed)
        .Method("OnForgetMePressed", &Screen_Settings::OnForgetMePressed)
        .Method("OnForgetMeYesPressed", &Screen_Settings::OnForgetMeYesPressed)
        .Method("OnForgetMeNoPressed", &Screen_Settings::OnForgetMeNoPressed)
        .Method("OnForgetMeQuitPressed", &Screen_Settings::OnForgetMeQuitPressed)
        .Method("RequestSentConfirmPressed", &Screen_Settings::RequestSentConfirmPressed)
        .Method("OnDailyRewardButtonPressed", &Screen_Settings::OnDailyRewardButtonPressed)
        .Method("OnLeaderboardPressed", &Screen_Settings::OnLeaderboardPressed)
        .Method("OnGooglePlayButtonPressed", &Screen_Settings::OnGooglePlayButtonPressed);
}

void Screen_Settings::OnCreate() {
    ScreenBase::OnCreate();
    _instance = this;
}

void Screen_Settings::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // Read anew at each opening, because Close sends the game back to this state.
    _openedFrom = GameStateController::_pPreviousState();

    RefreshPrivacyButtons();
    // The refresh uses the publisher facade without a null check; HasPrivacySettings is false when
    // there is none, so this test guards it.
    if (HasPrivacySettings()) {
        RefreshUseDataUIAppearance();
    }
    RefreshMoreAppsUIAppearance();
    UpdateSoundButton();
    _gpgsButtonRoot->SetActive(true);
    RefreshGooglePlayButton();
    RefreshAchievementsButton();
}

void Screen_Settings::RefreshPrivacyButtons() {
    const bool hasPrivacySettings = HasPrivacySettings();
    _privacySettingsButtonRoot->SetActive(hasPrivacySettings);
    _privacyPolicyRoot->SetActive(!hasPrivacySettings);
    _termsOfUseRoot->SetActive(!hasPrivacySettings);
}

void Screen_Settings::OnDeviceBackButtonPressed(bool& isHandled) {
    // std::exchange marks the press as handled and returns the old value, so the screen goes back
    // only if nobody had taken the press before. With false passed in, the flag becomes true and
    // OnBackButtonPressed runs; with true, nothing happens.
    if (!std::exchange(isHandled, true)) {
        OnBackButtonPressed();
    }
}

void Screen_Settings::OnBackButtonPressed() {
    if (_mainSettingsHolder->IsActiveSelf()) {
        Close();
    } else if (_privacySettingsHolder->IsActiveSelf()) {
        ShowCorrectPanel(_mainSettingsHolder);
    } else {
        // What is left is the forget-me page or the request-sent page, and both lead back to the
        // privacy panel, not to the main one.
        ShowPrivacyPanel();
    }
}

void Screen_Settings::Close() {
    EndFlow();
    // Only a game that is still in SETTINGS is sent back, so a state that something else has set
    // is not overwritten.
    if (GameStateController::_pGameState() == eGameState::SETTINGS) {
        GameStateController::SetGameState(_openedFrom);
    }
}

void Screen_Settings::ShowCorrectPanel(Ref<SceneObject> panel) {
    for (const Ref<SceneObject>& each :
         {_mainSettingsHolder, _privacySettingsHolder, _forgetMeHolder, _requestSentHolder}) {
        // The argument has to be one of the four holders; any other object would switch them all
        // off.
        each->SetActive(each == panel);
    }
    // Being forgotten takes the privacy settings away.
    RefreshPrivacyButtons();
}

void Screen_Settings::OnSoundButtonPressed() {
    const Ref<SoundFacade> sound = SoundFacade::_pInstance();
    // The effects decide for both. If music is muted but effects are not, the first press mutes
    // both and the second turns both on, so the two cannot stay out of step after a press here.
    const bool isMuted = !sound->_pSoundFXMuted();
    sound->_pMusicMuted(isMuted);
    sound->_pSoundFXMuted(isMuted);
    UpdateSoundButton();
}

void Screen_Settings::OnMusicButtonPressed() {
    const Ref<SoundFacade> sound = SoundFacade::_pInstance();
    // Changes music alone. The sound icon needs no refresh, as it follows the effects only.
    sound->_pMusicMuted(!sound->_pMusicMuted());
}

void Screen_Settings::UpdateSoundButton() {
    _soundIcon->SetSprite(SoundFacade::_pInstance()->_pSoundFXMuted() ? _soundOffIcon : _soundOnIcon);
}

void Screen_Settings::OnCreditsButtonPressed() {
    // Does not go through Close, which would ask for the _openedFrom state before CREDITS.
    EndFlow();
    GameStateController::SetGameState(eGameState::CREDITS);
}

void Screen_Settings::OnMoreGamesPressed() {
    if (IsMoreAppsReady()) {
        BraskoKestrowFacade::_pInstance()->ShowMoreApps();
    } else {
        // Readiness may have changed since the button was last refreshed. In that case the press
        // opens nothing and only brings the button up to date.
        RefreshMoreAppsUIAppearance();
    }
}

void Screen_Settings::RefreshMoreAppsUIAppearance() {
    _moreAppsButton->SetInteractable(IsMoreAppsReady());
}

void Screen_Settings::RateApp_Test() {
    // Closing comes first, so the return to _openedFrom is asked for before the overlay is.
    Close();
    ShowPopupOverlay(ScreenLayer_RateApp::_pInstance());
}

void Screen_Settings::OnPrivacyPolicyPressed() {
    OpenPublisherPage("/apps-privacy-policy/");
}

void Screen_Settings::OnTermsPressed() {
    OpenPublisherPage("/terms-of-use/");
}

void Screen_Settings::OnPrivacySettingsButtonPressed() {
    if (HasPrivacySettings()) {
        ShowPrivacyPanel();
    } else {
        // RefreshPrivacyButtons hides this button when there are no privacy settings, so getting
        // here means that the answer has changed since or the button was left showing. The panel
        // stays shut.
        Log::Error("[Screen_Settings] Privacy settings button should not be enabled");
    }
}

void Screen_Settings::ShowPrivacyPanel() {
    // The consent buttons are set before the panel appears, so it opens with the present choice.
    RefreshUseDataUIAppearance();
    ShowCorrectPanel(_privacySettingsHolder);
}

void Screen_Settings::SetConsent(bool isGiven) {
    // Expects the publisher facade to exist, as the privacy panel is meant to open only when
    // HasPrivacySettings has found one.
    BraskoKestrowFacade::_pInstance()->SetPrivacyConsent(isGiven);
    RefreshUseDataUIAppearance();
}

void Screen_Settings::RefreshUseDataUIAppearance() {
    const bool isGiven = BraskoKestrowFacade::_pInstance()->GetPrivacyConsent();
    // The button on show offers the opposite of the present choice: with consent given it is the
    // cross, whose handler withdraws consent, and without it the tick, whose handler gives it.
    FrontEnd::SetActive(_dataUseCrossButton, isGiven);
    FrontEnd::SetActive(_dataUseTickButton, !isGiven);
}

void Screen_Settings::OnForgetMeYesPressed() {
    // The data must be cleared before the panel changes, because ShowCorrectPanel asks
    // HasPrivacySettings again and would otherwise act on the answer from before the clearing.
    BraskoKestrowFacade::_pInstance()->ClearPrivacyData();
    ShowCorrectPanel(_requestSentHolder);
}

void Screen_Settings::OnDailyRewardButtonPressed() {
    ShowGameServicesPage(&ProjectGameServicesFacade::ShowAchievementsUI);
}

void Screen_Settings::OnLeaderboardPressed() {
    ShowGameServicesPage(&ProjectGameServicesFacade::ShowLeaderboardUI);
}

// Takes the page as a pointer to a member function, so it can be called at once or kept for later.
// A signed-in player gets the page straight away; otherwise the page becomes the callback of LogIn
// and opens once that succeeds. Without a services facade the press does nothing.
void Screen_Settings::ShowGameServicesPage(void (ProjectGameServicesFacade::*showPage)()) {
    ProjectGameServicesFacade* services = ProjectGameServicesFacade::_pInstance();
    if (IsLoggedIn()) {
        (services->*showPage)();
    } else if (services != nullptr) {
        LogIn({services, showPage});
    }
}

void Screen_Settings::OnGooglePlayButtonPressed() {
    const Ref<ProjectGameServicesFacade> services = ProjectGameServicesFacade::_pInstance();
    // A second press while a request is still running is dropped, so this button cannot start a
    // sign-out on top of a sign-in, or the reverse.
    if (!services || _isLoggingIn || _isLoggingOut) {
        return;
    }
    if (!IsLoggedIn()) {
        LogIn({});
        return;
    }
    // Set before the request goes out. If the result came back at once and the flag were set
    // afterwards, it would stay true and the button would ignore every later press.
    _isLoggingOut = true;
    const auto onResult = [this] {
        _isLoggingOut = false;
        RefreshGooglePlayButton();
        RefreshAchievementsButton();
    };
    services->LogOutGPGS({this, onResult});
}

// Needs an existing services facade, which both callers check for. The flag goes up before the
// request for the same reason as in signing out.
void Screen_Settings::LogIn(Callback<> onLoggedIn) {
    _isLoggingIn = true;
    // onLoggedIn is captured by value, since the result may arrive after this method has returned
    // and its parameter is gone.
    const auto onResult = [this, onLoggedIn] {
        _isLoggingIn = false;
        RefreshGooglePlayButton();
        RefreshAchievementsButton();
        // The result carries no success value, so the facade is asked again. A sign-in that failed
        // still clears the flag and refreshes the buttons, but opens no page.
        if (IsLoggedIn()) {
            onLoggedIn();
        }
    };
    ProjectGameServicesFacade::_pInstance()->LogInGPGS({this, onResult});
}

void Screen_Settings::RefreshGooglePlayButton() {
    const bool isLoggedIn = IsLoggedIn();
    // Icon and text tell what a press will do, not how things stand: a signed-in player sees
    // LOG_OUT.
    _gpgsButtonIcon->SetSprite(isLoggedIn ? _gpgsLogOutIcon : _gpgsLogInIcon);
    _gpgsButtonText->SetText(::Localise(isLoggedIn ? "LOG_OUT" : "LOG_IN"));
}

void Screen_Settings::RefreshAchievementsButton() {
    // Enabled whether or not the player is signed in, because a press can start the sign-in
    // itself.
    _dailyMissionsBtn->SetInteractable(true);
    _dailyMissionsIcon->SetColor(_unlockedBtnColour);
    _dailyMissionsText->SetColor(_unlockedBtnColour);
}
