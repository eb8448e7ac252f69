#pragma once

#include "frontend/rewards/UIReward.h"
#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class Sprite;
} // namespace engine

/// Flies the icons of rewards and payments from one point of the screen to another.
class ScreenLayer_Reward : public ScreenSafeScreenBase {
    ENGINE_TYPE(ScreenLayer_Reward, ScreenSafeScreenBase)

public:
    enum class eUIRewardType {
        NONE = -1,
        GEM,
        COIN,
        RANK,
        RESULTS_RANK,
        RESULTS_WEAPON,
        SHOP,
        SHOP_POWER_UP,
        ARMOURY,
        BOOST_SHOP,
        ARMOURY_RIFLE,
        ARMOURY_SPECIAL,
        ARMOURY_SMG,
        ARMOURY_REVOLVER,
        DAILY_MISSIONS,
        BOOST_REVIVE,
        BOOST_HELICOPTER,
        BOOST_SHIELD,
        TOKEN_HESMER,
        TOKEN_YURDAL,
        TOKEN_KOLVRA,
        KYREL_BRENU,
        KYREL_KOLVRA,
        KYREL_ZARVEL,
        KYREL_YURDAL,
        KYREL_MIRSK,
        KYREL_ONDREL,
        KYREL_TAVISS,
        KYREL_HESMER
    };

    static Ref<ScreenLayer_Reward> _pInstance() { return _instance; }
    Ref<RectTransform> _pTransParent() const { return _transParent; }

    /// The points are pixels. For a kind without a picture nothing flies, and `onEnd` never runs.
    void CreateUIReward(Vector2 source, Vector2 target, float time, float srcScale, float dstScale, int data, int data2,
                        UIReward::OnRewardEnd onEnd, eUIRewardType type);
    /// For RESULTS_RANK, which shows `data`, and RESULTS_WEAPON, which shows the active weapon.
    void CreateUIResultsReward(Vector2 source, Vector2 target, float time, float srcScale, float dstScale, int data,
                               UIResultsReward::OnRewardEnd onEnd, eUIRewardType type);

    /// The picture of one kind of icon.
    struct IconPicture {
        ENGINE_STRUCT(IconPicture)

        eUIRewardType type = eUIRewardType::NONE;
        Ref<Sprite> sprite;
    };

private:
    void OnCreate() override;
    Vector2 ToLocal(Vector2 pixel) const;

    static inline Ref<ScreenLayer_Reward> _instance;

    Ref<RectTransform> _transParent;
    Ref<UIReward> _iconTemplate;
    std::vector<IconPicture> _pictures;
    Ref<UIResultsReward> _resultsRankTemplate;
    Ref<UIResultsReward> _resultsWeaponTemplate;
};
