/*
 * Runs the boost shop that stands between the menus and a run. OnShowScreen sets up each slot with
 * its price and owned state, and PurchaseBtn_OnClick sends a tap down the specific or the random
 * path. Both paths end in GainBoost, normally after Pay, while the tutorial grants the random
 * boost without payment. Leaving takes two steps: ContinueBtn_OnClick starts the closing clip and
 * sets _exiting, and ProcessExit watches for the clip's end each frame before it starts play.
 */
#include "frontend/shop/Screen_BoostPanel.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "frontend/shop/BoostInfoPopUp.h"
#include "frontend/shop/BoostPanelSlot.h"
#include "inrun_ui/tutorials/OnboardingManager.h"
#include "meta/boosts/MetaBoostManager.h"
#include "meta/economy/PurchaseHelper.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "services/ads/RewardVideoAdButtonHelper.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "services/publisher/BraskoKestrowFacade.h"
#include "shell/state/GameStateController.h"

namespace {

using eGameState = GameStateController::eGameState;

constexpr const char* IN_CLIP = "Screen_BoostPanel_In";
constexpr const char* OUT_CLIP = "Screen_BoostPanel_Out";
constexpr float NARROW_SCALE = 0.85f;
constexpr float FADE_IN_SECONDS = 1;
constexpr auto TUTORIAL = OnboardingManager::eFTUEState::FTUE_ACTION_PHASE_SHOP;
// GainRandomBoost draws from this list and looks up the result's data at once, so each type listed
// here needs an entry in MetaBoostManager. A type without a slot on this screen would still be
// granted, but GainBoost would log an error.
constexpr std::array RANDOM_BOOSTS{MetaBoost::EType::HELICOPTER, MetaBoost::EType::ARMOR, MetaBoost::EType::REVIVE};

bool IsVideo(const PurchaseCost& cost) {
    return cost._pType() == PurchaseCost::EType::REWARD_VIDEO_AD;
}

// The random slot never counts as owned, so it can be bought even when the player holds every
// boost it may give.
bool IsOwned(const BoostPanelSlot& slot) {
    return !slot._pIsRandomBoost() && MetaBoostManager::GetBoostCount(slot._pBoostType()) > 0;
}

// While this heroine is active, SetUpSlot marks the armour slot as unavailable. With no active
// heroine the answer is false, and the slot stays on offer.
bool HasOwnArmour() {
    const Ref<MetaKyrel> heroine = MetaKyrelManager::_pActiveKyrel();
    return heroine && heroine->_pType() == MetaKyrel::eType::YURDAL;
}

} // namespace

ENGINE_DESCRIBE(Screen_BoostPanel, type) {
    type.Field("_boostPanelsUI", &Screen_BoostPanel::_boostPanelsUI)
        .Field("_randomIcon", &Screen_BoostPanel::_randomIcon)
        .Field("_tapContinueBtn", &Screen_BoostPanel::_tapContinueBtn)
        .Field("_randomCost", &Screen_BoostPanel::_randomCost)
        .Field("_boostsPanel", &Screen_BoostPanel::_boostsPanel)
        .Field("_boostInfoPanel", &Screen_BoostPanel::_boostInfoPanel)
        .Field("_animation", &Screen_BoostPanel::_animation)
        .Field("_randomButton", &Screen_BoostPanel::_randomButton)
        .Method("PurchaseBtn_OnClick", &Screen_BoostPanel::PurchaseBtn_OnClick)
        .Method("ShowTokenPanel_OnClick", &Screen_BoostPanel::ShowTokenPanel_OnClick)
        .Method("ContinueBtn_OnClick", &Screen_BoostPanel::ContinueBtn_OnClick);
}

void Screen_BoostPanel::OnCreate() {
    ScreenSafeScreenBase::OnCreate();
    _instance = this;
    if (FrontEnd::IsNarrow()) {
        _boostsPanel->SetLocalScale(Vector3(NARROW_SCALE));
    }
}

// The layers are reached through their static instances, so those must already be set when this
// runs.
void Screen_BoostPanel::OnNewScreensRegistered() {
    ScreenSafeScreenBase::OnNewScreensRegistered();
    AddLayer(ScreenLayer_Currency::_pInstance());
    AddLayer(ScreenLayer_Fade::_pInstance());
}

