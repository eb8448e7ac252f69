/*
 * Runs the main menu, from which the player picks a heroine, reads about her tokens and starts a
 * mission. Showing the screen resets whatever the last visit left behind, then starts a tutorial
 * if one is due. A press on play only sets `_gameStarted` and begins the fades; the frame update
 * waits for the screen fade to end and then changes the game state. While that flag is set, the
 * carousel, the token pop-up and the back key ignore input. Arrows and swipes share one path, so
 * the same guards hold for both.
 */
#include "frontend/headquarters/Screen_Main.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "foundation/GlobalDefines.h"
#include "foundation/singletons/Facades.h"
#include "frontend/FrontEnd.h"
#include "frontend/headquarters/MissionPanel.h"
#include "frontend/headquarters/QuitPrompt.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "frontend/layers/ScreenLayer_MainMenu.h"
#include "frontend/layers/ScreenLayer_MessagePopUp.h"
#include "frontend/rewards/ScreenLayer_Reward.h"
#include "frontend/settings/Screen_Credits.h"
#include "frontend/world/MainMenuWorld.h"
#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"
#include "inrun_ui/tutorials/ScreenLayer_Dialogue.h"
#include "inrun_ui/tutorials/ScreenLayer_FTUE.h"
#include "meta/features/MetaFeatureManager.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "shell/sound/SoundFacade.h"
#include "ui/screens/ScreenFacade.h"
#include "ui/widgets/effects/ButtonPulser.h"

namespace {

using enum OnboardingManager::eFTUEState;

// The music and the picture share this length, so both fades end at about the same time.
constexpr float FADE_OUT_SECONDS = 0.5f;
// A drag must be longer than this to turn the carousel, which keeps a slightly shaky tap from
// counting as a swipe.
constexpr float DRAG_PIXELS = 50;
constexpr float BOB_RADIANS_PER_SECOND = 6;
constexpr float BOB_DISTANCE = 24;

namespace Narrow {
constexpr float MISSION_PANEL_SCALE = 0.9f;
constexpr Vector2 MISSION_PANEL_POSITION{401.7057f, -105};
constexpr Vector2 PLAY_POSITION{-23, 84.75f};
constexpr Vector2 RIGHT_ARROW_POSITION{-93.6f, -1.8f};
constexpr Vector2 LEFT_ARROW_POSITION{75.2f, -1.8f};
constexpr Vector2 ARROW_SIZE{241, 1169};
constexpr Vector2 CAROUSEL_POSITION{-433, -63};
constexpr Vector2 CAROUSEL_SIZE{866, 1169};
} // namespace Narrow

void Place(RectTransform& rect, Vector2 position, Vector2 size) {
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
}

} // namespace

ENGINE_DESCRIBE(Screen_Main, type) {
    type.Field("MissionPanelScript", &Screen_Main::MissionPanelScript)
        .Field("_tokenInfoPanel", &Screen_Main::_tokenInfoPanel)
        .Field("_kyrelMissionPanel", &Screen_Main::_kyrelMissionPanel)
        .Field("_background", &Screen_Main::_background)
        .Field("_playButton", &Screen_Main::_playButton)
        .Field("_rightButton", &Screen_Main::_rightButton)
        .Field("_leftButton", &Screen_Main::_leftButton)
        .Field("_characterPanel", &Screen_Main::_characterPanel)
        .Field("_kyrelPopupTokenIcon", &Screen_Main::_kyrelPopupTokenIcon)
        .Field("_buttonLeft", &Screen_Main::_buttonLeft)
        .Field("_buttonRight", &Screen_Main::_buttonRight)
        .Field("_buttonPlay", &Screen_Main::_buttonPlay)
        .Field("_kyrelPopupAnimator", &Screen_Main::_kyrelPopupAnimator)
        .Field("_kyrelPopupButtonAnimator", &Screen_Main::_kyrelPopupButtonAnimator)
        .Method("StartMission_OnClick", &Screen_Main::StartMission_OnClick)
        .Method("NextKyrel_OnClick", &Screen_Main::NextKyrel_OnClick)
        .Method("OnCharacterPanelDragStart", &Screen_Main::OnCharacterPanelDragStart)
        .Method("OnCharacterPanelDragEnd", &Screen_Main::OnCharacterPanelDragEnd)
        .Method("ShowTokenPanel_OnClick", &Screen_Main::ShowTokenPanel_OnClick);
}

