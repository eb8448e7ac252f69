#pragma once

#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class Animator;
class Label;
} // namespace engine

class RewardDefinition;
class RewardSet;

/// The pop-up in which a briefcase is opened. The reward is drawn as it shows, and is never lost: the back key grants
/// it at once, and after a process that ended first, the next one grants it.
class Screen_OpenCase : public ScreenSafeScreenBase {
    ENGINE_TYPE(Screen_OpenCase, ScreenSafeScreenBase)

public:
    enum class eCaseState { WAIT_CLICK, OPENING, SHOW_REWARD, FLASH_REWARD, COLLECT_REWARD };
    enum class EBriefcaseSource { NULL_, KYREL_UPGRADE, ARMOURY };

    static constexpr const char* SAVE_KEY_PENDING_REWARD = "OC_PR";
    static constexpr const char* SAVE_KEY_PENDING_SOURCE = "OC_PS";

    static inline Event<> _OnScreenExitComplete;

    static Ref<Screen_OpenCase> _pInstance() { return _instance; }
    /// The words that ask for the collecting tap, in the order of the current language.
    static std::string GetCollectPrompt(const RewardDefinition& reward);

    // The caller sets both before it enters OPEN_CASE.
    EBriefcaseSource _pBriefcaseSource() const { return _briefcaseSource; }
    void _pBriefcaseSource(EBriefcaseSource source) { _briefcaseSource = source; }
    Ref<RewardSet> _pRewardSet() const { return _rewardSet; }
    void _pRewardSet(Ref<RewardSet> rewardSet) { _rewardSet = rewardSet; }

    void OnNewScreensRegistered() override;
    void OnBtn_OpenCase();
    void LeaveScreen();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnScreenExitComplete() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    void ShowClosedCase();
    void ChooseReward();
    Ref<RewardDefinition> GetCurrentReward() const;
    void StartOpening();
    void UpdateCase();
    void OfferReward();
    void GiveReward();
    void ReturnToSource();

    static inline Ref<Screen_OpenCase> _instance;

    Ref<Animator> _caseAnimator;
    /// In the order of the weapon categories. Each case has the clip that opens its lid.
    std::vector<Ref<SceneObject>> _weaponCases;
    Ref<SceneObject> _kyrelCase;
    Ref<Label> _tapText;

    EBriefcaseSource _briefcaseSource = EBriefcaseSource::NULL_;
    Ref<RewardSet> _rewardSet;
    eCaseState _mode = eCaseState::WAIT_CLICK;
    float _timer = 0;
    std::string _currentRewardId;
    bool _isRewardCollected = false;
};
