/*
 * Looks up the gem price of a revive in a list loaded from resources.
 */
#include "inrun_ui/results/Screen_Revive_Settings.h"

ENGINE_DESCRIBE(Screen_Revive_Settings, type) {
    type.Field("_reviveCostGems", &Screen_Revive_Settings::_reviveCostGems);
}

Ref<Screen_Revive_Settings> Screen_Revive_Settings::_pInstance() {
    return Resources::Load<Screen_Revive_Settings>("Screen_Revive_Settings");
}

// With prices 5 and 10, a count of 0 gives 5, 1 gives 10, and 2 or -1 gives NO_PRICE.
int Screen_Revive_Settings::GetReviveCostGems(int gemReviveCount) const {
    return gemReviveCount >= 0 && gemReviveCount < _pGemReviveCountMax() ? _reviveCostGems[gemReviveCount] : NO_PRICE;
}
