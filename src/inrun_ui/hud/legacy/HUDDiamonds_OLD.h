#pragma once

#include "engine/Engine.h"

namespace engine {
class ClipPlayer;
class Image;
class Label;
} // namespace engine

/// A counter of diamonds whose icon pulses when it is written.
class HUDDiamonds_OLD : public Component {
    ENGINE_TYPE(HUDDiamonds_OLD, Component)

public:
    static constexpr float PULSE_TIME = 0.5f;
    static constexpr float PULSE_SCALE = 2;

    static Ref<HUDDiamonds_OLD> _pInstance() { return _instance; }

    void Reset();
    /// It pulses whatever the flag says.
    void SetDiamonds(int value, bool doPulseEffect);
    void DoPulseEffect() { _pulseTime = PULSE_TIME; }

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline Ref<HUDDiamonds_OLD> _instance;

    Ref<Image> _diamondContainer;
    Ref<Image> _diamondIcon;
    Ref<Label> _diamondText;
    Ref<ClipPlayer> _diamondPanelAnim;

    float _pulseTime = 0;
};
