/*
 * Turns events from the briefcase's animation into actions on other objects: opening the case
 * variant on show, resetting or playing the prize animation, and enabling the continue button.
 */
#include "frontend/rewards/CaseAnimationRelays.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Button.h"

ENGINE_DESCRIBE(PlayCaseOpenAnimation, type) {
    type.Field("gachaCaseVariants", &PlayCaseOpenAnimation::gachaCaseVariants)
        .Method("PlayGachaOpenAnimation", &PlayCaseOpenAnimation::PlayGachaOpenAnimation);
}

void PlayCaseOpenAnimation::OnFirstFrame() {
    for (const Ref<SceneObject>& variant : gachaCaseVariants) {
        // Collected once, so variants added to the list later are not played.
        gachaOpenAnimations.push_back(variant->GetComponent<ClipPlayer>());
    }
    Log::Info("[PlayCaseOpenAnimation] {} variants, {} animations", gachaCaseVariants.size(),
              gachaOpenAnimations.size());
}

void PlayCaseOpenAnimation::PlayGachaOpenAnimation() {
    for (const Ref<ClipPlayer>& animation : gachaOpenAnimations) {
        // All variants are in the list, but only those active in the hierarchy open.
        if (animation->Owner().IsActiveInHierarchy()) {
            animation->Play("GachaBox_Open");
        }
    }
}

ENGINE_DESCRIBE(GachaAnimationEvent, type) {
    type.Field("_prizeAnim", &GachaAnimationEvent::_prizeAnim)
        .Field("_gachaAnimator", &GachaAnimationEvent::_gachaAnimator)
        .Field("_continueButton", &GachaAnimationEvent::_continueButton)
        .Method("SetAnimationState", &GachaAnimationEvent::SetAnimationState)
        .Method("SetGachaAnimator", &GachaAnimationEvent::SetGachaAnimator);
}

void GachaAnimationEvent::SetAnimationState(int state) {
    // The event carries a plain number: 0 is at rest, 1 moving, 2 the prize. Another number, such
    // as 3, matches neither branch.
    const auto wanted = static_cast<eState>(state);
    if (wanted == eState::CASE_AT_REST || wanted == eState::CASE_MOVING) {
        // Both case states rewind the prize animation; they differ only in whether the case's
        // animator runs.
        _prizeAnim->ShowFirstFrame();
        _gachaAnimator->SetEnabled(wanted == eState::CASE_MOVING);
    } else if (wanted == eState::PRIZE) {
        _prizeAnim->Play();
        // The button is enabled only here and is not disabled again by the other states.
        _continueButton->SetInteractable(true);
    }
}

ENGINE_DESCRIBE(TapBriefcaseAnimEvent, type) {
    type.Method("SetAnimationState", &TapBriefcaseAnimEvent::SetAnimationState);
}
