#pragma once

#include "meta/powerups/MetaPowerUp.h"

/// The shop's card for one power-up, which unlocks it and then sells its levels.
class PowerUpPanelSlot : public Component {
    ENGINE_TYPE(PowerUpPanelSlot, Component)

public:
    MetaPowerUp::EType _pPowerUpType() const { return _powerUpType; }

    void ShowPowerUp(const MetaPowerUp& powerUp);
    /// Shows the level and the next price. The pip sprites are for a level reached, and for one above it.
    void RefreshPowerUpPanelSlot(const PurchaseCost::ButtonSprites& buttonSprites,
                                 const std::vector<Ref<Sprite>>& pipIcons);
    void PurchaseBtn_OnClick();

    Ref<Label> _titleText;
    std::string _longDescString;
    Ref<Image> _itemIcon;
    Ref<Image> _purchaseBtnBG;
    Ref<Label> _costText;

private:
    /// The empty price at the top level.
    PurchaseCost GetNextCost(const MetaPowerUp& powerUp) const;
    void SetPowerUpPanelSlotPipCount(int level, const std::vector<Ref<Sprite>>& pipIcons);
    void Unlock(const PurchaseCost& cost);
    void LevelUp(const PurchaseCost& cost);

    Ref<Label> _descText;
    Ref<Image> _purchaseBtnSheen;
    Ref<Image> _currencyIcon;
    Ref<SceneObject> _maxedOut;
    std::vector<Ref<Image>> _upgradePips;
    Ref<SceneObject> _lockedPanel;
    MetaPowerUp::EType _powerUpType = MetaPowerUp::EType::NULL_;

    int _pipCount = 0;
};
