#pragma once

#include "ui/screens/ScreenBase.h"

/// The pop-up that presents a heroine's unlock or new rank.
// TODO: the rest of the class.
class Screen_ClaimReward : public ScreenBase {
    ENGINE_TYPE(Screen_ClaimReward, ScreenBase)

public:
    static Ref<Screen_ClaimReward> _pInstance() { return _instance; }

    bool _isUnlocked = false;

private:
    static inline Ref<Screen_ClaimReward> _instance;
};
