#pragma once

#include "inrun_ui/results/ResultsScreenBase.h"

/// The results of a failed mission, from which the player replays it or goes on to the trophy road.
class Screen_ResultsFail : public ResultsScreenBase {
    ENGINE_TYPE(Screen_ResultsFail, ResultsScreenBase)

public:
    static Ref<Screen_ResultsFail> _pInstance() { return _instance; }

    void NextBtn_OnClick();
    void ReplayBtn_OnClick();

private:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnFrame() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;
    void OnCountFinished() override;

    static inline Ref<Screen_ResultsFail> _instance;

    bool _fadeOut = false;
};
