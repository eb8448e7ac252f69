#pragma once

#include "frontend/MenuScreen.h"
#include "services/analytics/ProjectAnalyticsFacade.h"

class BoostInfoPopUp;
class DailyVideoOffer;
class MenuPanelHolder;
class PowerUpPanelSlot;

/// The shop: a panel with the daily video, and one where power-ups are unlocked and upgraded.
class Screen_Shop : public MenuScreen {
    ENGINE_TYPE(Screen_Shop, MenuScreen)

public:
    static Ref<Screen_Shop> _pInstance() { return _instance; }
    /// Where the visit came from, for analytics.
    static ProjectAnalyticsFacade::EShopSource _pShopSource() { return _shopSource; }
    static void _pShopSource(ProjectAnalyticsFacade::EShopSource source) { _shopSource = source; }

    void OnNewScreensRegistered() override;

    /// Chooses the tab for the next show.
    void SetTab(int index) { _tabToShow = index; }
    void ChangeShopTab_OnClick(int index);
    /// Opens the info pop-up for the slot, or closes it, which needs no slot.
    void ShowTokenPanel_OnClick(Ref<PowerUpPanelSlot> slot);

    Ref<SceneObject> _powerUpTab;
    std::vector<Ref<PowerUpPanelSlot>> _powerUpPanelsUI;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnExitScreen() override;

    void UseNarrowLayout();
    void SetUpPowerUpPanelSlot(PowerUpPanelSlot& slot) const;
    void OnPowerUpChanged(MetaPowerUp::EType type);
    void RefreshPowerUpTabLock();
    void SetParticlesPlaying(bool isPlaying);

    void ShowTab(int index);
    /// Its index, or -1.
    int GetActivePanel() const;
    void OnPanelEntered(int index);
    void OnPanelExited(int index);

    static inline Ref<Screen_Shop> _instance;
    static inline ProjectAnalyticsFacade::EShopSource _shopSource = ProjectAnalyticsFacade::EShopSource::NULL_;

    // One element for each tab.
    std::vector<Ref<SceneObject>> _shopPanels;
    std::vector<Ref<Image>> _shopTabs;
    std::vector<Ref<Image>> _shopTabIcons;
    std::vector<Ref<Sprite>> _shopTabIconInactiveSprites;
    std::vector<Ref<Sprite>> _shopTabIconActiveSprites;
    /// Inactive, then active.
    std::vector<Ref<Sprite>> _shopStateSprites;

    // By the kind of price, less one.
    std::vector<Ref<Sprite>> _buttonBGSprites;
    std::vector<Ref<Sprite>> _buttonSheenSprites;
    std::vector<Ref<Sprite>> _buttonCurrencyIconSprites;
    /// For a level reached, then for one above it.
    std::vector<Ref<Sprite>> _upgradePipIcons;

    Ref<DailyVideoOffer> _dailyVideo;
    Ref<MenuPanelHolder> _shopPanel;
    Ref<BoostInfoPopUp> _boostInfoPanel;
    Ref<SceneObject> _powerUpTabLock;
    Color _lockedBtnBGColour = Color::FromBytes(30, 2, 67, 170);
    Color _lockedBtnIconColour = Color::FromBytes(30, 2, 67, 80);
    Color _unlockedBtnColour = Colors::WHITE;

    PurchaseCost::ButtonSprites _purchaseButtonSprites;
    int _tabToShow = 0;
};
