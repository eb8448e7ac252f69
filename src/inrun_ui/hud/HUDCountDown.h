#pragma once

#include "engine/Engine.h"
#include "engine/math/Curve.h"

namespace engine {
class Image;
class Label;
} // namespace engine

/// Counts the player in, on real time, and then lets the game play.
class HUDCountDown : public Component {
    ENGINE_TYPE(HUDCountDown, Component)

public:
    void Initialise();
    /// A countdown that is running goes on.
    void Activate();
    void Deactivate();
    bool _pIsCountingDown() const { return Owner().IsActiveSelf() && _countDownProgress < 1; }
    float _pCountdownProgress() const { return _countDownProgress; }

private:
    void OnFrame() override;
    void ShowNumber(std::size_t index);
    void SetPanelAlpha(float alpha);

    float _countDownTime = 3;
    /// The share of the countdown for which each number moves.
    float _numberTime = 0.4f;
    Ref<Image> _background;
    Ref<Label> _readyText;
    std::string _readyTextNode = "READY?";
    /// At least two, in the order in which they appear.
    std::vector<Ref<Image>> _numbers;
    Curve _moveCurve;
    Curve _alphaCurve;

    float _countDownProgress = 0;
};
