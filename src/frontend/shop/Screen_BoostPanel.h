#pragma once

#include "ui/screens/ScreenBase.h"

/// Offers boosts just before a run.
// TODO: the rest of the class.
class Screen_BoostPanel : public ScreenBase {
    ENGINE_TYPE(Screen_BoostPanel, ScreenBase)

public:
    static Ref<Screen_BoostPanel> _pInstance() { return _instance; }

private:
    static inline Ref<Screen_BoostPanel> _instance;
};