void Screen_Main::OnCreate() {
    MenuScreen::OnCreate();
    _instance = this;
    if (FrontEnd::IsNarrow()) {
        ApplyNarrowLayout();
    }
}

void Screen_Main::ApplyNarrowLayout() {
    _kyrelMissionPanel->GetTransform().SetLocalScale(Vector3(Narrow::MISSION_PANEL_SCALE));
    RectTransform::Of(*_kyrelMissionPanel).SetAnchoredPosition(Narrow::MISSION_PANEL_POSITION);
    RectTransform::Of(*_playButton).SetAnchoredPosition(Narrow::PLAY_POSITION);
    Place(*_rightButton, Narrow::RIGHT_ARROW_POSITION, Narrow::ARROW_SIZE);
    Place(*_leftButton, Narrow::LEFT_ARROW_POSITION, Narrow::ARROW_SIZE);
    Place(*_characterPanel, Narrow::CAROUSEL_POSITION, Narrow::CAROUSEL_SIZE);
}

void Screen_Main::OnNewScreensRegistered() {
    MenuScreen::OnNewScreensRegistered();
    AddLayer(ScreenLayer_MainMenu::_pInstance());
    AddLayer(ScreenLayer_Reward::_pInstance());
    AddLayer(ScreenLayer_Currency::_pInstance());
    AddLayer(ScreenLayer_Fade::_pInstance());
}

// `_gameStarted` stays set after the run's state has been requested and is cleared only when the
// screen is next shown, so it is the showing test that ends this condition once the screen has
// gone.
bool Screen_Main::_pIsStartingRun() {
    return FrontEnd::IsShowing(_instance) && _instance->_gameStarted;
}

// The token pop-up belongs to this screen and is no layer of its own, so the test for the top
// screen cannot notice it and its flag is checked as well. It still counts as covering while it
// animates away, because the flag falls only in `HideKyrelPopUp`.
bool Screen_Main::_pIsUncovered() const {
    return Facades<ScreenFacade>::Instance()->IsScreenOnTop(this) && !_exiting && !_kyrelPopupVisible &&
           !FrontEnd::IsShowing(ScreenLayer_FTUE::_pInstance()) &&
           !FrontEnd::IsShowing(ScreenLayer_Dialogue::_pInstance());
}

void Screen_Main::OnShowScreen() {
    FrontEnd::AddBreadcrumb("HQ:OnShowScreen>Start");
    MenuScreen::OnShowScreen();
    MissionPanelScript->OnShow();
    MissionPanelScript->SetUpMissions();
    MissionPanelScript->UpdateKyrelInfo();
    UpdateButtons();
    if (const Ref<ScreenLayer_Currency> currency = ScreenLayer_Currency::_pInstance()) {
        currency->SetPanelPosition(ScreenLayer_Currency::eCurrencyPosition::MAIN_MENU);
    }
    // Clears a pop-up that was open, or halfway through closing, when the screen was last left.
    HideKyrelPopUp();
    // Still true if the last visit ended in a run. Left so, it would make the play button, the
    // carousel and the back key dead, and `OnFrame` could start another run without a press.
    _gameStarted = false;
    if (const Ref<ButtonPulser> pulser = _buttonPlay->GetComponent<ButtonPulser>()) {
        pulser->ResetPulseCounter();
    }
    StartDueTutorial();

    const Ref<MainMenuWorld> world = MainMenuWorld::_pInstance();
    const Ref<MetaKyrel> heroine = MetaKyrelManager::_pActiveKyrel();
    // The number of the heroine's type serves as her index in the carousel, so the two orders have
    // to agree.
    if (world && heroine) {
        world->SetSelectedKyrelIndex(static_cast<int>(heroine->_pType()));
    }
    FrontEnd::AddBreadcrumb("HQ:OnShowScreen>Complete");
}

// Starts one tutorial at most for each showing. The upgrade tutorial comes first, and the return
// tutorial has its turn only if the upgrade's query answers false and the intro's does too.
void Screen_Main::StartDueTutorial() {
    if (OnboardingManager::GetFTUEProgress(FTUE_SINGLE_MISSION_UPGRADE)) {
        OnboardingManager::_pFtueState(FTUE_SINGLE_MISSION_UPGRADE);
    } else if (OnboardingManager::GetFTUEProgress(FTUE_TROPHY_ROAD_RETURN) &&
               !OnboardingManager::GetFTUEProgress(FTUE_TROPHY_ROAD_INTRO)) {
        OnboardingManager::_pFtueState(FTUE_TROPHY_ROAD_RETURN);
    }
}

