#pragma once

#include "engine/Engine.h"

/// The base of every screen and layer.
// TODO: the rest of the class.
class ScreenBase : public Component {
    ENGINE_TYPE(ScreenBase, Component)

public:
    bool _pIsShowing() const { return false; }
    void EndFlow(Callback<> /*onEnded*/ = {}) {}
};
