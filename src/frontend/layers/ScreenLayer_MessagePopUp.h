#pragma once

#include "meta/economy/PurchaseCost.h"
#include "ui/screens/ScreenBase.h"

namespace engine {
class Animator;
} // namespace engine

/// The modal message box. A call while it is up replaces what it says and does.
class ScreenLayer_MessagePopUp : public ScreenBase {
    ENGINE_TYPE(ScreenLayer_MessagePopUp, ScreenBase)

public:
    static Ref<ScreenLayer_MessagePopUp> _pInstance() { return _instance; }

    void SetOneButtonMode(const std::string& headerKey, const std::string& bodyKey, Callback<> onTick = {});
    void SetTwoButtonMode(const std::string& headerKey, const std::string& bodyKey, Callback<> onTick,
                          Callback<> onCross = {});
    /// Tells what the wallet lacks: "{X}" in the body stands for the missing amount. Without `onClose`, every way of
    /// closing the box runs `onConfirm`.
    void SetNotEnoughMode(const std::string& headerKey, const std::string& bodyKey, int missingAmount,
                          PurchaseCost::EType costType, Callback<> onConfirm, Callback<> onClose = {});
    /// The same in the words for the currency that is short: gems, or else coins.
    void SetNotEnoughMode(int missingAmount, PurchaseCost::EType costType, Callback<> onConfirm,
                          Callback<> onClose = {});

    void OnTick1Pressed() { Answer(_tickCallBack, _tick1Animator); }
    void OnTick2Pressed() { Answer(_tickCallBack, _tick2Animator); }
    void OnCrossPressed() { Answer(_crossCallBack, _crossAnimator); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    void Open(const std::string& headerKey, const std::string& bodyKey, bool hasTwoButtons);
    /// Takes a copy of the action, which may open the next message.
    void Answer(Callback<> action, Ref<Animator> button);

    static inline Ref<ScreenLayer_MessagePopUp> _instance;

    Ref<SceneObject> _oneButtonPanel;
    Ref<SceneObject> _twoButtonPanel;
    Ref<SceneObject> _closeButton;
    Ref<SceneObject> _coinsPicture;
    Ref<SceneObject> _gemsPicture;
    Ref<Label> _headerText;
    Ref<Label> _contentText;
    Ref<Animator> _animator;
    Ref<Animator> _tick1Animator;
    Ref<Animator> _tick2Animator;
    Ref<Animator> _crossAnimator;

    bool _exiting = false;
    Callback<> _tickCallBack;
    Callback<> _crossCallBack;
};