void Screen_Main::OnFrame() {
    MenuScreen::OnFrame();
    UpdateButtons();
    UpdateKyrelPopUp();

    const Ref<ScreenLayer_Fade> fade = ScreenLayer_Fade::_pInstance();
    // The fade is over when it has stopped running or when its layer's object is switched off.
    const bool hasFaded = fade && (!fade->_pFadeActive() || !fade->Owner().IsActiveSelf());
    // Polled on each frame, since the press itself only starts the fade. The `_exiting` test keeps
    // the state from being requested again while the screen is on its way out, when `_gameStarted`
    // is still set.
    if (_pIsStartingRun() && !_exiting && hasFaded) {
        DoStartMission();
    }
}

void Screen_Main::UpdateButtons() {
    // An open message box, such as the quit question, blocks play and both arrows until it closes.
    const bool isEnabled = _showButtons && !FrontEnd::IsShowing(ScreenLayer_MessagePopUp::_pInstance());
    const Ref<MetaKyrel> heroine = MetaKyrelManager::_pActiveKyrel();
    // A locked heroine takes the play button away altogether, while the arrows stay usable so that
    // the player can move on to another.
    const bool canPlay = isEnabled && heroine && !heroine->_pIsLocked();
    _buttonPlay->SetInteractable(canPlay);
    _buttonPlay->Owner().SetActive(canPlay);

    // Wrapping at pi keeps the sine from going negative, so the arrows swing from 0 out to 24 and
    // back, never to the other side. The sine is 0 at both ends of the range, so the wrap causes
    // no jump. At 6 radians a second, one swing takes about 0.52 seconds.
    _buttonXOffsetPulse = std::fmod(_buttonXOffsetPulse + Time::Delta() * BOB_RADIANS_PER_SECOND, Math::PI);
    for (const Ref<Button>& arrow : {_buttonLeft, _buttonRight}) {
        if (arrow) {
            arrow->SetInteractable(isEnabled);
            // This overwrites the whole local position on each frame, so any other offset given to
            // these objects is lost. The narrow layout moves `_leftButton` and `_rightButton`
            // instead.
            arrow->GetTransform().SetLocalPosition({BOB_DISTANCE * std::sin(_buttonXOffsetPulse), 0, 0});
        }
    }
}

// Only marks the run as started and sets the fades going; `OnFrame` calls `DoStartMission` once
// the picture has faded. The guard makes a second press during the fade do nothing, so the choice
// is reported to analytics once and the fade does not restart.
void Screen_Main::StartMission_OnClick() {
    if (_gameStarted || _exiting) {
        return;
    }
    FrontEnd::AddBreadcrumb("HQ:StartMission_OnClick");
    _gameStarted = true;
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnMainKyrelSelected();
    }
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_DEFAULT_BUTTON_PRESS);
    if (const Ref<SoundFacade> sound = SoundFacade::_pInstance()) {
        sound->FadeMusicOut(FADE_OUT_SECONDS);
    }
    if (const Ref<ScreenLayer_Fade> fade = ScreenLayer_Fade::_pInstance()) {
        fade->FadeOut(FADE_OUT_SECONDS);
    }
    // Pressing play is the action that completes the tutorial which `StartDueTutorial` may have
    // begun on this screen.
    FrontEnd::CompleteTutorialAction(FTUE_TROPHY_ROAD_RETURN);
}

// The run goes through the boosts state first, unless the action phase's tutorial is active or the
// shop feature is still locked; either one alone is enough to go straight to play.
void Screen_Main::DoStartMission() {
    using eGameState = GameStateController::eGameState;
    const bool skipsBoosts = ActionPhaseFTUEController::_pIsGameFTUEActive() ||
                             MetaFeatureManager::IsFeatureLocked(MetaFeatureManager::EFeatureType::ACTION_PHASE_SHOP);
    GameStateController::SetGameState(skipsBoosts ? eGameState::PLAYING : eGameState::BOOSTS);
    FrontEnd::SetActive(ScreenLayer_MainMenu::_pInstance(), false);
    FrontEnd::SetActive(ScreenLayer_Currency::_pInstance(), false);
}

