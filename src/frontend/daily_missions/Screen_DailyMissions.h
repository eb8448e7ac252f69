#pragma once

#include "engine/core/DateTime.h"
#include "frontend/MenuScreen.h"

namespace engine {
class Image;
class Label;
class ParticleSystem;
} // namespace engine

class DailyMissionSlot;
class RewardDefinition;

/// Shows the day's four missions, the time left for them, and the reward for completing them all.
class Screen_DailyMissions : public MenuScreen {
    ENGINE_TYPE(Screen_DailyMissions, MenuScreen)

public:
    static Ref<Screen_DailyMissions> _pInstance() { return _instance; }
    /// The wait for the next missions: hours, minutes and seconds, after the whole days when there are any.
    static std::string TimeLeftText(TimeSpan left);

    void ClaimBtn_OnClick();
    void OnNewScreensRegistered() override;

private:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnFrame() override;

    void RefreshAll();
    void RefreshDailyMissionReward();
    void RefreshRewardImage();
    void RefreshEventState();
    static Ref<RewardDefinition> FindReward(std::string_view operation);
    void AdjustForNarrowScreen();

    static inline Ref<Screen_DailyMissions> _instance;

    Ref<Image> _rewardImage;
    Ref<Label> _dailyMissionHeaderText;
    Ref<Label> _prizeText;
    Ref<Label> _prizeText_CanClaim;
    Ref<Label> _eventDurationText;
    Ref<SceneObject> _rewardParticleFX;
    Ref<SceneObject> _eventText_InProgress;
    Ref<SceneObject> _eventText_CanClaim;
    Ref<SceneObject> _rewardClaimedBanner;
    Ref<SceneObject> _glowSwirlFX;
    Ref<SceneObject> _kyrelGlows1;
    Ref<SceneObject> _kyrelGlows2;
    std::vector<Ref<DailyMissionSlot>> _dailyMissionPanels;
    Ref<RectTransform> _mask;
    Ref<RectTransform> _dailyMissionsPanel;
    Ref<RectTransform> _leftPanel;
    Ref<RectTransform> _lPTopHeaderPanel;
    Ref<RectTransform> _lpBottomInfoPanel;
    Ref<RectTransform> _lPGlowBG;
    Ref<RectTransform> _swirlyBG;
    Ref<RectTransform> _rightPanel;
    Ref<ClipPlayer> _rewardClaimedAnimation;
    Ref<ParticleSystem> _rewardClaimedParticleSystem;
};
