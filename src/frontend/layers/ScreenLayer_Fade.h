#pragma once

#include "ui/screens/ScreenBase.h"

namespace engine {
class Image;
} // namespace engine

/// A black sheet over a screen, which fades on scaled time.
class ScreenLayer_Fade : public ScreenBase {
    ENGINE_TYPE(ScreenLayer_Fade, ScreenBase)

public:
    static Ref<ScreenLayer_Fade> _pInstance() { return _instance; }

    /// The seconds are those of a whole fade, from black to clear or back.
    void FadeIn(float seconds) { FadeTo(0, seconds); }
    void FadeOut(float seconds) { FadeTo(1, seconds); }
    /// A running fade goes on from here.
    void SetAlpha(float alpha);
    bool _pFadeActive() const { return _fadeActive; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void FadeTo(float alpha, float seconds);

    static inline Ref<ScreenLayer_Fade> _instance;

    Ref<Image> _image;
    float _curAlpha = 0;
    float _dstAlpha = 0;
    float _time = 1;
    bool _fadeActive = false;
};
