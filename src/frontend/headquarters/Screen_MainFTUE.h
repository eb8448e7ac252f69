#pragma once

#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class Button;
} // namespace engine

/// The headquarters screen of a first launch, which has nothing but a play button.
class Screen_MainFTUE : public ScreenSafeScreenBase {
    ENGINE_TYPE(Screen_MainFTUE, ScreenSafeScreenBase)

public:
    static constexpr const char* PLAYERPREFS_MAIN_FTUE = "MAIN_FTUE_COMPLETE";

    static Ref<Screen_MainFTUE> _pInstance() { return _instance; }

    /// True once the screen has been shown.
    bool _pIsFTUEComplete() const;
    void StartMission_OnClick();
    void OnNewScreensRegistered() override;

    /// What the tutorial highlights.
    Ref<SceneObject> _playButton;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnShowScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;
    static void DoStartMission();

    static inline Ref<Screen_MainFTUE> _instance;

    Ref<Button> _buttonPlay;
    bool _gameStarted = false;
};
