/*
 * Runs the revive offer as a small state machine. Showing the screen starts the progress bar and
 * the wait for it; OnFrame then steps through countdown and fade-out, and the finish hands over to
 * an interstitial whose callback declares the mission failed. Each state change goes through
 * SetState, which zeroes the timer that the other methods read. The click handlers cut across
 * this: a purchase holds the countdown or revives at once, a skip jumps to the fade, and once the
 * fade has begun they are ignored.
 */
#include "inrun_ui/results/Screen_Revive.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/GlobalDefines.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "frontend/layers/ScreenLayer_MessagePopUp.h"
#include "frontend/layers/ScreenLayer_NoInternet.h"
#include "inrun_ui/Interstitial.h"
#include "inrun_ui/hud/HUDProgressBar.h"
#include "inrun_ui/results/Screen_Revive_Settings.h"
#include "meta/economy/CurrencyManager.h"
#include "run/GameController.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "services/publisher/BraskoKestrowFacade.h"
#include "shell/internet/InternetCheckFacade.h"
#include "shell/sound/SoundFacade.h"
#include "shell/state/GameStateController.h"
#include "ui/text/Localise.h"
#include "ui/widgets/effects/ButtonPulser.h"

namespace {

using EPopupResult = ProjectAnalyticsFacade::ERunMissionRevivePopupResult;
using EPopupType = ProjectAnalyticsFacade::ERunMissionRevivePopupType;

constexpr float FADE_IN_TIME = 0.5f;
constexpr float UNAVAILABLE_ALPHA = 0.15f;

// An offer that can't be taken stays on the screen, dimmed and dead to clicks. The button's object
// must carry a CanvasGroup, as the result is used unchecked.
void SetAvailable(Button& button, bool isAvailable) {
    button.SetInteractable(isAvailable);
    button.GetComponent<CanvasGroup>()->SetAlpha(isAvailable ? 1 : UNAVAILABLE_ALPHA);
}

// The cost stays 0 for results that take no gems.
void ReportResult(EPopupResult result, int gemCost = 0) {
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnRunMissionRevivePopupResult(result, gemCost);
    }
}

} // namespace

ENGINE_DESCRIBE(Screen_Revive, type) {
    type.Field("_progressBar", &Screen_Revive::_progressBar)
        .Field("_gemCostText", &Screen_Revive::_gemCostText)
        .Field("_soCloseMessage", &Screen_Revive::_soCloseMessage)
        .Field("_countdownTextIcon", &Screen_Revive::_countdownTextIcon)
        .Field("_countdownIcons", &Screen_Revive::_countdownIcons)
        .Field("_videoBtnHelper", &Screen_Revive::_videoBtnHelper)
        .Field("_gemBtn", &Screen_Revive::_gemBtn)
        .Field("_adBtn", &Screen_Revive::_adBtn)
        .Field("_gemBtnPulser", &Screen_Revive::_gemBtnPulser)
        .Field("_adBtnPulser", &Screen_Revive::_adBtnPulser)
        .Field("_messageNodes", &Screen_Revive::_messageNodes)
        .Field("_messageThreshholds", &Screen_Revive::_messageThreshholds)
        .Field("_textPulseCurve", &Screen_Revive::_textPulseCurve)
        .Method("PurchaseWithGems_OnClick", &Screen_Revive::PurchaseWithGems_OnClick)
        .Method("PurchaseWithVideo_OnClick", &Screen_Revive::PurchaseWithVideo_OnClick)
        .Method("TapToSkip_OnClick", &Screen_Revive::TapToSkip_OnClick);
}

// Compares with the sentinel and not with zero, so a price of 0 would still count as an offer.
bool Screen_Revive::_pHasGemRevives() const {
    return _pGemCost() != Screen_Revive_Settings::NO_PRICE;
}

int Screen_Revive::_pGemCost() const {
    // The price depends on how many gem revives this run has had, so it can change after each one.
    // Read it again instead of keeping it between shows.
    return Screen_Revive_Settings::_pInstance()->GetReviveCostGems(GameController::_pInstance()->_pGemRevives());
}

void Screen_Revive::OnCreate() {
    ScreenSafeScreenBase::OnCreate();
    _instance = this;
    if (_videoBtnHelper) {
        _videoBtnHelper->Initialize();
    }
}

void Screen_Revive::OnNewScreensRegistered() {
    ScreenSafeScreenBase::OnNewScreensRegistered();
    AddLayer(ScreenLayer_Currency::_pInstance());
    AddLayer(ScreenLayer_Fade::_pInstance());
}

void Screen_Revive::OnShowScreen() {
    ScreenSafeScreenBase::OnShowScreen();
    // Resets what the last show left behind, before the offers and the bar are set up.
    SetState(eState::WAIT_FOR_PROGRESS_BAR);
    // A purchase attempt in an earlier show may have left the countdown held.
    _countdownActive = true;
    ShowOffers();
    if (const Ref<ScreenLayer_Currency> currency = ScreenLayer_Currency::_pInstance()) {
        currency->SetPanelPosition(ScreenLayer_Currency::eCurrencyPosition::REVIVE);
    }
    if (const Ref<ScreenLayer_Fade> fade = ScreenLayer_Fade::_pInstance()) {
        fade->SetAlpha(1);
        fade->FadeIn(FADE_IN_TIME);
    }
    // Starts the animation whose COMPLETE state OnFrame waits for. Until then no countdown runs.
    _progressBar->SetState(HUDProgressBar::eState::REVIVE_ANIMATE);
    ShowMessage();
}

