/*
 * Declares the pop-up that PowerUpPanelSlot fills through the static instance after a successful
 * purchase.
 */
#pragma once

#include "frontend/shop/UpgradePopUpScreen.h"
#include "meta/powerups/MetaPowerUp.h"

namespace engine {
class Image;
class Label;
} // namespace engine

/// The pop-up that celebrates a power-up's unlock or new level.
class Screen_BoostUpgrade : public UpgradePopUpScreen {
    ENGINE_TYPE(Screen_BoostUpgrade, UpgradePopUpScreen)

public:
    static Ref<Screen_BoostUpgrade> _pInstance() { return _instance; }

    void BoostUnlocked(MetaPowerUp::EType type, Ref<Sprite> icon);
    // The caller supplies the number of lit pips; it is not read from MetaPowerUpManager. A count
    // above the number of pips simply lights them all.
    void BoostUpgraded(MetaPowerUp::EType type, Ref<Sprite> icon, int pipCount);
    void TapToContinue_OnClick();

private:
    void OnCreate() override;
    void OnShowScreen() override;
    void OnDeviceBackButtonPressed(bool& isHandled) override;

    void Fill(const std::string& titleKey, MetaPowerUp::EType type, Ref<Sprite> icon, int pipCount);

    // Set in OnCreate, so callers can reach the pop-up only after that.
    static inline Ref<Screen_BoostUpgrade> _instance;

    Ref<Label> _titleLabel;
    Ref<Label> _boostNameText;
    Ref<Image> _boostIcon;
    std::vector<Ref<Image>> _upgradePips;
    /// Off, then on.
    std::vector<Ref<Sprite>> _upgradePipIcons;
    // Played alongside the base class's _animation on every show.
    Ref<ClipPlayer> _upgradeTextAnim;
};
