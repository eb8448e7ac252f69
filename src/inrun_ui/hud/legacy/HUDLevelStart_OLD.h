#pragma once

#include "engine/Engine.h"

namespace engine {
class Label;
}

/// Counts "3", "2", "1" and "GO!" over the last two fifths of a level's start.
class HUDLevelStart_OLD : public Component {
    ENGINE_TYPE(HUDLevelStart_OLD, Component)

public:
    enum class eSoundState { NONE, THREE, TWO, ONE, GO };

    static Ref<HUDLevelStart_OLD> _pInstance() { return _instance; }

    void Clear();
    /// From 0 to 1.
    void SetCountdownProgress(float progress);
    void SetSoundState(eSoundState state) { _soundState = state; }

private:
    void OnCreate() override;

    static inline Ref<HUDLevelStart_OLD> _instance;

    Ref<Label> _countdownText;
    eSoundState _soundState = eSoundState::NONE;
};
