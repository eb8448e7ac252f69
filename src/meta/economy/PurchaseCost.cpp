/*
 * Describes a price, writes it as text for logs or for a button, and dresses the button to match.
 * SetupPurchaseButtonHelper picks a sprite for each image by the kind of price and the image's
 * place in the list, then sets the label.
 */
#include "meta/economy/PurchaseCost.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace {

// Null for a kind without an entry or with too few sprites. With one coin sprite and two images,
// the second image gets null and is hidden.
Ref<Sprite> FindSprite(const PurchaseCost::ButtonSprites& buttonSprites, PurchaseCost::EType type, std::size_t index) {
    const auto found = buttonSprites.find(type);
    return found != buttonSprites.end() && index < found->second.size() ? found->second[index] : nullptr;
}

std::string GetButtonText(const PurchaseCost& cost, const std::string& rvAdText) {
    switch (cost._pType()) {
    case PurchaseCost::EType::SOFT_CURRENCY:
        return fmt::format("<sprite name=Coin>{}", cost._pHardSoftCurrencyAmount());
    case PurchaseCost::EType::HARD_CURRENCY:
        return fmt::format("<sprite name=Diamond>{}", cost._pHardSoftCurrencyAmount());
    case PurchaseCost::EType::REWARD_VIDEO_AD:
        return rvAdText;
    default:
        // The empty price ends here too, and leaves the button without text.
        Log::Error("[PurchaseCost] SetupPurchaseButtonHelper: Unexpected cost type: {}", EnumName(cost._pType()));
        return {};
    }
}

} // namespace

const PurchaseCost PurchaseCost::NULL_;

ENGINE_DESCRIBE(PurchaseCost, type) {
    type.Field("_type", &PurchaseCost::_type)
        .Field("_hardSoftCurrencyAmount", &PurchaseCost::_hardSoftCurrencyAmount)
        .Field("_rewardAdPlacementId", &PurchaseCost::_rewardAdPlacementId);
}

std::string PurchaseCost::ToString() const {
    switch (_type) {
    case EType::NULL_:
        return "NULL";
    case EType::SOFT_CURRENCY:
        return fmt::format("SOFT:{}", _hardSoftCurrencyAmount);
    case EType::HARD_CURRENCY:
        return fmt::format("HARD:{}", _hardSoftCurrencyAmount);
    case EType::REWARD_VIDEO_AD:
        return "RVAD:" + _rewardAdPlacementId;
    }
    // Every named kind has returned by now, so only a number outside the enum gets here, such as
    // 3, which the enum skips.
    throw std::logic_error("Unhandled type: " + EnumName(_type));
}

void PurchaseCost::SetupPurchaseButtonHelper(const std::vector<Ref<Image>>& buttonImages,
                                             const ButtonSprites& buttonSprites, Label& costText,
                                             const PurchaseCost& cost, const std::string& rvAdText) {
    for (std::size_t i = 0; i < buttonImages.size(); ++i) {
        // A null image is passed over but still uses up its index, so the images after it keep
        // their own sprites.
        if (const Ref<Image> image = buttonImages[i]) {
            const Ref<Sprite> sprite = FindSprite(buttonSprites, cost._type, i);
            image->SetSprite(sprite);
            image->SetEnabled(sprite != nullptr);
        }
    }
    costText.SetText(GetButtonText(cost, rvAdText));
}
