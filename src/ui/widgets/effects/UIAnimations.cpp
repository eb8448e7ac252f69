/*
 * Plays clips by name on a clip player, either the one chosen in the layout or one named by the
 * caller. Both ways end in PlayAnimation, which checks the button.
 */
#include "ui/widgets/effects/UIAnimations.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Button.h"

ENGINE_DESCRIBE(UIAnimations, type) {
    type.Field("_myAnimation", &UIAnimations::_myAnimation)
        .Field("_animationToPlay", &UIAnimations::_animationToPlay)
        .Method("PlayAnim_OnClick", &UIAnimations::PlayAnim_OnClick)
        .Method("PlayAnimation", &UIAnimations::PlayAnimation);
}

void UIAnimations::OnCreate() {
    // Later ones leave the slot alone while it is taken.
    if (!_instance) {
        _instance = this;
    }
}

void UIAnimations::PlayAnim_OnClick() {
    if (_animationToPlay == AnimationToPlay::SLIDE_IN_LEFT) {
        PlayAnimation("SlideInLeft");
    }
}

void UIAnimations::PlayAnimation(const std::string& clipName) {
    const Ref<Button> button = GetComponent<Button>();
    // With no button beside it, the clip plays unconditionally.
    if (!button || button->IsInteractable()) {
        _myAnimation->Play(clipName);
    }
}
