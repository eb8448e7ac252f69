#pragma once

#include "ui/screens/ScreenBase.h"

/// The tutorial's phone dialogue.
// TODO: the rest of the class.
class ScreenLayer_Dialogue : public ScreenBase {
    ENGINE_TYPE(ScreenLayer_Dialogue, ScreenBase)

public:
    static Ref<ScreenLayer_Dialogue> _pInstance() { return _instance; }

private:
    static inline Ref<ScreenLayer_Dialogue> _instance;
};