void Screen_Revive::ShowOffers() {
    _gemCostText->SetText(fmt::format("<sprite name=Diamond>{}", _pGemCost()));
    SetAvailable(*_gemBtn, _pHasGemRevives());

    const Ref<BraskoKestrowFacade> publisher = BraskoKestrowFacade::_pInstance();
    // The null checks come first, since the later terms call through those pointers. All the
    // conditions must hold: a helper, a publisher with an ad ready, and a video revive still open
    // in this run.
    const bool hasVideo = _videoBtnHelper && publisher && publisher->_pIsRewardAdReady() &&
                          GameController::_pInstance()->_pHasAdvertRevive();
    SetAvailable(*_adBtn, hasVideo);
    // The helper hears of the button only when there is a video to offer.
    if (hasVideo) {
        _videoBtnHelper->OnButtonShown();
    }
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnRunMissionRevivePopupShown(hasVideo ? EPopupType::GEMS_OR_AD : EPopupType::NO_ADS_AVAILABLE);
    }
}

// Takes the first message whose threshold is not below the progress, which is why the thresholds
// must ascend. With thresholds 0.5 and 1, a progress of 0.5 picks the first and 0.6 the second.
// Beyond the last threshold the label keeps its text. Each threshold needs a message at the same
// index.
void Screen_Revive::ShowMessage() {
    const float progress = HUDProgressBar::ActiveMissionProgress();
    for (std::size_t i = 0; i < _messageThreshholds.size(); ++i) {
        if (progress <= _messageThreshholds[i]) {
            _soCloseMessage->SetText(::Localise(_messageNodes.at(i)));
            return;
        }
    }
}

void Screen_Revive::OnScreenExitComplete() {
    ScreenSafeScreenBase::OnScreenExitComplete();
    if (_videoBtnHelper) {
        _videoBtnHelper->OnButtonGone();
    }
}

// The state and the zeroed timer are set before the switch, because entering COUNTDOWN draws its
// icon from the timer. Entering COUNTDOWN again is allowed and restarts it.
void Screen_Revive::SetState(eState state) {
    _state = state;
    _stateTimer = 0;
    switch (state) {
    case eState::WAIT_FOR_PROGRESS_BAR:
        _countdownTextIcon->Owner().SetActive(false);
        // The last show may have ended in the middle of a pulse, with the text at another size.
        _soCloseMessage->GetTransform().SetLocalScale(Vector3(1));
        SetPulsing(false);
        _gemBtnPulser->ResetPulseCounter();
        _adBtnPulser->ResetPulseCounter();
        break;
    case eState::COUNTDOWN:
        _countdownTextIcon->Owner().SetActive(true);
        UpdateCountdownIcon();
        SetPulsing(true);
        break;
    case eState::FADE_OUT:
        if (const Ref<ScreenLayer_Fade> fade = ScreenLayer_Fade::_pInstance()) {
            fade->FadeOut(FADE_OUT_TIME);
        }
        break;
    case eState::FINISH:
        // The game state changes in the callback, not here, so the interstitial comes between the
        // fade and the failure.
        Interstitial::Show("fail", {this, &Screen_Revive::GotoNextScreen});
        break;
    }
}

void Screen_Revive::SetPulsing(bool isPulsing) {
    _gemBtnPulser->SetEnabled(isPulsing);
    _adBtnPulser->SetEnabled(isPulsing);
}

void Screen_Revive::OnFrame() {
    ScreenSafeScreenBase::OnFrame();
    // Only the countdown can be held; the timer of the other states always runs. Unscaled time
    // keeps it moving whatever the game's speed.
    if (_state != eState::COUNTDOWN || _countdownActive) {
        _stateTimer += Time::UnscaledDelta();
    }
    // One branch runs per frame, so a state entered here is first examined on the next frame.
    if (_state == eState::COUNTDOWN) {
        UpdateCountdown();
    } else if (_state == eState::FADE_OUT && _stateTimer >= FADE_OUT_TIME) {
        SetState(eState::FINISH);
    } else if (_state == eState::WAIT_FOR_PROGRESS_BAR && _progressBar->_pState() == HUDProgressBar::eState::COMPLETE) {
        SetState(eState::COUNTDOWN);
    }
}

void Screen_Revive::UpdateCountdown() {
    // The pulse plays once, in the countdown's first second. After that the clamp holds the curve
    // at its end value.
    const float scale = _textPulseCurve.Evaluate(Math::Clamp01(_stateTimer / TEXT_PULSE_TIME));
    _soCloseMessage->GetTransform().SetLocalScale(Vector3(scale));
    UpdateCountdownIcon();
    if (_stateTimer >= COUNTDOWN_TIME) {
        // The icon is already up to date at this point. SetState zeroes the timer, so drawing the
        // icon after it would show the first one again.
        SetState(eState::FADE_OUT);
        ReportResult(EPopupResult::NO_REVIVE_TIMEOUT);
    }
}

