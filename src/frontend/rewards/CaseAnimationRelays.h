#pragma once

#include "engine/Engine.h"

namespace engine {
class Animator;
class Button;
class ClipPlayer;
} // namespace engine

/// Lets the briefcase's clip open the lid of whichever variant is showing.
class PlayCaseOpenAnimation : public Component {
    ENGINE_TYPE(PlayCaseOpenAnimation, Component)

public:
    void PlayGachaOpenAnimation();

private:
    void OnFirstFrame() override;

    std::vector<Ref<SceneObject>> gachaCaseVariants;
    std::vector<Ref<ClipPlayer>> gachaOpenAnimations;
};

/// Lets the briefcase's clip start and reset the light that announces the prize.
class GachaAnimationEvent : public Component {
    ENGINE_TYPE(GachaAnimationEvent, Component)

public:
    enum class eState { CASE_AT_REST, CASE_MOVING, PRIZE };

    /// Takes the number of an `eState`; any other does nothing.
    void SetAnimationState(int state);
    void SetGachaAnimator() {}

private:
    Ref<ClipPlayer> _prizeAnim;
    Ref<Animator> _gachaAnimator;
    Ref<Button> _continueButton;
};

/// Takes the same events as `GachaAnimationEvent` and ignores them, for a briefcase that is only on display.
class TapBriefcaseAnimEvent : public Component {
    ENGINE_TYPE(TapBriefcaseAnimEvent, Component)

public:
    void SetAnimationState(int /*state*/) {}
};