// Called by the arrows and by `OnCharacterPanelDragEnd`, so a swipe is refused under the same
// conditions as a press.
void Screen_Main::NextKyrel_OnClick(int direction) {
    if (_gameStarted || MissionPanelScript->_pIsBlockingNavigation()) {
        return;
    }
    FrontEnd::AddBreadcrumb("HQ:NextKyrel_OnClick");
    const Ref<MainMenuWorld> world = MainMenuWorld::_pInstance();
    // A step that comes before the world can scroll is dropped, not queued, and leaves the panel,
    // the sound and the arrow untouched.
    if (!world || !world->_pIsScrollReady()) {
        return;
    }
    world->ScrollKyrelIndex(direction);
    MissionPanelScript->UpdateKyrelInfo();
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_CAROUSEL);
    // A swipe has touched no arrow, so the matching one is animated here for both kinds of input.
    // Only -1 picks the left arrow; any other direction picks the right.
    if (const Ref<Animator> arrow = (direction == -1 ? _leftButton : _rightButton)->GetComponent<Animator>()) {
        arrow->Play("Pressed");
    }
}

void Screen_Main::OnCharacterPanelDragEnd(Vector2 pointer) {
    // Only the horizontal distance counts. A drag from x = 300 to x = 230 gives -70, which is past
    // the limit and steps to the next heroine, as the content follows the finger to the left. A
    // drag of exactly 50 does nothing.
    const float drag = pointer.x - _dragStartPos.x;
    if (std::abs(drag) > DRAG_PIXELS) {
        NextKyrel_OnClick(drag < 0 ? 1 : -1);
    }
}

void Screen_Main::ShowTokenPanel_OnClick(bool showPanel) {
    FrontEnd::AddBreadcrumb("HQ:ShowTokenPanel_OnClick");
    // A second press on close is ignored while the pop-up is leaving. Opening it again at that
    // time is allowed: `_kyrelPopupExiting` drops to false below, so `UpdateKyrelPopUp` no longer
    // hides it.
    if (_gameStarted || (!showPanel && _kyrelPopupExiting)) {
        return;
    }
    if (showPanel) {
        // Read at each opening, since the active heroine may have changed since the last one.
        _kyrelPopupTokenIcon->SetSprite(MetaKyrelManager::_pActiveKyrel()->_pKyrelIconSprite());
        FrontEnd::SetActive(_background, true);
        FrontEnd::SetActive(_tokenInfoPanel, true);
        FrontEnd::SetTrigger(_kyrelPopupAnimator, "Appear");
        _kyrelPopupVisible = true;
    } else {
        FrontEnd::SetTrigger(_kyrelPopupButtonAnimator, "Pressed");
        FrontEnd::SetTrigger(_kyrelPopupAnimator, "Disappear");
    }
    _kyrelPopupExiting = !showPanel;
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_DEFAULT_BUTTON_PRESS);
}

// The objects must stay active until the closing animation has played, so the hiding waits here
// instead of happening at the press.
void Screen_Main::UpdateKyrelPopUp() {
    if (_kyrelPopupVisible && _kyrelPopupExiting && FrontEnd::HasPlayed(_kyrelPopupAnimator, "Disappear")) {
        HideKyrelPopUp();
    }
}

void Screen_Main::HideKyrelPopUp() {
    FrontEnd::SetActive(_background, false);
    FrontEnd::SetActive(_tokenInfoPanel, false);
    _kyrelPopupVisible = false;
    _kyrelPopupExiting = false;
}

void Screen_Main::OnDeviceBackButtonPressed(bool& isHandled) {
    if (isHandled || _gameStarted) {
        return;
    }
    // Open credits take the key first, so the quit question appears only on a press made after
    // they have closed.
    if (const Ref<Screen_Credits> credits = Screen_Credits::_pInstance(); FrontEnd::IsShowing(credits)) {
        FrontEnd::AddBreadcrumb("HQ:OnDeviceBackButtonPressed-CloseCredits");
        credits->CloseCredits_OnClick();
    } else {
        FrontEnd::AddBreadcrumb("HQ:OnDeviceBackButtonPressed-QuitGame");
        QuitPrompt::Show("HQ:OnQuitConfirmed");
    }
}
