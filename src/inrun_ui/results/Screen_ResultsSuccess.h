#pragma once

#include "engine/math/Curve.h"
#include "inrun_ui/results/ResultsScreenBase.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace engine

class MissionPanel;

/// The results of a completed mission. After the count-up the heroine's panel takes the place of the figures, and a
/// pip flies into her rank. Going on claims the mission.
class Screen_ResultsSuccess : public ResultsScreenBase {
    ENGINE_TYPE(Screen_ResultsSuccess, ResultsScreenBase)

public:
    static constexpr float FLOW_TIME_SWAP_PANELS = 1;
    static constexpr float FLOW_TIME_AWARD_PIPPIN = 1;
    static constexpr float FLOW_TIME_PULSE_TEXT = 0.5f;
    static constexpr float MISSION_PANEL_LEFT_OFFSET = 2000;

    static Ref<Screen_ResultsSuccess> _pInstance() { return _instance; }
    void TrophyRoad_OnClick() { GoToNext(); }
    void SkipScoreCount_OnClick() { SetFlowMode_SwapPanels(); }
    void ShowButtons(bool showButtons) { _showButtons = showButtons; }

private:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnFrame() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;
    void UpdateFlow() override;
    void OnCountFinished() override { SetFlowMode_SwapPanels(); }

    void PrepareMissionPanel();
    void SetFlowMode_SwapPanels();
    void SwapPanels(float progress);
    void AwardPip(float progress);
    void PulseFlash(float progress);
    void SlideMissionPanel(float share);
    void PlacePip(Vector3 position, float scale, float degrees, float alpha);
    /// How far the current step has come, given its length.
    float StepProgress(float seconds) const { return Math::Clamp01(1 - _flowTimer / seconds); }
    /// Acts once for each show: the screen stays live under the rank-up.
    void GoToNext();

    static inline Ref<Screen_ResultsSuccess> _instance;

    Ref<SceneObject> _statsPanel;
    Ref<CanvasGroup> _statsPanelCanvasGroup;
    Ref<SceneObject> _tapToSkipButton;
    Ref<RectTransform> _missionPanelTransform;
    Ref<MissionPanel> _kyrelMissionPanel;
    Ref<CanvasGroup> _progressBarCanvasGroup;
    Ref<Button> _nextButton;
    Ref<Image> _rewardIcon;
    Ref<Transform> _rewardIconPosition1;
    Ref<Transform> _rewardIconPosition2;
    Ref<Image> _flashIcon;

    Curve _acStatsPanelFadeIn;
    Curve _acProgressBarFadeOut;
    Curve _acStatsPanelFadeOut;
    Curve _acMissionPanelSlideIn;
    // The pip's flight from the first position to the second, and on to the rank.
    Curve _acRewardIconMove;
    Curve _acRewardIconScale;
    Curve _acRewardIconRotate;
    Curve _acRewardIconAlpha;
    Curve _acRewardIconMove2;
    Curve _acRewardIconScale2;
    Curve _acRewardIconRotate2;
    Curve _acRewardIconAlpha2;
    Curve _acFlashScale;
    Curve _acFlashAlpha;
    /// Set it in the inspector to watch the presentation again.
    bool _debugResetScreen = false;

    bool _showButtons = false;
    bool _hasGoneOn = false;
    Vector2 _missionPanelCenterPos;
};
