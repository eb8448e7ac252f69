#pragma once

#include "engine/Engine.h"

/// The prices of revives.
class Screen_Revive_Settings : public Record {
    ENGINE_TYPE(Screen_Revive_Settings, Record)

public:
    static constexpr int NO_PRICE = -1;

    static Ref<Screen_Revive_Settings> _pInstance();

    int _pGemReviveCountMax() const { return static_cast<int>(_reviveCostGems.size()); }
    /// The price after that many gem revives, or `NO_PRICE`.
    int GetReviveCostGems(int gemReviveCount) const;

private:
    std::vector<int> _reviveCostGems;
};
