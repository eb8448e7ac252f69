#pragma once

#include "engine/Engine.h"

namespace engine {
class Image;
class Label;
} // namespace engine

/// A counter of money that pulses when it is written.
class HUDMoney_OLD : public Component {
    ENGINE_TYPE(HUDMoney_OLD, Component)

public:
    static constexpr float PULSE_TIME = 0.5f;
    static constexpr float PULSE_SCALE = 1.3f;
    static constexpr float MONEY_MAKER_EFFECT_TIME = 0.5f;
    static constexpr float MONEY_MAKER_EFFECT_MAX_SCALE = 3;

    static Ref<HUDMoney_OLD> _pInstance() { return _instance; }

    void Reset();
    /// It pulses whatever the flag says.
    void SetMoney(int value, bool doPulseEffect);
    void DoPulseEffect() { _pulseTime = PULSE_TIME; }
    void DoMoneyMakerEffect();

private:
    void OnCreate() override;
    void OnFrame() override;

    static inline Ref<HUDMoney_OLD> _instance;

    Ref<Image> _moneyContainer;
    Ref<Image> _moneyMakerImage;
    Ref<Label> _moneyText;

    float _pulseTime = 0;
    float _moneyMakerEffectTime = 0;
};
