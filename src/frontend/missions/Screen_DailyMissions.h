#pragma once

#include "ui/screens/ScreenBase.h"

/// Shows the day's missions.
// TODO: the rest of the class.
class Screen_DailyMissions : public ScreenBase {
    ENGINE_TYPE(Screen_DailyMissions, ScreenBase)

public:
    static Ref<Screen_DailyMissions> _pInstance() { return _instance; }

private:
    static inline Ref<Screen_DailyMissions> _instance;
};
