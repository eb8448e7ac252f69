/*
 * Takes an information box through hidden, visible and closing, kept in two flags. Open fills and
 * shows it, Close only starts the "Disappear" animation, and the check made each frame calls Hide
 * once that has played.
 */
#include "frontend/shop/BoostInfoPopUp.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"

ENGINE_DESCRIBE(BoostInfoPopUp, type) {
    type.Field("_boostPopupTokenIcon", &BoostInfoPopUp::_boostPopupTokenIcon)
        .Field("_kyrelPopupAnimator", &BoostInfoPopUp::_kyrelPopupAnimator)
        .Field("_kyrelPopupButtonAnimator", &BoostInfoPopUp::_kyrelPopupButtonAnimator)
        .Field("_boostPopupBodyText", &BoostInfoPopUp::_boostPopupBodyText)
        .Field("_boostTitleText", &BoostInfoPopUp::_boostTitleText);
}

void BoostInfoPopUp::Open(Ref<Sprite> icon, const std::string& title, const std::string& body) {
    // Still true while the box is closing, so its text and icon cannot change during the
    // animation.
    if (_kyrelPopupVisible) {
        return;
    }
    _boostPopupTokenIcon->SetSprite(icon);
    _boostTitleText->SetText(title);
    _boostPopupBodyText->SetText(body);
    Owner().SetActive(true);
    _kyrelPopupAnimator->SetTrigger("Appear");
    _kyrelPopupVisible = true;
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_DEFAULT_BUTTON_PRESS);
}

void BoostInfoPopUp::Close() {
    if (!_pIsOpen()) {
        return;
    }
    _kyrelPopupButtonAnimator->SetTrigger("Pressed");
    _kyrelPopupAnimator->SetTrigger("Disappear");
    _kyrelPopupExiting = true;
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_DEFAULT_BUTTON_PRESS);
}

void BoostInfoPopUp::Hide() {
    Owner().SetActive(false);
    _kyrelPopupVisible = false;
    // Left set, this would make _pIsOpen false after the next Open, and Close would then do
    // nothing.
    _kyrelPopupExiting = false;
}

void BoostInfoPopUp::UpdateKyrelPopUp() {
    if (_kyrelPopupExiting && FrontEnd::HasPlayed(_kyrelPopupAnimator, "Disappear")) {
        Hide();
    }
}
