#pragma once

#include "engine/Engine.h"

/// Shows the reward video of one button.
// TODO: the rest of the class.
class RewardVideoAdButtonHelper : public Component {
    ENGINE_TYPE(RewardVideoAdButtonHelper, Component)

public:
    enum class EShowAdResult { NULL_, REWARDED, NOT_REWARDED, NOT_READY, BUSY, ERROR, IGNORED };

    std::string _pAnalyticsId() const { return {}; }
    bool OnButtonPressed(Callback<EShowAdResult> onResult) {
        onResult(EShowAdResult::ERROR);
        return false;
    }
};
