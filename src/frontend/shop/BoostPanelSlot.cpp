/*
 * Draws one card of the boost panel and plays its clips; buying and drawing are left to the
 * caller. ShowBoost or ShowRandom fills the card first, then SetOwned and SetAvailable set its
 * state, and ShowPurchased or RevealRandomBoost plays the change after a purchase. The random card
 * has two faces, plain and revealed, which SetRevealed swaps.
 */
#include "frontend/shop/BoostPanelSlot.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "meta/boosts/MetaBoostManager.h"
#include "services/ads/RewardVideoAdButtonHelper.h"
#include "ui/text/Localise.h"

namespace {

constexpr const char* REVEAL_CLIP = "RandomBoostReveal";
constexpr float UNAVAILABLE_ALPHA = 0.5f;

} // namespace

ENGINE_DESCRIBE(BoostPanelSlot, type) {
    type.Field("_upgradeNameText", &BoostPanelSlot::_upgradeNameText)
        .Field("_descText", &BoostPanelSlot::_descText)
        .Field("_countText", &BoostPanelSlot::_countText)
        .Field("_boostIcon", &BoostPanelSlot::_boostIcon)
        .Field("_randomBoostIcon", &BoostPanelSlot::_randomBoostIcon)
        .Field("_purchaseBtn", &BoostPanelSlot::_purchaseBtn)
        .Field("_costText", &BoostPanelSlot::_costText)
        .Field("_randomBoostText", &BoostPanelSlot::_randomBoostText)
        .Field("_tickBG", &BoostPanelSlot::_tickBG)
        .Field("_countPanel", &BoostPanelSlot::_countPanel)
        .Field("_infoButton", &BoostPanelSlot::_infoButton)
        .Field("_tickAnimation", &BoostPanelSlot::_tickAnimation)
        .Field("_countAnimation", &BoostPanelSlot::_countAnimation)
        .Field("_randomRevealTextAnimation", &BoostPanelSlot::_randomRevealTextAnimation)
        .Field("_randomBoostIconRevealAnimation", &BoostPanelSlot::_randomBoostIconRevealAnimation)
        .Field("_boostIconAnimation", &BoostPanelSlot::_boostIconAnimation)
        .Field("_canvasGroup", &BoostPanelSlot::_canvasGroup)
        .Field("_boostType", &BoostPanelSlot::_boostType)
        .Field("_isRandomBoost", &BoostPanelSlot::_isRandomBoost);
}

// Looks for a helper on the object before adding one. Only a helper added here is set up and
// initialised here; one that was found is used as it is. The random slot gets the name
// "BOOST_RANDOM", and other slots get "BOOST_" followed by the enum name of their type.
Ref<RewardVideoAdButtonHelper> BoostPanelSlot::_pRewardVideoAdButtonHelper() {
    if (!_rvAdBtnHelper) {
        _rvAdBtnHelper = GetComponent<RewardVideoAdButtonHelper>();
    }
    if (!_rvAdBtnHelper) {
        _rvAdBtnHelper = Owner().AddComponent<RewardVideoAdButtonHelper>();
        _rvAdBtnHelper->Setup("BOOST_" + (_isRandomBoost ? "RANDOM" : EnumName(_boostType)), false, "rvPowerUp");
        _rvAdBtnHelper->Initialize();
    }
    return _rvAdBtnHelper;
}

void BoostPanelSlot::ShowBoost(const MetaBoost& boost) {
    _upgradeNameText->SetText(boost._pName());
    _descText->SetText(boost._pDescription());
    // Only stored, for whoever explains the boost at length; the card itself shows the short
    // description.
    _longDescString = boost._pLongDescription();
    _boostIcon->SetSprite(boost._pBoostScreenIcon());
    _countPanel->SetActive(true);
    _infoButton->SetActive(true);
    RefreshBoostPanelSlotCount();
}

void BoostPanelSlot::ShowRandom(Ref<Sprite> icon) {
    _upgradeNameText->SetText(Localise("BOOSTNAME_RANDOM"));
    _descText->SetText(Localise("BOOSTDESC_RANDOM"));
    _boostIcon->SetSprite(icon);
    _countText->SetText("");
    _countPanel->SetActive(false);
    _infoButton->SetActive(false);
    // Brings the plain name and icon back if an earlier draw had been revealed.
    SetRevealed(false);
}

void BoostPanelSlot::SetupBoostPanelSlotPurchaseButton(const PurchaseCost& cost) {
    // With a cost of type NULL_ the price label keeps the text it had.
    if (cost._pType() != PurchaseCost::EType::NULL_) {
        PurchaseCost::SetupPurchaseButtonHelper({}, {}, *_costText, cost, Localise("BUTTON_FREE"));
    }
}

void BoostPanelSlot::RefreshBoostPanelSlotCount() {
    const int count = MetaBoostManager::GetBoostCount(_boostType);
    _countText->SetText(std::to_string(count));
    // A count of 0 is written as "0" without a clip; from 1 upwards the icon's clip plays at each
    // refresh, not just when the count has grown.
    if (count > 0) {
        _boostIconAnimation->Play(REVEAL_CLIP);
    }
}

void BoostPanelSlot::SetOwned(bool isOwned) {
    // Removes the button altogether, whereas SetAvailable leaves it in view and only stops it from
    // being pressed.
    _purchaseBtn->Owner().SetActive(!isOwned);
    _tickBG->SetActive(isOwned);
}

void BoostPanelSlot::SetAvailable(bool isAvailable) {
    _purchaseBtn->SetInteractable(isAvailable);
    _canvasGroup->SetAlpha(isAvailable ? 1 : UNAVAILABLE_ALPHA);
}

// Changes the looks alone: the count text is not read again, so a new number needs
// RefreshBoostPanelSlotCount.
void BoostPanelSlot::ShowPurchased() {
    SetOwned(true);
    _tickAnimation->Play("Screen_BoostPanel_Tick");
    _countAnimation->Play("Screen_BoostPanel_Count");
}

void BoostPanelSlot::RevealRandomBoost(const MetaBoost& boost) {
    ShowPurchased();
    SetRevealed(true);
    _randomRevealTextAnimation->Play("RandomBoostTextReveal");
    _randomBoostIconRevealAnimation->Play(REVEAL_CLIP);
    _randomBoostIcon->SetSprite(boost._pBoostScreenIcon());
    _randomBoostText->SetText(boost._pName());
    // Both faces share this label, so the drawn boost's text replaces the random one until
    // ShowRandom puts it back.
    _descText->SetText(boost._pDescription());
}

void BoostPanelSlot::SetRevealed(bool isRevealed) {
    _upgradeNameText->Owner().SetActive(!isRevealed);
    _boostIcon->Owner().SetActive(!isRevealed);
    _randomBoostText->Owner().SetActive(isRevealed);
    _randomBoostIcon->Owner().SetActive(isRevealed);
}
