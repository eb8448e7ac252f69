#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
}

/// Fades the run to and from black around death, revive and extraction, on game time.
class HUDBlackFade : public Component {
    ENGINE_TYPE(HUDBlackFade, Component)

public:
    /// IN leads to black.
    enum class eFadingDirection { IN, OUT };

    static Ref<HUDBlackFade> _pInstance() { return _instance; }

    void FadeToBlack(float time);
    /// Shows nothing unless the black is visible already.
    void FadeToTransparent(float time);
    void SetOpaque();
    void SetTransparent();
    bool _pFullyOpaque() const { return _alpha >= 1; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void SetFadeSpeedFromTime(float time);
    void UpdateColor();

    static inline Ref<HUDBlackFade> _instance;

    Ref<Image> _black;
    eFadingDirection _fadeDirection = eFadingDirection::IN;
    float _alpha = 0;
    float _fadeSpeed = 0;
};
