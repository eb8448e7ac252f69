#pragma once

#include "engine/Engine.h"

/// The black fade over a run.
// TODO: the rest of the class.
class HUDBlackFade : public Component {
    ENGINE_TYPE(HUDBlackFade, Component)

public:
    static Ref<HUDBlackFade> _pInstance() { return _instance; }

    void SetTransparent() {}

private:
    static inline Ref<HUDBlackFade> _instance;
};
