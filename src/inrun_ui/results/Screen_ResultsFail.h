#pragma once

#include "ui/screens/ScreenBase.h"

/// The results of a failed mission.
// TODO: the rest of the class.
class Screen_ResultsFail : public ScreenBase {
    ENGINE_TYPE(Screen_ResultsFail, ScreenBase)

public:
    static Ref<Screen_ResultsFail> _pInstance() { return _instance; }

private:
    static inline Ref<Screen_ResultsFail> _instance;
};
