#pragma once

/// An animation that a screen drives as it shows and exits. A negative duration means that the tween has no fixed
/// length, and reports its own end through `ScreenBase::EndTweenIn` or `EndTweenOut`.
class IScreenTweener {
public:
    virtual ~IScreenTweener() = default;

    virtual bool _pIsAutoTweenIn() const = 0;
    virtual bool _pIsAutoTweenOut() const = 0;
    virtual float _pAutoTweenInDuration() const = 0;
    virtual float _pAutoTweenOutDuration() const = 0;
    /// Whether the next screen waits for this tween-out, rather than for the screen to be hidden.
    virtual bool _pIsAutoTweenOutBlocking() const = 0;
    virtual bool _pIsTweeningIn() const = 0;
    virtual bool _pIsTweeningOut() const = 0;
    virtual void BeginAutoTweenIn() = 0;
    virtual void BeginAutoTweenOut() = 0;
    /// Jumps to the end of the running tween.
    virtual void ForceEndTween() = 0;
};
