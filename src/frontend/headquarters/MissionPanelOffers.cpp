/*
 * Covers the views that replace the mission: the unlock offer, the extra ranks offer and the final
 * rank. Unlocking a heroine runs in stages: TryUnlockKyrel() unlocks and charges at once, a coin
 * or gem flies to the button, UnlockMovementEnd() starts the button's animation, and OnFrame()
 * calls CompleteUnlock() when that has played. Extra ranks skip this show and go through
 * PurchaseHelper, whose result arrives in a callback.
 */
#include "frontend/headquarters/MissionPanel.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Label.h"
#include "engine/core/Strings.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"
#include "frontend/headquarters/Screen_Main.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/layers/ScreenLayer_MessagePopUp.h"
#include "frontend/rewards/ScreenLayer_Reward.h"
#include "frontend/world/PoseWorld.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/economy/PurchaseHelper.h"
#include "meta/features/MetaFeatureManager.h"
#include "meta/heroines/MetaKyrelManager.h"
#include "shell/state/GameStateController.h"

namespace {

using enum PurchaseCost::EType;

// Covers the 0.4 second flight and leaves 0.6 seconds for the button's animation.
constexpr float UNLOCK_BLOCK_SECONDS = 1;
constexpr float PAYMENT_FLIGHT_SECONDS = 0.4f;
constexpr float PAYMENT_END_SCALE = 0.7f;

/// Moves the percent sign to where the language has it.
std::string PlacePercentSigns(const std::string& text) {
    // Turkish writes the sign before the number: "+10%" first loses its sign to become "+10", then
    // turns into "+%10".
    if (FrontEnd::LanguageContains("tr")) {
        return Strings::ReplaceAll(Strings::ReplaceAll(text, "%", ""), "+", "+%");
    }
    if (FrontEnd::LanguageContains("es") || FrontEnd::LanguageContains("mx")) {
        // Spanish sets a space before the sign, so "10%" becomes "10 %".
        return Strings::ReplaceAll(text, "%", " %");
    }
    return text;
}

// With a price of 500 and a balance of 350 the box asks for 150. When the balance covers the
// price, the unlock failed for some other reason and no box is shown.
void TellWhatIsMissing(const MetaKyrel& heroine, PurchaseCost::EType costType, int balance) {
    const bool isGems = costType == HARD_CURRENCY;
    const int missing = (isGems ? heroine._pUnlockCostGems() : heroine._pUnlockCostCoins()) - balance;
    const Ref<ScreenLayer_MessagePopUp> box = ScreenLayer_MessagePopUp::_pInstance();
    if (box && missing > 0) {
        box->SetNotEnoughMode(missing, costType, {});
    }
}

} // namespace

void MissionPanel::ShowUnlockOffer(const MetaKyrel& heroine) {
    ShowView(_upgradeUnlockPanel);
    _abilityNameText->SetText(heroine._pAbilityName());
    _abilityDescriptionText->SetText(PlacePercentSigns(heroine._pAbilityDescription()));

    // Only one way to pay is offered: a coin price hides a gem price, and shards count only when
    // both of those are 0. The labels below are filled regardless, since their hidden panels do
    // not show them.
    const bool forCoins = heroine._pUnlockCostCoins() > 0;
    const bool forGems = !forCoins && heroine._pUnlockCostGems() > 0;
    _buyCharacterPanel->SetActive(forCoins || forGems);
    _unlockCoinPanel->SetActive(forCoins);
    _unlockGemPanel->SetActive(forGems);
    _unlockShardPanel->SetActive(!forCoins && !forGems && heroine._pUnlockCostShards() > 0);

    _unlockCostCoinsText->SetText(fmt::format("<sprite name=Coin>{}", heroine._pUnlockCostCoins()));
    _unlockCostGemsText->SetText(fmt::format("<sprite name=Diamond>{}", heroine._pUnlockCostGems()));
    _unlockCostShardsText->SetText(
        fmt::format("<#8DFAFD>{} / <#ffffff>{}", heroine._pShardsCollected(), heroine._pUnlockCostShards()));
}

// A currency without a cost leaves its label as it was.
void MissionPanel::SetExtraRanksPurchaseCost() {
    PurchaseCost cost;
    if (MetaKyrelManager::TryGetExtraRanksCost(SOFT_CURRENCY, cost)) {
        PurchaseCost::SetupPurchaseButtonHelper({}, {}, *_extraRanksCoinsCostText, cost, {});
    }
    if (MetaKyrelManager::TryGetExtraRanksCost(HARD_CURRENCY, cost)) {
        PurchaseCost::SetupPurchaseButtonHelper({}, {}, *_extraRanksGemsCostText, cost, {});
    }
}

// Shows the cap itself, not her own rank. The heroine is not checked for null because
// UpdateKyrelInfo(), the only caller, has already done so.
void MissionPanel::ShowMaxLevelPanel() {
    const Ref<MetaKyrel> heroine = MetaKyrelManager::_pActiveKyrel();
    ShowView(_maxKyrelRankPanel);
    _maxKyrelText->SetText(std::to_string(MetaKyrelManager::_pKyrelRankMaxExtra()));
    _maxAbilityNameText->SetText(heroine->_pAbilityName());
    _maxAbilityDescriptionText->SetText(heroine->_pAbilityDescription());
}

