#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
class Label;
} // namespace engine

/// A hint over one of the two controls: a frame, then a tapping finger with an instruction. It fades on real time.
class HUDFTUEButton : public Component {
    ENGINE_TYPE(HUDFTUEButton, Component)

public:
    enum class eState {
        INACTIVE,
        FADE_IN_FRAME,
        FADE_IN_ICON,
        PULSE_ICON,
        FADE_OUT,
        AUTO_CYCLE_DELAY,
        AUTO_CYCLE_FADE_IN,
        AUTO_CYCLE_VISIBLE
    };

    static constexpr float FADE_FRAME_DURATION = 0.5f;
    static constexpr float FADE_ICON_DURATION = 0.25f;
    static constexpr float PULSE_SPEED = 5;
    static constexpr float PULSE_AMOUNT = 0.25f;
    static constexpr float FADE_OUT_DURATION = 0.25f;
    static constexpr float AUTO_CYCLE_FADE_IN = 0.25f;
    static constexpr float AUTO_CYCLE_VISIBLE = 1.75f;

    void Reset();
    void ShowFrame();
    /// A message that is showing stays.
    void ShowIcon(const std::string& message);
    void Hide();
    /// Comes and goes by itself after `delay` seconds of game time, with the instruction that it has.
    void DoAutoCycle(float delay);

private:
    void OnFrame() override;
    void Enter(eState state);
    void Fade(float alpha);
    void SetFrameAlpha(float alpha);
    void SetIconAlpha(float alpha);
    void SetIconEnabled(bool isEnabled);
    void Pulse();

    /// Optional.
    Ref<Image> _background;
    Ref<Image> _panel;
    Ref<Image> _tappyFinger;
    Ref<Label> _tappyText;

    eState _state = eState::INACTIVE;
    float _stateTimer = 0;
    float _autoCycleStartTime = 0;
};
