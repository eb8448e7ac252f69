#pragma once

#include "meta/economy/PurchaseCost.h"

#include <functional>

class RewardVideoAdButtonHelper;

/// Pays prices. The caller grants what was bought when it hears SUCCESS.
class PurchaseHelper {
public:
    enum class EPurchaseResult { NULL_, SUCCESS, FAIL };
    using ButtonGetter = std::function<Ref<RewardVideoAdButtonHelper>()>;

    /// The result comes at once, after a pop-up or a video, or never when the not-enough pop-up is dismissed.
    /// SUCCESS is reported while the balance still holds the price. Only a video price needs the button.
    static void DoPurchaseHelper(PurchaseCost purchaseCost, const ButtonGetter& getRvAdButtonHelper,
                                 Callback<EPurchaseResult> onResult);
    /// The same, for a caller that has nothing to do after a failure.
    static void Buy(const PurchaseCost& cost, const Callback<>& onPaid, const ButtonGetter& getRvAdButtonHelper = {});
};
