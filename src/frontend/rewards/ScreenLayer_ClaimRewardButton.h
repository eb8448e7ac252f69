#pragma once

#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class ClipPlayer;
} // namespace engine

/// The button under a heroine's celebration: claim her briefcase, or just go on.
class ScreenLayer_ClaimRewardButton : public ScreenSafeScreenBase {
    ENGINE_TYPE(ScreenLayer_ClaimRewardButton, ScreenSafeScreenBase)

public:
    static Ref<ScreenLayer_ClaimRewardButton> _pInstance() { return _instance; }

    /// Shows or hides the bar. Whenever its claim part is hidden, the part that goes on stands in its place.
    void Show(bool show);
    void Claim_OnClick();
    void TapToContinue_OnClick();

    Ref<SceneObject> _claimRewardPanel;
    Ref<SceneObject> _tapContinuePanel;

private:
    void OnCreate() override;

    static inline Ref<ScreenLayer_ClaimRewardButton> _instance;

    Ref<RectTransform> _claimPanel;
    Ref<ClipPlayer> _animation;
};
