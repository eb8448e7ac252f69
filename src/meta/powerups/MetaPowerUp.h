#pragma once

#include "meta/economy/PurchaseCost.h"

namespace BraskoEngine {
class SimpleMathExpression;
}

/// The definition of a power-up: how long it lasts and what it costs at each level. `MetaPowerUpManager` has the level.
class MetaPowerUp : public Record {
    ENGINE_TYPE(MetaPowerUp, Record)

public:
    enum class EType { NULL_, HELICOPTER, SHEILD, MAGNET, DOUBLE };

    EType _pType() const { return _type; }
    int _pLevelMax() const { return _levelMax; }
    Ref<Sprite> _pShopIcon() const { return _shopIcon; }
    std::string _pName() const;
    std::string _pDescription() const;
    std::string _pLongDescription() const;
    PurchaseCost _pUnlockCost() const;

    /// In seconds: from the table, else from the formula.
    float GetDurationAtLevel(int level) const;
    /// In the formula, L is the level and d0, d1... are the table's entries. Any other name throws.
    float EvaluateDurationExpression(int level) const;
    bool CanUpgradeAtLevel(int level) const { return level > 0 && level < _levelMax; }
    /// The price of going from this level to the next.
    PurchaseCost GetUpgradeCostAtLevel(int level) const;

private:
    std::optional<float> GetFormulaValue(std::string_view name, int level) const;

    EType _type = EType::NULL_;
    std::string _name;
    std::string _description;
    std::string _longDescription;
    int _levelMax = 0;
    std::vector<float> _durations;
    std::string _durationFunction;
    /// The unlock price, then one price for each upgrade.
    std::vector<PurchaseCost> _upgradeCosts;
    Ref<Sprite> _shopIcon;
    mutable std::shared_ptr<BraskoEngine::SimpleMathExpression> _durationExpression;
};
