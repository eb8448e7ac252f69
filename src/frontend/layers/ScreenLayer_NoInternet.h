#pragma once

#include "ui/screens/ScreenBase.h"

/// Tells the player that there is no connection.
// TODO: the rest of the class.
class ScreenLayer_NoInternet : public ScreenBase {
    ENGINE_TYPE(ScreenLayer_NoInternet, ScreenBase)

public:
    static Ref<ScreenLayer_NoInternet> _pInstance() { return _instance; }

private:
    static inline Ref<ScreenLayer_NoInternet> _instance;
};
