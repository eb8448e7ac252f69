#pragma once

#include "engine/animation/Animator.h"
#include "ui/screens/ScreenBase.h"

/// Lets the animator on a screen's object tween it: the screen sets "SHOW", and the animator reports each end.
class ScreenAnimator : public Component, public IScreenTweener {
    ENGINE_TYPE(ScreenAnimator, Component)

public:
    bool _pIsAutoTweenIn() const override { return _isAutoTweenIn; }
    bool _pIsAutoTweenOut() const override { return _isAutoTweenOut; }
    float _pAutoTweenInDuration() const override { return -1; }
    float _pAutoTweenOutDuration() const override { return -1; }
    bool _pIsAutoTweenOutBlocking() const override { return _isAutoTweenOutBlocking; }
    bool _pIsTweeningIn() const override { return false; }
    bool _pIsTweeningOut() const override { return false; }
    void BeginAutoTweenIn() override { _animator->SetBool("SHOW", true); }
    void BeginAutoTweenOut() override { _animator->SetBool("SHOW", false); }
    void ForceEndTween() override {}

    void ANIM_EVENT_EndTweenIn() { _screen->EndTweenIn(); }
    void ANIM_EVENT_EndTweenOut() { _screen->EndTweenOut(); }

private:
    void OnCreate() override;

    bool _isAutoTweenIn = false;
    bool _isAutoTweenOut = false;
    bool _isAutoTweenOutBlocking = false;
    Ref<ScreenBase> _screen;
    Ref<Animator> _animator;
};

/// Reports the end of a screen's tween when the animator leaves the state that has it.
class ScreenAnimatorStateBehaviour : public AnimatorStateBehaviour {
    ENGINE_TYPE(ScreenAnimatorStateBehaviour, AnimatorStateBehaviour)

public:
    enum class EAnimationType { NULL_, TWEEN_IN, TWEEN_OUT };

    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;

private:
    EAnimationType _animationType = EAnimationType::NULL_;
};
