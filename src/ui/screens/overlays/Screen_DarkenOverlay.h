#pragma once

#include "ui/screens/ScreenBase.h"
#include "ui/screens/overlays/ScreenOverlayRequests.h"

namespace engine {
class Image;
} // namespace engine

/// Darkens the whole screen while anybody asks for that, and can lift chosen elements above the darkness.
class Screen_DarkenOverlay : public ScreenBase, public IScreenTweener {
    ENGINE_TYPE(Screen_DarkenOverlay, ScreenBase)

public:
    using Elements = std::vector<Ref<SceneObject>>;

    static constexpr const char* NO_DARKEN_LAYER_NAME = "NoDarken";

    // These two do nothing without a registered overlay.
    static void RequestDarken(BooleanStateRequests::Source requester, const Elements& ignoreElems = {});
    static void RequestUndarken(BooleanStateRequests::Source requester, const Elements& unignoreElems = {});
    /// The element stays lifted until it is restored, whatever the overlay does.
    static void IgnoreUIElement(SceneObject& elem);
    /// One that was never lifted counts as having had no canvas, and loses its own.
    static void UnignoreUIElement(SceneObject& elem);

    bool _pIsAutoTweenIn() const override { return true; }
    bool _pIsAutoTweenOut() const override { return true; }
    float _pAutoTweenInDuration() const override { return _fadeTime; }
    float _pAutoTweenOutDuration() const override { return _fadeTime; }
    bool _pIsAutoTweenOutBlocking() const override { return true; }
    bool _pIsTweeningIn() const override { return _tweenState == ScreenTweenType::TweenIn; }
    bool _pIsTweeningOut() const override { return _tweenState == ScreenTweenType::TweenOut; }
    void BeginAutoTweenIn() override;
    void BeginAutoTweenOut() override;
    void ForceEndTween() override;

private:
    void OnCreate() override;
    void OnRegisterScreen() override;
    void OnFrame() override;
    void UpdateAlpha(float seconds);
    void SetAlpha(float alpha);

    static inline Ref<Screen_DarkenOverlay> _instance;

    /// Its alpha in the template is that of full darkness.
    Ref<Image> _darkenImage;
    float _fadeTime = 0;

    float _darkAlpha = 0;
    ScreenTweenType _tweenState = ScreenTweenType::Idle;
    std::optional<BraskoEngine::ScreenOverlayRequests> _darkenRequests;
};
