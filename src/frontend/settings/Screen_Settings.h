#pragma once

#include "shell/state/GameStateController.h"
#include "ui/screens/ScreenBase.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
} // namespace engine

class ProjectGameServicesFacade;

/// The settings pop-up: sound, credits, the game services and the privacy pages. One of its four panels shows at a
/// time.
class Screen_Settings : public ScreenBase {
    ENGINE_TYPE(Screen_Settings, ScreenBase)

public:
    static Ref<Screen_Settings> _pInstance() { return _instance; }

    /// Goes one panel back; from the main one, back to the menu that the pop-up was opened from.
    void OnBackButtonPressed();
    /// Switches music and effects together.
    void OnSoundButtonPressed();
    void OnMusicButtonPressed();
    void OnCreditsButtonPressed();
    void OnMoreGamesPressed();
    void RateApp_Test();

    void OnPrivacyPolicyPressed();
    void OnTermsPressed();
    void OnPrivacySettingsButtonPressed();
    void OnPrivacySettingsQuitPressed() { ShowCorrectPanel(_mainSettingsHolder); }
    void OnUseDataCrossPressed() { SetConsent(false); }
    void OnUseDataTickPressed() { SetConsent(true); }
    void OnForgetMePressed() { ShowCorrectPanel(_forgetMeHolder); }
    void OnForgetMeYesPressed();
    void OnForgetMeNoPressed() { ShowPrivacyPanel(); }
    void OnForgetMeQuitPressed() { ShowPrivacyPanel(); }
    void RequestSentConfirmPressed() { ShowPrivacyPanel(); }

    /// The achievements button.
    void OnDailyRewardButtonPressed();
    void OnLeaderboardPressed();
    void OnGooglePlayButtonPressed();

private:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    void Close();
    void ShowCorrectPanel(Ref<SceneObject> panel);
    void ShowPrivacyPanel();
    void SetConsent(bool isGiven);
    void RefreshUseDataUIAppearance();
    void RefreshMoreAppsUIAppearance();
    void RefreshPrivacyButtons();
    void UpdateSoundButton();
    void RefreshGooglePlayButton();
    void RefreshAchievementsButton();

    /// Signs in first, if need be.
    void ShowGameServicesPage(void (ProjectGameServicesFacade::*showPage)());
    void LogIn(Callback<> onLoggedIn);

    static inline Ref<Screen_Settings> _instance;

    Ref<SceneObject> _mainSettingsHolder;
    Ref<SceneObject> _privacySettingsHolder;
    Ref<SceneObject> _forgetMeHolder;
    Ref<SceneObject> _requestSentHolder;

    Ref<Button> _dataUseCrossButton;
    Ref<Button> _dataUseTickButton;
    Ref<Image> _soundIcon;
    Ref<Sprite> _soundOnIcon;
    Ref<Sprite> _soundOffIcon;
    Ref<SceneObject> _privacySettingsButtonRoot;
    Ref<SceneObject> _privacyPolicyRoot;
    Ref<SceneObject> _termsOfUseRoot;
    Ref<Button> _moreAppsButton;

    // The achievements button.
    Ref<Button> _dailyMissionsBtn;
    Ref<Image> _dailyMissionsIcon;
    Ref<Label> _dailyMissionsText;

    Ref<SceneObject> _gpgsButtonRoot;
    Ref<Image> _gpgsButtonIcon;
    Ref<Sprite> _gpgsLogInIcon;
    Ref<Sprite> _gpgsLogOutIcon;
    Ref<Label> _gpgsButtonText;

    Color _unlockedBtnColour = Colors::WHITE;
    bool _isLoggingIn = false;
    bool _isLoggingOut = false;
    GameStateController::eGameState _openedFrom = GameStateController::eGameState::HQ;
};
