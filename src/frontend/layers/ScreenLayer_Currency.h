/*
 * Declares a safe-area layer that other code reaches through one static instance, to place the
 * counters, refresh them or make one pulse. The flow is one-way: the layer reads the balances and
 * does not change them.
 */
#pragma once

#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class ClipPlayer;
class Label;
class ParticleSystem;
} // namespace engine

/// The coin and gem counters at the top of a screen.
class ScreenLayer_Currency : public ScreenSafeScreenBase {
    ENGINE_TYPE(ScreenLayer_Currency, ScreenSafeScreenBase)

public:
    enum class eCurrencyPosition { MAIN_MENU, RESULTS_SUCCESS, RESULTS_FAILED, REVIVE, BOOSTS, OPENCASE };

    // Empty until OnCreate has run, so check it before use.
    static Ref<ScreenLayer_Currency> _pInstance() { return _instance; }

    /// Places the counters for a screen. The revive screen shows only the gems, dimmed.
    void SetPanelPosition(eCurrencyPosition position);
    void UpdateText(bool forceUpdateText);

    Vector2 GetGemIconScreenPosition() const;
    Vector2 GetCoinIconScreenPosition() const;
    void GemPulse() { Pulse(_gemPulseParticleSystem, _gemAnimation); }
    void CoinPulse() { Pulse(_cashPulseParticleSystem, _cashAnimation); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnShowScreen() override;

    // Static because it works on the pair it is given, so coins and gems share one routine. The
    // animation may be empty.
    static void Pulse(Ref<ParticleSystem> burst, Ref<ClipPlayer> animation);
    bool HasInset() const;
    void Place(Vector2 anchor, Vector2 position, std::optional<float> scale);

    static inline Ref<ScreenLayer_Currency> _instance;

    Ref<RectTransform> _currencyPanel;
    Ref<Label> _gemText;
    Ref<Label> _cashText;
    Ref<RectTransform> _gemIconRectTransform;
    Ref<RectTransform> _cashIconRectTransform;
    Ref<ParticleSystem> _gemPulseParticleSystem;
    Ref<ParticleSystem> _cashPulseParticleSystem;
    Ref<ClipPlayer> _gemAnimation;
    Ref<ClipPlayer> _cashAnimation;
    Ref<SceneObject> _coinBGBtn;
    Ref<CanvasGroup> _gemBGBtn;
    // The numbers last written to the labels, kept so that an unchanged balance costs no new text
    // each frame.
    int _lastCoins = 0;
    int _lastGems = 0;
};