void MissionPanel::CoinPurchase_OnClick() {
    TryUnlockKyrel(SOFT_CURRENCY);
}

void MissionPanel::GemPurchase_OnClick() {
    TryUnlockKyrel(HARD_CURRENCY);
}

void MissionPanel::TryUnlockKyrel(PurchaseCost::EType costType) {
    // The button stays up while the payment flies.
    if (IsInputIgnored() || !MetaKyrelManager::_pActiveKyrel()->_pIsLocked()) {
        return;
    }
    const bool isGems = costType == HARD_CURRENCY;
    const int balance = isGems ? CurrencyManager::_pGems() : CurrencyManager::_pCoins();
    const auto unlockType = isGems ? MetaKyrel::EUnlockType::GEMS : MetaKyrel::EUnlockType::COINS;
    int price = 0;
    // The unlock comes first and reports the price, and money is taken only if it succeeds. A
    // refused unlock therefore costs nothing, and the balance read above is still right for
    // working out what is missing.
    if (MetaKyrelManager::TryUnlockActiveKyrel(unlockType, balance, price)) {
        (isGems ? CurrencyManager::RemoveGems : CurrencyManager::RemoveCoins)(price);
        FlyUnlockPayment(isGems);
        _disableNavigation = UNLOCK_BLOCK_SECONDS;
    } else {
        TellWhatIsMissing(*MetaKyrelManager::_pActiveKyrel(), costType, balance);
    }
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_DEFAULT_BUTTON_PRESS);
}

// Purely for show, as the payment has already been made. Without the currency layer the reward
// sets out from the zero point.
void MissionPanel::FlyUnlockPayment(bool isGems) {
    using eUIRewardType = ScreenLayer_Reward::eUIRewardType;
    Vector2 source(0);
    const Ref<ScreenLayer_Currency> currency = ScreenLayer_Currency::_pInstance();
    if (currency && isGems) {
        source = currency->GetGemIconScreenPosition();
        currency->GemPulse();
    } else if (currency) {
        source = currency->GetCoinIconScreenPosition();
        currency->CoinPulse();
    }

    const Ref<SceneObject> button = isGems ? _unlockGemPanel : _unlockCoinPanel;
    if (const Ref<ScreenLayer_Reward> rewards = ScreenLayer_Reward::_pInstance()) {
        // The button is captured by value, so the landing animates the one that was paid with,
        // whatever view is up by then.
        const auto onArrival = [this, button](int, int) { UnlockMovementEnd(button->GetComponent<Animator>()); };
        rewards->CreateUIReward(source, FrontEnd::ScreenPoint(button), PAYMENT_FLIGHT_SECONDS, 1, PAYMENT_END_SCALE, 0,
                                0, {this, onArrival}, isGems ? eUIRewardType::GEM : eUIRewardType::COIN);
    }
}

// A panel hidden during the flight skips the animation, and with it the steps in CompleteUnlock().
void MissionPanel::UnlockMovementEnd(Ref<Animator> button) {
    if (Owner().IsActiveInHierarchy()) {
        FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_PURCHASE_BUTTON_PRESS);
        FrontEnd::SetTrigger(button, "ClaimPressed");
        _unlockingButton = button;
    }
}

// SetUpMissions() goes first to clear _unlockingButton, which stops OnFrame() from coming back
// here. UpdateKyrelInfo() then chooses her view anew, now that she is no longer locked.
void MissionPanel::CompleteUnlock() {
    SetUpMissions();
    UpdateKyrelInfo();
    GameStateController::SetGameState(GameStateController::eGameState::KYREL_UNLOCK);
    if (const Ref<PoseWorld> poses = PoseWorld::_pInstance()) {
        poses->Deactivate();
    }
}

// Both early exits report false, so a caller waiting on onResult gets its answer there too.
void MissionPanel::TryExtraRanksUnlock(PurchaseCost::EType costType, Callback<bool> onResult) {
    if (Screen_Main::_pIsStartingRun()) {
        onResult(false);
        return;
    }
    PurchaseCost cost;
    if (!MetaKyrelManager::TryGetExtraRanksCost(costType, cost)) {
        Log::Error("[MissionPanel] TryExtraRanksUnlock: Can't unlock with: {}", EnumName(costType));
        onResult(false);
        return;
    }
    // Settled before the purchase starts, so the payment unlocks the ranks of the heroine it was
    // begun for, even if another is active when the result comes.
    const auto feature = MetaFeatureManager::GetExtraKyrelRanksFeatureType(MetaKyrelManager::_pActiveKyrel()->_pType());
    const auto onPaid = [this, feature, onResult](PurchaseHelper::EPurchaseResult result) {
        const bool isPaid = result == PurchaseHelper::EPurchaseResult::SUCCESS;
        if (isPaid) {
            // Has to precede UpdateKyrelInfo(), which would otherwise find the feature locked and
            // show the same offer again.
            MetaFeatureManager::UnlockFeature(feature);
            UpdateKyrelInfo();
        }
        onResult(isPaid);
    };
    PurchaseHelper::DoPurchaseHelper(cost, {}, {this, onPaid});
}
