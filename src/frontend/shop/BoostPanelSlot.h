#pragma once

#include "meta/boosts/MetaBoost.h"

namespace engine {
class Button;
class CanvasGroup;
class ClipPlayer;
class Image;
class Label;
} // namespace engine

class RewardVideoAdButtonHelper;

/// One card of the boost panel: a kind of boost, or the random one.
class BoostPanelSlot : public Component {
    ENGINE_TYPE(BoostPanelSlot, Component)

public:
    MetaBoost::EType _pBoostType() const { return _isRandomBoost ? MetaBoost::EType::NULL_ : _boostType; }
    bool _pIsRandomBoost() const { return _isRandomBoost; }
    bool _pIsArmourBoost() const { return _boostType == MetaBoost::EType::ARMOR; }
    /// Added on first use.
    Ref<RewardVideoAdButtonHelper> _pRewardVideoAdButtonHelper();

    void ShowBoost(const MetaBoost& boost);
    /// The random slot as it is before its draw.
    void ShowRandom(Ref<Sprite> icon);
    void SetupBoostPanelSlotPurchaseButton(const PurchaseCost& cost);
    void RefreshBoostPanelSlotCount();

    /// The tick in place of the price, or the reverse.
    void SetOwned(bool isOwned);
    /// A slot that is not available is dimmed, and cannot be bought.
    void SetAvailable(bool isAvailable);
    void ShowPurchased();
    void RevealRandomBoost(const MetaBoost& boost);

    Ref<Label> _upgradeNameText;
    std::string _longDescString;
    Ref<Image> _boostIcon;
    Ref<Button> _purchaseBtn;

private:
    void SetRevealed(bool isRevealed);

    Ref<Label> _descText;
    Ref<Label> _countText;
    Ref<Image> _randomBoostIcon;
    Ref<Label> _costText;
    Ref<Label> _randomBoostText;
    Ref<SceneObject> _tickBG;
    Ref<SceneObject> _countPanel;
    Ref<SceneObject> _infoButton;
    Ref<ClipPlayer> _tickAnimation;
    Ref<ClipPlayer> _countAnimation;
    Ref<ClipPlayer> _randomRevealTextAnimation;
    Ref<ClipPlayer> _randomBoostIconRevealAnimation;
    Ref<ClipPlayer> _boostIconAnimation;
    Ref<CanvasGroup> _canvasGroup;
    MetaBoost::EType _boostType = MetaBoost::EType::NULL_;
    bool _isRandomBoost = false;

    Ref<RewardVideoAdButtonHelper> _rvAdBtnHelper;
};
