#pragma once

#include "ui/screens/ScreenBase.h"

class MetaMission;

/// The run's head-up display.
// TODO: the rest of the class.
class Screen_HUD : public ScreenBase {
    ENGINE_TYPE(Screen_HUD, ScreenBase)

public:
    static Ref<Screen_HUD> _pInstance() { return _instance; }

    enum class eState { NONE, MAIN, FTUE, PAUSE, COUNTDOWN };

    void SetState(eState /*state*/) {}
    void _pShouldFadeIn(bool /*shouldFadeIn*/) {}
    void ResetIntroMissionPopUps() {}
    void AddMissionComplete(Ref<MetaMission> /*mission*/) {}

    bool _showInstructionButtons = false;

private:
    static inline Ref<Screen_HUD> _instance;
};
