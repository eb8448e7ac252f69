#pragma once

#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class ClipPlayer;
}

/// A full screen of the menus. It comes in with the clip named after its class and "_In", and leaves by playing that
/// clip backwards.
class MenuScreen : public ScreenSafeScreenBase, public IScreenTweener {
    ENGINE_TYPE(MenuScreen, ScreenSafeScreenBase)

public:
    /// Keeps a control that the tutorial has given a canvas above the tutorial's veil. Call it every frame.
    static void KeepHighlighted(SceneObject* control);

    bool _pIsAutoTweenIn() const override { return true; }
    bool _pIsAutoTweenOut() const override { return true; }
    float _pAutoTweenInDuration() const override { return CLIP_LENGTH / IN_SPEED; }
    float _pAutoTweenOutDuration() const override { return CLIP_LENGTH / -OUT_SPEED; }
    bool _pIsAutoTweenOutBlocking() const override { return true; }
    bool _pIsTweeningIn() const override { return IsClipPlaying() && !_exiting; }
    bool _pIsTweeningOut() const override { return IsClipPlaying() && _exiting; }
    void BeginAutoTweenIn() override { PlayClip(0, IN_SPEED); }
    void BeginAutoTweenOut() override { PlayClip(1, OUT_SPEED); }
    void ForceEndTween() override {}

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnScreenExitComplete() override;
    /// Leads to the headquarters.
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    Ref<ClipPlayer> _animation;
    bool _exiting = false;

private:
    static constexpr float CLIP_LENGTH = 0.833333f;
    static constexpr float IN_SPEED = 1.5f;
    static constexpr float OUT_SPEED = -2;

    std::string ClipName() const { return GetType().Name() + "_In"; }
    bool IsClipPlaying() const;
    void PlayClip(float normalisedTime, float speed);
};
