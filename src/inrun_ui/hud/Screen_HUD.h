#pragma once

#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class ClipPlayer;
class Image;
class Label;
class Sprite;
} // namespace engine

class HUDBoostIcon;
class HUDCountDown;
class HUDFTUEButton;
class HUDFTUETick;
class MetaKyrel;
class MetaMission;
class MissionPanel;
class SlideInUI;

/// The screen that stands over the whole of a run. The state machine sets its state; its buttons and the back key
/// answer by changing the game's state. The banners and pop-ups are in Screen_HUDPopups.cpp.
class Screen_HUD : public ScreenSafeScreenBase {
    ENGINE_TYPE(Screen_HUD, ScreenSafeScreenBase)

public:
    enum class eState { NONE, MAIN, FTUE, PAUSE, COUNTDOWN };

    static constexpr int TEXT_UPDATE_X_FRAMES = 15;
    static constexpr int MAX_BUTTON_HELPER_REMINDERS = 1;
    static constexpr const char* PLAYERPREFS_BUTTON_HELPER = "Screen_HUD|ButtonHelper";

    static Ref<Screen_HUD> _pInstance() { return _instance; }

    void OnNewScreensRegistered() override;

    void SetState(eState state);
    /// Whether the next show fades in from black.
    bool _pShouldFadeIn() const { return _shouldFadeIn; }
    void _pShouldFadeIn(bool shouldFadeIn) { _shouldFadeIn = shouldFadeIn; }
    void ResetIntroMissionPopUps();
    void EnableActionAnimating(bool isEnabled);
    void AddMissionComplete(Ref<MetaMission> mission);

    // For the tutorial.
    void OnFTUEActive() { SetState(eState::FTUE); }
    void OnFTUEComplete() { SetState(eState::MAIN); }
    /// The text fades during the last of its `timer` seconds of game time.
    void SetFTUEText(const std::string& text, float timer);
    void ResetFTUEAnimation();
    /// Any total but 2 or 3 hides the ticks.
    void SetFTUETickState(int totalTickCount, int completed);
    Ref<HUDFTUEButton> _pFTUEJumpButton() const { return _FTUEJump; }
    Ref<HUDFTUEButton> _pFTUEShootButton() const { return _FTUEShoot; }

    // Each of these stays for three seconds of game time.
    void ShowCoinStreakPopup(int value);
    void ShowAgentBonusPopup(int value);
    void ShowShardPopup(Ref<MetaKyrel> kyrel);
    void ShowMissionPopup(const std::string& name, const std::string& desc);
    void ShowMissionCompletePopup(const std::string& name, const std::string& desc);

    /// Pauses, or resumes through the countdown.
    void Pause_OnClick();
    void ReturnToHQ_OnClick();

    /// Whether the hints over the two controls may start in this run.
    bool _showInstructionButtons = false;

private:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnFrame() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    void UpdateMain();
    void UpdateFTUE();
    void ShowScore();
    void OfferIntroHints();
    bool CanPause() const;
    void OnQuitRun();
    void GotoHQ();

    void PreparePopups();
    void HideGoldStreakPopup();
    void HideAgentPopup();
    void HideShardPopup();
    void HideMissionPopup();
    void HideMissionCompletePopup();

    static inline Ref<Screen_HUD> _instance;

    Ref<SceneObject> _pausePanel;
    Ref<SceneObject> _pauseButton;
    Ref<SceneObject> _pauseBG;
    Ref<MissionPanel> _missionPanelScript;
    Ref<HUDCountDown> _countdownPanel;
    Ref<SceneObject> _scorePanel;
    Ref<Label> _scoreText;
    Ref<Label> _distanceText;
    Ref<SceneObject> _actionAnimating;
    Ref<HUDFTUEButton> _IntroJumpButton;
    Ref<HUDFTUEButton> _IntroShootButton;

    Ref<SlideInUI> _coinStreakSlideUI;
    Ref<Label> _coinStreakText;
    Ref<SlideInUI> _agentBonusSlideUI;
    Ref<Label> _agentBonusText;
    Ref<Label> _missionPanelTitleText;
    Ref<Label> _missionPanelDescText;
    Ref<ClipPlayer> _missionAnimation;
    Ref<Label> _missionCompletePanelTitleText;
    Ref<Label> _missionCompletePanelDescText;
    Ref<ClipPlayer> _missionCompleteAnimation;
    Ref<Label> _shardPanelTitleText;
    Ref<Label> _shardPanelDescText;
    Ref<ClipPlayer> _shardAnimation;
    Ref<Image> _shardImage;
    Ref<Sprite> _shardSpriteKolvra;
    Ref<Sprite> _shardSpriteYurdal;
    Ref<Sprite> _shardSpriteHesmer;

    Ref<HUDBoostIcon> _boostHelicopter;
    Ref<HUDBoostIcon> _boostShield;
    Ref<HUDBoostIcon> _boostDoubleScore;
    Ref<HUDBoostIcon> _boostMagnet;
    Ref<HUDBoostIcon> _boostDrone;

    Ref<SceneObject> _FTUEPanel;
    Ref<SceneObject> _FTUEButtons;
    Ref<SceneObject> _ticksTwoGroup;
    std::vector<Ref<HUDFTUETick>> _ticksTwo;
    Ref<SceneObject> _ticksThreeGroup;
    std::vector<Ref<HUDFTUETick>> _ticksThree;
    Ref<Label> _FTUEText;
    Ref<Image> _FTUETextBackground;
    Ref<HUDFTUEButton> _FTUEJump;
    Ref<HUDFTUEButton> _FTUEShoot;
    Ref<ClipPlayer> _FTUEObjectiveAnimation;

    eState _state = eState::NONE;
    eState _previousState = eState::NONE;
    std::vector<Ref<MetaMission>> _completeMissionsForHUD;
    bool _showingCoinPopup = false;
    bool _showingAgentPopup = false;
    bool _showingShardPopup = false;
    float _FTUETextTimer = 0;
    int _missionPopUpStage = 0;
    float _nextMissionPopUp = 0;
    bool _shouldFadeIn = true;
};