void Screen_BoostPanel::OnShowScreen() {
    ScreenSafeScreenBase::OnShowScreen();
    // The fade starts from fully opaque whatever alpha the layer was left with, so the slots are
    // set up behind it.
    ScreenLayer_Fade::_pInstance()->SetAlpha(1);
    ScreenLayer_Fade::_pInstance()->FadeIn(FADE_IN_SECONDS);
    _animation->Play(IN_CLIP);

    _tapContinueBtn->SetInteractable(true);
    _boostInfoPanel->Hide();
    for (const Ref<BoostPanelSlot>& slot : _boostPanelsUI) {
        SetUpSlot(*slot);
    }
    ScreenLayer_Currency::_pInstance()->SetPanelPosition(ScreenLayer_Currency::eCurrencyPosition::BOOSTS);

    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnBoostShopEnter();
    }
    // A finished exit leaves the flag set. Without this reset, ProcessExit would start play on the
    // next frame in which the closing clip is not running.
    _exiting = false;
    OfferRandomBoost();
}

// A boost without data keeps the slot's old texts, but the rest of the setup still runs, with the
// empty price.
void Screen_BoostPanel::SetUpSlot(BoostPanelSlot& slot) const {
    if (slot._pIsRandomBoost()) {
        slot.ShowRandom(_randomIcon);
    } else if (const Ref<MetaBoost> boost = MetaBoostManager::GetBoost(slot._pBoostType())) {
        slot.ShowBoost(*boost);
    }
    const PurchaseCost cost = GetBoostPanelSlotPurchaseCost(slot);
    slot.SetupBoostPanelSlotPurchaseButton(cost);
    slot.SetOwned(IsOwned(slot));
    if (IsVideo(cost)) {
        // OnExitScreen makes the matching OnButtonGone call under the same price test. The two
        // conditions must stay alike, or a helper would be told of only one half of the pair.
        slot._pRewardVideoAdButtonHelper()->OnButtonShown();
    }
    slot.SetAvailable(!slot._pIsArmourBoost() || !HasOwnArmour());
}

// In the tutorial the button works whether or not an advert is ready, since the boost is then
// free. Otherwise it needs a publisher with a reward advert ready, and that is checked once per
// show, not each frame.
void Screen_BoostPanel::OfferRandomBoost() {
    if (OnboardingManager::GetFTUEProgress(TUTORIAL)) {
        _randomButton->SetInteractable(true);
        OnboardingManager::_pFtueState(TUTORIAL);
    } else {
        const Ref<BraskoKestrowFacade> publisher = BraskoKestrowFacade::_pInstance();
        _randomButton->SetInteractable(publisher && publisher->_pIsRewardAdReady());
    }
}

// The random slot's price comes from this screen's own field, because that slot stands for no
// single boost. A missing boost yields the empty price.
PurchaseCost Screen_BoostPanel::GetBoostPanelSlotPurchaseCost(const BoostPanelSlot& slot) const {
    if (slot._pIsRandomBoost()) {
        return _randomCost;
    }
    const Ref<MetaBoost> boost = MetaBoostManager::GetBoost(slot._pBoostType());
    return boost ? boost->_pPurchaseCost() : PurchaseCost::NULL_;
}

void Screen_BoostPanel::PurchaseBtn_OnClick(int slotIndex) {
    const Ref<BoostPanelSlot> slot = _boostPanelsUI.at(slotIndex);
    if (slot->_pIsRandomBoost()) {
        PurchaseBtn_OnClick_Random(slot);
    } else {
        PurchaseBtn_OnClick_Specific(slot);
    }
}

void Screen_BoostPanel::PurchaseBtn_OnClick_Specific(Ref<BoostPanelSlot> slot) {
    // One boost of a kind is the limit on this path: a count of 1 already stops a second purchase.
    // The random path has no such check and can raise the count further.
    if (IsOwned(*slot)) {
        return;
    }
    // The slot and the price are captured by value, so the callback does not depend on this call's
    // local variables still existing when payment completes.
    const auto onPaid = [this, slot, cost = GetBoostPanelSlotPurchaseCost(*slot)] {
        if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
            analytics->OnPurchaseRunMissionBoost(ProjectAnalyticsFacade::EShopSource::MAIN_MENU_PLAY,
                                                 slot->_pBoostType(), cost);
        }
        GainBoost(slot->_pBoostType());
        slot->ShowPurchased();
    };
    Pay(slot, {this, onPaid});
}

