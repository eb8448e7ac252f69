#pragma once

#include "engine/Engine.h"

/// Leads a new player through the tutorial of the first run.
// TODO: the rest of the class.
class ActionPhaseFTUEController : public Component {
    ENGINE_TYPE(ActionPhaseFTUEController, Component)

public:
    /// The numbers and names reach analytics.
    enum class eAnalyticsEvent {
        TUTORIAL_START,
        JUMP_START,
        JUMP_1_COMPLETE,
        JUMP_2_COMPLETE,
        JUMP_END,
        DOUBLEJUMP_START,
        DOUBLEJUMP_1_COMPLETE,
        DOUBLEJUMP_2_COMPLETE,
        DOUBLEJUMP_END,
        COMBAT_START,
        COMBAT_1_COMPLETE,
        COMBAT_2_COMPLETE,
        COMBAT_END,
        TUTORIAL_COMPLETE
    };

    static Ref<ActionPhaseFTUEController> _pInstance() { return nullptr; }
    float _pTimeScale() const { return 1; }
    void Initialise() {}
    void OnFTUEFail() {}
    static bool _pIsGameFTUEComplete() { return true; }
    static bool _pIsGameFTUEActive() { return !_pIsGameFTUEComplete(); }
};
