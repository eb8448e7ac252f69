#pragma once

#include "meta/economy/PurchaseCost.h"
#include "ui/screens/ScreenBase.h"

/// The modal message box.
// TODO: the rest of the class.
class ScreenLayer_MessagePopUp : public ScreenBase {
    ENGINE_TYPE(ScreenLayer_MessagePopUp, ScreenBase)

public:
    static Ref<ScreenLayer_MessagePopUp> _pInstance() { return _instance; }

    /// Tells what the wallet lacks: "{X}" in the body stands for the missing amount.
    void SetNotEnoughMode(const std::string& /*headerKey*/, const std::string& /*bodyKey*/, int /*missingAmount*/,
                          PurchaseCost::EType /*costType*/, Callback<> /*onConfirm*/, Callback<> /*onClose*/ = {}) {}

private:
    static inline Ref<ScreenLayer_MessagePopUp> _instance;
};
