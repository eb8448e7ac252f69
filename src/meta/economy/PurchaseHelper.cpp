/*
 * Settles a price in coins, gems or a watched video and reports the outcome through one callback.
 * DoPurchaseHelper picks the way to pay: the two currencies share PayWithCurrency and differ only
 * in a pair of function pointers, while a video goes through the button's helper and its result is
 * translated in OnVideoResult. The callback may run before the call returns or much later, so
 * whatever it captures must live that long.
 */
#include "meta/economy/PurchaseHelper.h"

#include "frontend/layers/ScreenLayer_MessagePopUp.h"
#include "frontend/layers/ScreenLayer_NoInternet.h"
#include "meta/economy/CurrencyManager.h"
#include "services/ads/RewardVideoAdButtonHelper.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "shell/internet/InternetCheckFacade.h"

namespace {

using EPurchaseResult = PurchaseHelper::EPurchaseResult;
using EShowAdResult = RewardVideoAdButtonHelper::EShowAdResult;
using ResultCallback = Callback<EPurchaseResult>;

/// What differs between paying with coins and paying with gems.
struct Currency {
    int (*getBalance)();
    void (*remove)(int amount);
};

// The getter and the setter share a name; the type of the field selects the getter.
constexpr Currency COINS{&CurrencyManager::_pCoins, &CurrencyManager::RemoveCoins};
constexpr Currency GEMS{&CurrencyManager::_pGems, &CurrencyManager::RemoveGems};

void PayWithCurrency(const Currency& currency, const PurchaseCost& cost, const ResultCallback& onResult) {
    const int amount = cost._pHardSoftCurrencyAmount();
    const int balance = currency.getBalance();
    if (balance >= amount) {
        // The callback runs before the money goes. With 300 coins and a price of 250 it still
        // reads 300, and the 50 left show only after it returns, so it must not judge from the
        // balance what else can be bought.
        onResult(EPurchaseResult::SUCCESS);
        currency.remove(amount);
    } else if (const Ref<ScreenLayer_MessagePopUp> popUp = ScreenLayer_MessagePopUp::_pInstance()) {
        // The pop-up is told the shortfall: a price of 250 against a balance of 180 gives 70.
        popUp->SetNotEnoughMode(amount - balance, cost._pType(), [onResult] { onResult(EPurchaseResult::FAIL); });
    } else {
        onResult(EPurchaseResult::FAIL);
    }
}

void OnVideoResult(EShowAdResult result, const std::string& analyticsId, const ResultCallback& onResult) {
    switch (result) {
    case EShowAdResult::REWARDED:
        if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
            analytics->OnRewardVideoAdWatched(analyticsId, {});
        }
        onResult(EPurchaseResult::SUCCESS);
        return;
    case EShowAdResult::NOT_READY:
        // That there is no video to show is not the fault of a player who is online.
        if (InternetCheckFacade::_pIsOnline()) {
            // Granted without a video, and so without the analytics event for a watched one.
            onResult(EPurchaseResult::SUCCESS);
        } else {
            ScreenLayer_NoInternet::Show([onResult] { onResult(EPurchaseResult::FAIL); });
        }
        return;
    case EShowAdResult::NULL_:
    case EShowAdResult::NOT_REWARDED:
    case EShowAdResult::BUSY:
    case EShowAdResult::ERROR:
    case EShowAdResult::IGNORED:
        onResult(EPurchaseResult::FAIL);
        return;
    }
    // The cases above return for each result they name, so only an unlisted value gets here.
    Log::Error("[PurchaseHelper] DoPurchaseHelper: Unexpected RewardVideoAdButtonHelper result: {}", EnumName(result));
    onResult(EPurchaseResult::FAIL);
}

void PayWithVideo(const PurchaseHelper::ButtonGetter& getButton, const ResultCallback& onResult) {
    // The getter is called only for a video price, so a caller with a currency price may leave it
    // empty.
    const Ref<RewardVideoAdButtonHelper> button = getButton ? getButton() : nullptr;
    if (!button) {
        Log::Error(
            "[PurchaseHelper] DoPurchaseHelper: Must provide RewardVideoAdButtonHelper for purchase cost type: {}",
            EnumName(PurchaseCost::EType::REWARD_VIDEO_AD));
        onResult(EPurchaseResult::FAIL);
        return;
    }
    // The callback carries its own copy of the id, and so does not need the button when the result
    // arrives.
    const std::string analyticsId = button->_pAnalyticsId();
    button->OnButtonPressed(
        [analyticsId, onResult](EShowAdResult result) { OnVideoResult(result, analyticsId, onResult); });
}

} // namespace

// The price is taken by value, so a callback that changes the object it came from does not alter
// the purchase under way.
void PurchaseHelper::DoPurchaseHelper(PurchaseCost purchaseCost, const ButtonGetter& getRvAdButtonHelper,
                                      Callback<EPurchaseResult> onResult) {
    switch (purchaseCost._pType()) {
    case PurchaseCost::EType::SOFT_CURRENCY:
        PayWithCurrency(COINS, purchaseCost, onResult);
        break;
    case PurchaseCost::EType::HARD_CURRENCY:
        PayWithCurrency(GEMS, purchaseCost, onResult);
        break;
    case PurchaseCost::EType::REWARD_VIDEO_AD:
        PayWithVideo(getRvAdButtonHelper, onResult);
        break;
    // The empty price lands here: it fails, and is not treated as free.
    default:
        Log::Error("[PurchaseHelper] DoPurchaseHelper: Unhandled purchase cost type: {}",
                   EnumName(purchaseCost._pType()));
        onResult(EPurchaseResult::FAIL);
    }
}

// A failure is dropped without a call. With the default empty getter, a video price is logged and
// onPaid does not run.
void PurchaseHelper::Buy(const PurchaseCost& cost, const Callback<>& onPaid, const ButtonGetter& getRvAdButtonHelper) {
    DoPurchaseHelper(cost, getRvAdButtonHelper, [onPaid](EPurchaseResult result) {
        if (result == EPurchaseResult::SUCCESS) {
            onPaid();
        }
    });
}
