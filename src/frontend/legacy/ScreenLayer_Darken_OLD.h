#pragma once

#include "ui/screens/IScreenTweener.h"
#include "ui/screens/ScreenBase.h"

namespace engine {
class Image;
} // namespace engine

/// An earlier dimming layer, which can lift chosen elements above its veil. Nothing shows it.
class ScreenLayer_Darken_OLD : public ScreenBase, public IScreenTweener {
    ENGINE_TYPE(ScreenLayer_Darken_OLD, ScreenBase)

public:
    static Ref<ScreenLayer_Darken_OLD> _pInstance() { return _instance; }

    /// Lifts an element above the veil, where it can still be pressed.
    static void IgnoreUIElement(SceneObject& element);
    static void UnignoreUIElement(SceneObject& element);

    bool _pIsAutoTweenIn() const override { return true; }
    bool _pIsAutoTweenOut() const override { return true; }
    float _pAutoTweenInDuration() const override { return _fadeTime; }
    float _pAutoTweenOutDuration() const override { return _fadeTime; }
    bool _pIsAutoTweenOutBlocking() const override { return true; }
    bool _pIsTweeningIn() const override { return _tweenState == ScreenTweenType::TweenIn; }
    bool _pIsTweeningOut() const override { return _tweenState == ScreenTweenType::TweenOut; }
    void BeginAutoTweenIn() override;
    void BeginAutoTweenOut() override { _tweenState = ScreenTweenType::TweenOut; }
    void ForceEndTween() override;

private:
    void OnCreate() override;
    void OnRegisterScreen() override;
    void OnFrame() override;
    void Fade(float seconds);

    static inline Ref<ScreenLayer_Darken_OLD> _instance;

    Ref<Image> _darkenImage;
    float _fadeTime = 0;
    float _darkAlpha = 0;
    ScreenTweenType _tweenState = ScreenTweenType::Idle;
};
