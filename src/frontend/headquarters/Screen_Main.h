#pragma once

#include "frontend/MenuScreen.h"

namespace engine {
class Animator;
class Button;
class Image;
} // namespace engine

class MissionPanel;

/// The headquarters screen: the mission panel, the controls of the heroine carousel, and the button that starts a run.
class Screen_Main : public MenuScreen {
    ENGINE_TYPE(Screen_Main, MenuScreen)

public:
    static Ref<Screen_Main> _pInstance() { return _instance; }
    /// From the press on play until the screen has left. The menu takes no other input meanwhile.
    static bool _pIsStartingRun();

    bool _pShowButtons() const { return _showButtons; }
    bool _pGameStarted() const { return _gameStarted; }
    void _pGameStarted(bool value) { _gameStarted = value; }
    /// Showing, with no pop-up or tutorial over it.
    bool _pIsUncovered() const;

    void StartMission_OnClick();
    /// -1 steps to the previous heroine, +1 to the next.
    void NextKyrel_OnClick(int direction);
    void OnCharacterPanelDragStart(Vector2 pointer) { _dragStartPos = pointer; }
    void OnCharacterPanelDragEnd(Vector2 pointer);
    void ShowTokenPanel_OnClick(bool showPanel);
    void ShowLeftRightButtons(bool show) { _showButtons = show; }

    void OnNewScreensRegistered() override;

    // What the tutorials highlight.
    Ref<SceneObject> _kyrelMissionPanel;
    Ref<SceneObject> _playButton;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnShowScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    void ApplyNarrowLayout();
    static void StartDueTutorial();
    void UpdateButtons();
    void UpdateKyrelPopUp();
    void HideKyrelPopUp();
    static void DoStartMission();

    static inline Ref<Screen_Main> _instance;

    Ref<MissionPanel> MissionPanelScript;
    Ref<SceneObject> _tokenInfoPanel;
    Ref<SceneObject> _background;
    Ref<RectTransform> _rightButton;
    Ref<RectTransform> _leftButton;
    Ref<RectTransform> _characterPanel;
    Ref<Image> _kyrelPopupTokenIcon;
    Ref<Button> _buttonLeft;
    Ref<Button> _buttonRight;
    Ref<Button> _buttonPlay;
    Ref<Animator> _kyrelPopupAnimator;
    Ref<Animator> _kyrelPopupButtonAnimator;

    bool _showButtons = true;
    /// The phase of the arrows' bobbing, in radians.
    float _buttonXOffsetPulse = 0;
    bool _gameStarted = false;
    bool _kyrelPopupVisible = false;
    bool _kyrelPopupExiting = false;
    Vector2 _dragStartPos{0};
};
