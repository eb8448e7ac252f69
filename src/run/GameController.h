#pragma once

#include "engine/Engine.h"

/// Sets a run up, and drives it.
// TODO: the rest of the class.
class GameController : public Component {
    ENGINE_TYPE(GameController, Component)

public:
    static Ref<GameController> _pInstance() { return _instance; }

    enum class EReviveReason { NULL_, GEMS, AD, BOOST };

    void Revive(EReviveReason /*reason*/) {}

private:
    static inline Ref<GameController> _instance;
};
