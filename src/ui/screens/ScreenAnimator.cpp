/*
 * Lets an Animator play a screen's tweens. The screen sets "SHOW", and the end comes back through
 * an animation event or through ScreenAnimatorStateBehaviour. Both durations are -1, so with no
 * other timed tweener the screen waits for that report.
 */
#include "ui/screens/ScreenAnimator.h"

ENGINE_DESCRIBE(ScreenAnimator, type) {
    type.Field("_isAutoTweenIn", &ScreenAnimator::_isAutoTweenIn)
        .Field("_isAutoTweenOut", &ScreenAnimator::_isAutoTweenOut)
        .Field("_isAutoTweenOutBlocking", &ScreenAnimator::_isAutoTweenOutBlocking)
        .Method("ANIM_EVENT_EndTweenIn", &ScreenAnimator::ANIM_EVENT_EndTweenIn)
        .Method("ANIM_EVENT_EndTweenOut", &ScreenAnimator::ANIM_EVENT_EndTweenOut);
}

void ScreenAnimator::OnCreate() {
    // The screen and the animator must sit on this same object; later calls use both unchecked.
    _screen = GetComponent<ScreenBase>();
    _animator = GetComponent<Animator>();
}

ENGINE_DESCRIBE(ScreenAnimatorStateBehaviour, type) {
    type.Field("_animationType", &ScreenAnimatorStateBehaviour::_animationType);
}

void ScreenAnimatorStateBehaviour::OnStateExit(Animator& animator, const AnimatorStateInfo&, int) {
    const Ref<ScreenAnimator> relay = animator.GetComponent<ScreenAnimator>();
    if (!relay) {
        Log::Error("[ScreenAnimatorStateBehaviour] Expected ScreenAnimator component");
    } else if (_animationType == EAnimationType::TWEEN_IN) {
        relay->ANIM_EVENT_EndTweenIn();
    } else if (_animationType == EAnimationType::TWEEN_OUT) {
        relay->ANIM_EVENT_EndTweenOut();
    }
}
