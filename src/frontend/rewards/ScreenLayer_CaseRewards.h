#pragma once

#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class Animator;
class Image;
class Label;
class ParticleSystem;
} // namespace engine

class RewardDefinition;

/// Shows what came out of a briefcase: first its silhouette, then the thing itself.
class ScreenLayer_CaseRewards : public ScreenSafeScreenBase {
    ENGINE_TYPE(ScreenLayer_CaseRewards, ScreenSafeScreenBase)

public:
    static Ref<ScreenLayer_CaseRewards> _pInstance() { return _instance; }

    // Without a reward, the reveal is empty.
    void ShowReward(Ref<RewardDefinition> reward);
    void FlashReward(Ref<RewardDefinition> reward);

    Ref<Image> _rewardImage;
    /// The picture of the weapon viewer.
    Ref<SceneObject> _weaponRenderObj;

private:
    void OnCreate() override;
    void OnShowScreen() override;

    static inline Ref<ScreenLayer_CaseRewards> _instance;

    Ref<SceneObject> _rewardPanel;
    Ref<Animator> _rewardAnimator;
    Ref<Label> _rewardText;
    Ref<ParticleSystem> _rewardParticles;
};
