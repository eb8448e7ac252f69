#pragma once

#include "engine/Engine.h"

namespace engine {
class ClipPlayer;
} // namespace engine

/// Plays a clip when the button beside it is clicked.
class UIAnimations : public Component {
    ENGINE_TYPE(UIAnimations, Component)

public:
    enum class AnimationToPlay { NONE, SLIDE_IN_LEFT };

    /// The first that was created.
    static Ref<UIAnimations> _pInstance() { return _instance; }

    void PlayAnim_OnClick();
    /// Does nothing beside a button that is not interactable.
    void PlayAnimation(const std::string& clipName);

private:
    void OnCreate() override;

    static inline Ref<UIAnimations> _instance;

    Ref<ClipPlayer> _myAnimation;
    AnimationToPlay _animationToPlay = AnimationToPlay::NONE;
};
