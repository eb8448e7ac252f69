#pragma once

#include "engine/Engine.h"

namespace engine {
class ClipPlayer;
class Image;
class Label;
} // namespace engine

/// One milestone of the best-score road, with its reward and the button that claims it.
class HighScoreSlot : public Component {
    ENGINE_TYPE(HighScoreSlot, Component)

public:
    /// A milestone without a score, such as the road's start, shows nothing.
    void ShowMilestone(int rewardIndex);
    void ClaimBtn_OnClick();

private:
    void OnEnable() override { ShowMilestone(_rewardIndex); }
    void OnFirstFrame() override;
    void OnFrame() override;

    void ShowState();
    void StyleTexts(Color rewardColour, Color milestoneColour, float milestoneSize);

    Ref<Image> _rewardIcon;
    Ref<Label> _rewardText;
    Ref<Label> _milestoneText;
    Ref<SceneObject> _fXPanel;
    Ref<SceneObject> _tickBG;
    Ref<SceneObject> _panel;
    Ref<SceneObject> _claimBtn;
    Ref<Transform> _starburstTransform;
    Ref<ClipPlayer> _tickAnimation;

    int _rewardIndex = 0;
    bool _isClaimable = false;
};
