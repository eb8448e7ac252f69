#pragma once

#include "services/analytics/ProjectAnalyticsFacade.h"
#include "ui/screens/ScreenBase.h"

/// Shows the weapons to equip and upgrade.
// TODO: the rest of the class.
class Screen_Armoury : public ScreenBase {
    ENGINE_TYPE(Screen_Armoury, ScreenBase)

public:
    static Ref<Screen_Armoury> _pInstance() { return _instance; }
    static void _pShopSource(ProjectAnalyticsFacade::EShopSource) {}

private:
    static inline Ref<Screen_Armoury> _instance;
};