void Screen_BoostPanel::PurchaseBtn_OnClick_Random(Ref<BoostPanelSlot> slot) {
    // This repeats the test made in OfferRandomBoost, so the step that enabled the button without
    // an advert also skips Pay. The action is completed only after the boost has been granted.
    if (OnboardingManager::GetFTUEProgress(TUTORIAL)) {
        GainRandomBoost(*slot);
        OnboardingManager::_pActionComplete(true);
    } else {
        Pay(slot, {this, [this, slot] { GainRandomBoost(*slot); }});
    }
}

void Screen_BoostPanel::Pay(Ref<BoostPanelSlot> slot, const Callback<>& onPaid) {
    // The helper is passed as a function, so it is fetched from the slot only if PurchaseHelper
    // asks for it.
    PurchaseHelper::Buy(GetBoostPanelSlotPurchaseCost(*slot), onPaid,
                        [slot] { return slot->_pRewardVideoAdButtonHelper(); });
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_PURCHASE_BUTTON_PRESS);
}

// GainBoost runs first and refreshes the count on the boost's regular slot; the random slot then
// reveals which boost was drawn.
void Screen_BoostPanel::GainRandomBoost(BoostPanelSlot& randomSlot) {
    _randomBoostAwarded = RANDOM_BOOSTS.at(Random::Range(0, static_cast<int>(RANDOM_BOOSTS.size())));
    GainBoost(_randomBoostAwarded);
    randomSlot.RevealRandomBoost(*MetaBoostManager::GetBoost(_randomBoostAwarded));
}

// Grants the boost before looking for its slot, so a missing slot costs only the refresh and logs
// an error. The search stops at the first slot of that type.
void Screen_BoostPanel::GainBoost(MetaBoost::EType type) {
    MetaBoostManager::GainBoost(type, 1);
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnBoostPurchased(type);
    }
    for (const Ref<BoostPanelSlot>& slot : _boostPanelsUI) {
        if (slot->_pBoostType() == type) {
            slot->RefreshBoostPanelSlotCount();
            return;
        }
    }
    Log::Error("[Screen_BoostPanel] GainBoost: Failed to find slot for boost: {}", EnumName(type));
}

void Screen_BoostPanel::ShowTokenPanel_OnClick(Ref<BoostPanelSlot> slot) {
    if (_boostInfoPanel->_pIsOpen()) {
        _boostInfoPanel->Close();
    } else if (slot) {
        _boostInfoPanel->Open(slot->_boostIcon->GetSprite(), slot->_upgradeNameText->Text(), slot->_longDescString);
    }
    // Continue is blocked while the pop-up is open, so a tap meant to close it cannot also start
    // the run.
    _tapContinueBtn->SetInteractable(!_boostInfoPanel->_pIsOpen());
}

// Taps are ignored until the opening clip has ended, and again once an exit has begun, so the
// closing clip is started just once.
void Screen_BoostPanel::ContinueBtn_OnClick() {
    if (!_animation || _exiting || _animation->IsPlaying(IN_CLIP)) {
        return;
    }
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_DEFAULT_BUTTON_PRESS);
    _animation->Play(OUT_CLIP);
    _exiting = true;
}

void Screen_BoostPanel::OnFrame() {
    ScreenSafeScreenBase::OnFrame();
    ProcessExit();
}

void Screen_BoostPanel::ProcessExit() {
    // Play begins only when the closing clip has stopped.
    if (_exiting && !_animation->IsPlaying(OUT_CLIP)) {
        GameStateController::SetGameState(eGameState::PLAYING);
    }
}

void Screen_BoostPanel::OnDeviceBackButtonPressed(bool& isHandled) {
    ScreenSafeScreenBase::OnDeviceBackButtonPressed(isHandled);
    // The exchange marks the press as handled and returns the earlier value, so the screen reacts
    // only if the base class left the press unhandled.
    if (!std::exchange(isHandled, true)) {
        // Drops an exit already under way, so ProcessExit cannot follow the change to HQ with a
        // change to PLAYING.
        _exiting = false;
        GameStateController::SetGameState(eGameState::HQ);
    }
}

void Screen_BoostPanel::OnExitScreen() {
    ScreenSafeScreenBase::OnExitScreen();
    for (const Ref<BoostPanelSlot>& slot : _boostPanelsUI) {
        if (IsVideo(GetBoostPanelSlotPurchaseCost(*slot))) {
            slot->_pRewardVideoAdButtonHelper()->OnButtonGone();
        }
    }
}
