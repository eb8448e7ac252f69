#pragma once

#include "engine/Engine.h"

#include <map>

namespace engine {
class Image;
class Label;
class Sprite;
} // namespace engine

/// A price: some coins, some gems, or one watched reward video.
class PurchaseCost {
    ENGINE_STRUCT(PurchaseCost)

public:
    enum class EType { NULL_ = 0, SOFT_CURRENCY = 1, HARD_CURRENCY = 2, REWARD_VIDEO_AD = 4 };
    /// For each kind of price, one sprite per image of a button.
    using ButtonSprites = std::map<EType, std::vector<Ref<Sprite>>>;

    /// The empty price.
    static const PurchaseCost NULL_;

    PurchaseCost() = default;
    PurchaseCost(EType type, int amount) : _type(type), _hardSoftCurrencyAmount(amount) {}
    bool operator==(const PurchaseCost&) const = default;

    EType _pType() const { return _type; }
    void _pType(EType value) { _type = value; }
    int _pHardSoftCurrencyAmount() const { return _hardSoftCurrencyAmount; }
    void _pHardSoftCurrencyAmount(int value) { _hardSoftCurrencyAmount = value; }
    const std::string& _pRewardAdPlacementId() const { return _rewardAdPlacementId; }
    void _pRewardAdPlacementId(const std::string& value) { _rewardAdPlacementId = value; }

    /// As in "SOFT:250". Throws for a kind without a name.
    std::string ToString() const;

    /// Dresses a button for a price. An image without a sprite for that kind of price is hidden.
    static void SetupPurchaseButtonHelper(const std::vector<Ref<Image>>& buttonImages,
                                          const ButtonSprites& buttonSprites, Label& costText, const PurchaseCost& cost,
                                          const std::string& rvAdText);

private:
    EType _type = EType::NULL_;
    int _hardSoftCurrencyAmount = 0;
    std::string _rewardAdPlacementId;
};
