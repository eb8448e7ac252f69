#pragma once

#include "ui/screens/ScreenBase.h"

/// The headquarters screen of a first launch.
// TODO: the rest of the class.
class Screen_MainFTUE : public ScreenBase {
    ENGINE_TYPE(Screen_MainFTUE, ScreenBase)

public:
    static Ref<Screen_MainFTUE> _pInstance() { return _instance; }

    bool _pIsFTUEComplete() const { return false; }

private:
    static inline Ref<Screen_MainFTUE> _instance;
};
