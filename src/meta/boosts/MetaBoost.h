#pragma once

#include "meta/economy/PurchaseCost.h"

/// The definition of a boost: an advantage for one run, which the player owns in counts.
class MetaBoost : public Record {
    ENGINE_TYPE(MetaBoost, Record)

public:
    enum class EType { NULL_, HELICOPTER, ARMOR, REVIVE };

    EType _pType() const { return _type; }
    std::string _pName() const;
    std::string _pDescription() const;
    std::string _pLongDescription() const;
    const PurchaseCost& _pPurchaseCost() const { return _purchaseCost; }
    Ref<Sprite> _pBoostScreenIcon() const { return _boostScreenIcon; }

private:
    EType _type = EType::NULL_;
    std::string _name;
    std::string _description;
    std::string _longDescription;
    PurchaseCost _purchaseCost;
    Ref<Sprite> _boostScreenIcon;
};
