#pragma once

#include "services/ads/RewardVideoAdButtonHelper.h"

namespace engine {
class Label;
} // namespace engine

/// The shop's card that gives gems for a video, once a day.
class DailyVideoOffer : public Component {
    ENGINE_TYPE(DailyVideoOffer, Component)

public:
    void Initialise();
    // The shop tells when the card's panel is entered and left.
    void OnShown();
    void OnGone() { _dailyVideoButtonHelper->OnButtonGone(); }

    void DailyVideo_OnClick();

private:
    void Refresh();
    /// Does nothing if it is marked already, as when the shop was left through the settings.
    void MarkButtonShown();
    void OnVideoResult(RewardVideoAdButtonHelper::EShowAdResult result);
    void FlyGemToCounter() const;

    Ref<RewardVideoAdButtonHelper> _dailyVideoButtonHelper;
    Ref<Label> _amountText;
    Ref<SceneObject> _rewardIcon;
    Ref<SceneObject> _offerNote;
    Ref<SceneObject> _watchedNote;
};
