/*
 * Drives one shared message box whose texts, buttons and callbacks are replaced by each new
 * message. The mode setters go through Open, which puts the overlay up if needed and resets
 * panels, texts and animation, and then store the callbacks. A button press or the device's back
 * button leads to Answer, which starts the exit animation and runs the chosen callback. OnFrame
 * ends the flow once that animation has played, unless the callback has opened another message in
 * the meantime.
 */
#include "frontend/layers/ScreenLayer_MessagePopUp.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "engine/core/Strings.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"
#include "ui/text/Localise.h"

ENGINE_DESCRIBE(ScreenLayer_MessagePopUp, type) {
    type.Field("_oneButtonPanel", &ScreenLayer_MessagePopUp::_oneButtonPanel)
        .Field("_twoButtonPanel", &ScreenLayer_MessagePopUp::_twoButtonPanel)
        .Field("_closeButton", &ScreenLayer_MessagePopUp::_closeButton)
        .Field("_coinsPicture", &ScreenLayer_MessagePopUp::_coinsPicture)
        .Field("_gemsPicture", &ScreenLayer_MessagePopUp::_gemsPicture)
        .Field("_headerText", &ScreenLayer_MessagePopUp::_headerText)
        .Field("_contentText", &ScreenLayer_MessagePopUp::_contentText)
        .Field("_animator", &ScreenLayer_MessagePopUp::_animator)
        .Field("_tick1Animator", &ScreenLayer_MessagePopUp::_tick1Animator)
        .Field("_tick2Animator", &ScreenLayer_MessagePopUp::_tick2Animator)
        .Field("_crossAnimator", &ScreenLayer_MessagePopUp::_crossAnimator)
        .Method("OnTick1Pressed", &ScreenLayer_MessagePopUp::OnTick1Pressed)
        .Method("OnTick2Pressed", &ScreenLayer_MessagePopUp::OnTick2Pressed)
        .Method("OnCrossPressed", &ScreenLayer_MessagePopUp::OnCrossPressed);
}

void ScreenLayer_MessagePopUp::OnCreate() {
    ScreenBase::OnCreate();
    _instance = this;
}

void ScreenLayer_MessagePopUp::SetOneButtonMode(const std::string& headerKey, const std::string& bodyKey,
                                                Callback<> onTick) {
    Open(headerKey, bodyKey, false);
    _tickCallBack = std::move(onTick);
    // This mode offers no cross, so a callback left by an earlier two-button message must not
    // survive.
    _crossCallBack = nullptr;
}

void ScreenLayer_MessagePopUp::SetTwoButtonMode(const std::string& headerKey, const std::string& bodyKey,
                                                Callback<> onTick, Callback<> onCross) {
    Open(headerKey, bodyKey, true);
    _tickCallBack = std::move(onTick);
    _crossCallBack = std::move(onCross);
}

void ScreenLayer_MessagePopUp::SetNotEnoughMode(const std::string& headerKey, const std::string& bodyKey,
                                                int missingAmount, PurchaseCost::EType costType, Callback<> onConfirm,
                                                Callback<> onClose) {
    // Must come first: it hides the close button and both pictures, sets the body without the
    // amount and clears the cross callback, all of which is changed below. `onConfirm` goes in as
    // a copy because the next line may need it again.
    SetOneButtonMode(headerKey, bodyKey, onConfirm);
    _crossCallBack = onClose ? onClose : onConfirm;
    // With 25 missing, "{X}" in the localised body becomes "25".
    _contentText->SetText(Strings::ReplaceAll(::Localise(bodyKey), "{X}", std::to_string(missingAmount)));
    FrontEnd::SetActive(_closeButton, true);
    FrontEnd::SetActive(costType == PurchaseCost::EType::HARD_CURRENCY ? _gemsPicture : _coinsPicture, true);
}

void ScreenLayer_MessagePopUp::SetNotEnoughMode(int missingAmount, PurchaseCost::EType costType, Callback<> onConfirm,
                                                Callback<> onClose) {
    const bool isGems = costType == PurchaseCost::EType::HARD_CURRENCY;
    SetNotEnoughMode(isGems ? "POPUP_NO_GEMS_HEADER" : "POPUP_NO_COINS_HEADER",
                     isGems ? "BUY_POPUP_GEMS" : "BUY_POPUP_COINS", missingAmount, costType, std::move(onConfirm),
                     std::move(onClose));
}

void ScreenLayer_MessagePopUp::Open(const std::string& headerKey, const std::string& bodyKey, bool hasTwoButtons) {
    // A box that is still up, even one on its way out, is reused and not shown a second time.
    if (!_pIsShowing()) {
        ShowPopupOverlay(this);
    }
    _oneButtonPanel->SetActive(!hasTwoButtons);
    _twoButtonPanel->SetActive(hasTwoButtons);
    // Hidden for every message, so that nothing from an earlier not-enough message remains; that
    // mode turns its own parts on again afterwards.
    for (const Ref<SceneObject>& part : {_closeButton, _coinsPicture, _gemsPicture}) {
        FrontEnd::SetActive(part, false);
    }
    _headerText->SetText(::Localise(headerKey));
    _contentText->SetText(::Localise(bodyKey));
    if (_animator) {
        // When a callback run by Answer opens the next message, "Disappear" has just been set for
        // the old one. It is withdrawn here so that the new message can appear.
        _animator->ResetTrigger("Disappear");
        _animator->SetTrigger("Appear");
    }
    _exiting = false;
}

void ScreenLayer_MessagePopUp::Answer(Callback<> action, Ref<Animator> button) {
    // The first press finds false and goes on; further presses find true and are dropped until
    // Open clears the flag.
    if (std::exchange(_exiting, true)) {
        return;
    }
    FrontEnd::SetTrigger(_animator, "Disappear");
    FrontEnd::SetTrigger(button, "Pressed");
    // Runs after the flag and the trigger are set, so that an Open inside the callback can undo
    // both. In the reverse order, the new message would be closed at once.
    action();
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_DEFAULT_BUTTON_PRESS);
}

void ScreenLayer_MessagePopUp::OnFrame() {
    ScreenBase::OnFrame();
    if (_exiting && FrontEnd::HasPlayed(_animator, "Disappear")) {
        EndFlow();
    }
}

void ScreenLayer_MessagePopUp::OnDeviceBackButtonPressed(bool& isHandled) {
    if (isHandled) {
        return;
    }
    // The back button counts as the tick where that is the panel's one button, and as the cross
    // where there is a choice.
    if (_oneButtonPanel->IsActiveSelf()) {
        OnTick1Pressed();
    } else {
        OnCrossPressed();
    }
}
