#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Slider.h"
#include "meta/rewards/RewardDefinition.h"

class TrophyRoadEnvironmentPanel;

/// One reward on the road, or the line that closes a rank. It follows the displayed experience from hidden to
/// complete, and hands its reward to the screen on the way.
class TrophyRoadItem : public Component {
    ENGINE_TYPE(TrophyRoadItem, Component)

public:
    enum class eState {
        NONE = -1,
        HIDDEN,
        APPEARING,
        LOCKED,
        UNLOCKING,
        UNLOCKED,
        COMPLETING,
        COMPLETE_REWARD,
        COMPLETE
    };
    enum class eFrameMode { NORMAL, KYREL };

    void Initialise(TrophyRoadEnvironmentPanel& panel, Vector2 anchoredPosition);
    void Configure(Ref<RewardDefinition> reward, int startXP);
    void Configure(Ref<RewardDefinition> reward, int startXP, const std::string& detailText);
    /// Takes the state that the displayed experience implies. This never grants the reward: one that has been filled
    /// but not rewarded waits unlocked, and completes from there.
    void RefreshState();
    void SetAppearing();
    /// Grants the reward at once, unless the item is complete.
    void ForceInstantReward();

    bool _pIsRewarded() const { return _state >= eState::COMPLETE_REWARD; }
    /// The experience at which it starts (x) and completes (y).
    Vector2Int _pXPRange() const { return _xpRange; }
    /// Where in that range an amount of experience lies; below 0 and above 1 outside it.
    float ProgressAt(float xp) const;
    RectTransform& _pRectTransform() const { return RectTransform::Of(*this); }
    Ref<RewardDefinition> _pRewardDefinition() const { return _rewardDefinition; }
    RectTransform& _pXPTextRect() const { return RectTransform::Of(*_xpScoreText); }
    eFrameMode _pFrameMode() const;
    Image& _pIcon() const { return IsKyrelFrame() ? *_kyrelIcon : *_normalIcon; }

private:
    void OnFrame() override;
    void OnDisable() override;

    bool IsKyrelFrame() const { return _pFrameMode() == eFrameMode::KYREL && _kyrelIcon; }
    SceneObject& Highlight() const { return IsKyrelFrame() ? *_kyrelHighlightObject : *_normalHighlightObject; }
    static float _pMainPanelFullScale();
    std::string DetailText() const;
    void SetState(eState state);
    void ShowState();
    void SetBodyScale(float share);
    void UpdateSlider(float xp);
    void AnimateUnlocked();

    bool _isUnlockLine = false;
    Ref<SceneObject> _mainPanel;
    Ref<Image> _normalIcon;
    Ref<SceneObject> _normalHighlightObject;
    Ref<SceneObject> _normalFlareObject;
    Ref<Image> _kyrelIcon;
    Ref<SceneObject> _kyrelHighlightObject;
    Ref<SceneObject> _kyrelFlareObject;
    Color _lockedColor = Colors::GREY;
    Ref<Image> _completeFlash;
    float _unlockedWobbleSpeed = 1;
    float _unlockedWobbleAngle = 10;
    Ref<Sprite> _hiddenSprite;
    Ref<Slider> _progressSlider;
    Ref<SceneObject> _sliderFillArea;
    Ref<SceneObject> _sliderHandleArea;
    Ref<Label> _itemNameText;
    Ref<Label> _itemDetailText;
    Ref<Label> _xpScoreText;
    Ref<SceneObject> _acquredTick;
    Curve _animAppearingScaleX;
    Curve _animStatePulsingScaleXY;
    Curve _animCompleteFlash;

    eState _state = eState::NONE;
    float _stateTimer = 0;
    float _maxStateTimer = 0;
    Ref<TrophyRoadEnvironmentPanel> _environmentPanel;
    Ref<RewardDefinition> _rewardDefinition;
    Vector2Int _xpRange;
    float _iconWobbleTimer = 0;
};