void Screen_Revive::UpdateCountdownIcon() {
    const int count = static_cast<int>(_countdownIcons.size());
    // Spreads the icons evenly over the countdown. With 6 icons and 2.5 of 6 seconds gone, 2.5 is
    // cut to index 2. At the full 6 seconds the index would be 6, one past the end, so the next
    // line caps it at 5.
    const int index = Math::TruncateToInt(Math::Clamp01(_stateTimer / COUNTDOWN_TIME) * static_cast<float>(count));
    _countdownTextIcon->SetSprite(_countdownIcons.at(std::min(index, count - 1)));
}

// Used when a purchase attempt comes to nothing: the player gets the full time again, not the rest
// of it.
void Screen_Revive::ResetTimer() {
    SetState(eState::COUNTDOWN);
    _countdownActive = true;
}

void Screen_Revive::PurchaseWithGems_OnClick() {
    // The price check matters beyond the dimmed button: with NO_PRICE the sum below would come out
    // at zero or less and pass for an affordable purchase.
    if (_pFadingOut() || !_pHasGemRevives()) {
        return;
    }
    // At a price of 10 with 4 gems held, 6 are missing; with 10 or more held, the result is zero
    // or negative and the revive is bought.
    const int missing = _pGemCost() - CurrencyManager::_pGems();
    if (missing <= 0) {
        PurchaseRevivePlayer();
        return;
    }
    // Holds the countdown while the pop-up is open. ResetTimer, given to the pop-up as its
    // callback, lets it run again.
    _countdownActive = false;
    ScreenLayer_MessagePopUp::_pInstance()->SetNotEnoughMode(missing, PurchaseCost::EType::HARD_CURRENCY,
                                                             {this, &Screen_Revive::ResetTimer});
}

void Screen_Revive::PurchaseRevivePlayer() {
    // Read once before anything changes, so that the gems taken and the cost reported agree.
    const int cost = _pGemCost();
    CurrencyManager::RemoveGems(cost);
    if (_videoBtnHelper) {
        _videoBtnHelper->OnOtherUserAction("gems");
    }
    ReportResult(EPopupResult::REVIVE_GEMS, cost);
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_PURCHASE_BUTTON_PRESS);
    GameController::_pInstance()->Revive(GameController::EReviveReason::GEMS);
}

void Screen_Revive::PurchaseWithVideo_OnClick() {
    if (_pFadingOut() || !_videoBtnHelper) {
        return;
    }
    // Held before the helper is called, so the time can't run out while the video plays.
    // OnVideoResult decides how things go on.
    _countdownActive = false;
    _videoBtnHelper->OnButtonPressed({this, &Screen_Revive::OnVideoResult});
    ReportResult(EPopupResult::REVIVE_AD);
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_PURCHASE_BUTTON_PRESS);
}

// A watched video revives and is reported as watched. A missing video revives too if the device is
// online, but without that report. Results not named here start the countdown again.
void Screen_Revive::OnVideoResult(RewardVideoAdButtonHelper::EShowAdResult result) {
    switch (result) {
    case RewardVideoAdButtonHelper::EShowAdResult::REWARDED:
        if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
            analytics->OnRewardVideoAdWatched(ProjectAnalyticsFacade::ERewardVideoAdType::MISSION_REVIVE);
        }
        GameController::_pInstance()->Revive(GameController::EReviveReason::AD);
        break;
    case RewardVideoAdButtonHelper::EShowAdResult::NOT_READY:
        // Online, it is not the player's fault that there is no video.
        if (InternetCheckFacade::_pIsOnline()) {
            GameController::_pInstance()->Revive(GameController::EReviveReason::AD);
        } else {
            ScreenLayer_NoInternet::Show();
        }
        break;
    default:
        ResetTimer();
        break;
    }
}

void Screen_Revive::TapToSkip_OnClick() {
    if (_pFadingOut()) {
        return;
    }
    // Puts the countdown at its end so that the last icon shows during the fade. This and the icon
    // update must precede SetState, which zeroes the timer.
    _stateTimer = COUNTDOWN_TIME;
    UpdateCountdownIcon();
    SetState(eState::FADE_OUT);
    ReportResult(EPopupResult::NO_REVIVE_SKIP);
    SoundFacade::_pInstance()->PlayOneShotSFX(GlobalDefines::SOUNDGROUP_DEFAULT_BUTTON_PRESS);
}

void Screen_Revive::OnDeviceBackButtonPressed(bool& isHandled) {
    ScreenSafeScreenBase::OnDeviceBackButtonPressed(isHandled);
    if (!isHandled) {
        // The base class has the first say; a press it leaves unhandled counts as a skip, with the
        // same sound and report.
        TapToSkip_OnClick();
    }
}

void Screen_Revive::GotoNextScreen() {
    GameStateController::SetGameState(GameStateController::eGameState::MISSION_FAILED);
}
