#pragma once

#include "ui/screens/ScreenBase.h"

/// The first screen, which shows while the game starts up.
class Screen_Loading : public ScreenBase {
    ENGINE_TYPE(Screen_Loading, ScreenBase)

public:
    static Ref<Screen_Loading> _pInstance() { return _instance; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    static inline Ref<Screen_Loading> _instance;

    Ref<SceneObject> _loadingSpinner;
    /// Seconds for a turn.
    float _spinningSpeed = 2;
    Ref<SceneObject> _loadingScreen;
    Ref<SceneObject> _loadingScreen4_3;
};

/// A further loading screen, which nothing shows.
class Screen_LoadingFTUE : public ScreenBase {
    ENGINE_TYPE(Screen_LoadingFTUE, ScreenBase)

public:
    static Ref<Screen_LoadingFTUE> _pInstance() { return _instance; }

private:
    void OnCreate() override;

    static inline Ref<Screen_LoadingFTUE> _instance;
};
