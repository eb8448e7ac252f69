#pragma once

#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

/// Covers the game with a view of the mission's city while a scene is loaded.
class Screen_GameLoading : public ScreenSafeScreenBase {
    ENGINE_TYPE(Screen_GameLoading, ScreenSafeScreenBase)

public:
    enum class eEnvironment { HAMBURG, TURKEY };

    static Ref<Screen_GameLoading> _pInstance() { return _instance; }

    void OnNewScreensRegistered() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnShowScreen() override;

    static inline Ref<Screen_GameLoading> _instance;

    eEnvironment _location = eEnvironment::HAMBURG;
    Ref<SceneObject> _loadingSpinner;
    /// Seconds for a turn.
    float _spinningSpeed = 2;
    Ref<Image> _environmentBG;
    /// In the order of `eEnvironment`.
    std::vector<Ref<Sprite>> _environmentBGSprites;
};
