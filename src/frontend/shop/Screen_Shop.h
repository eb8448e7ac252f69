#pragma once

#include "services/analytics/ProjectAnalyticsFacade.h"
#include "ui/screens/ScreenBase.h"

/// Offers briefcases, boosts and power-up upgrades.
// TODO: the rest of the class.
class Screen_Shop : public ScreenBase {
    ENGINE_TYPE(Screen_Shop, ScreenBase)

public:
    static Ref<Screen_Shop> _pInstance() { return _instance; }
    static void _pShopSource(ProjectAnalyticsFacade::EShopSource) {}

private:
    static inline Ref<Screen_Shop> _instance;
};
