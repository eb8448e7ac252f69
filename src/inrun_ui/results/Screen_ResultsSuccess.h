#pragma once

#include "ui/screens/ScreenBase.h"

/// The results of a completed mission.
// TODO: the rest of the class.
class Screen_ResultsSuccess : public ScreenBase {
    ENGINE_TYPE(Screen_ResultsSuccess, ScreenBase)

public:
    static Ref<Screen_ResultsSuccess> _pInstance() { return _instance; }
    void TrophyRoad_OnClick() {}

private:
    static inline Ref<Screen_ResultsSuccess> _instance;
};
