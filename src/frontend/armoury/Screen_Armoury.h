#pragma once

#include "frontend/MenuScreen.h"
#include "meta/features/MetaFeatureManager.h"
#include "meta/weapons/MetaWeapon.h"
#include "services/analytics/ProjectAnalyticsFacade.h"

class ButtonShineController;
class FocusWeaponPanel;
class MenuPanelHolder;
class UIWeaponCategoryTab;
class UIWeaponSlot;

/// The weapon shop: a tab for each category, a button for each of its weapons, a panel on which the weapon in focus is
/// bought, upgraded and equipped, and the category's briefcase.
class Screen_Armoury : public MenuScreen {
    ENGINE_TYPE(Screen_Armoury, MenuScreen)

public:
    static Ref<Screen_Armoury> _pInstance() { return _instance; }
    /// Where the visit came from, for analytics.
    static ProjectAnalyticsFacade::EShopSource _pShopSource() { return _shopSource; }
    static void _pShopSource(ProjectAnalyticsFacade::EShopSource source) { _shopSource = source; }
    MetaWeaponCategory::eType _pFocusWeaponCategory() const { return _focusCategoryType; }

    void OnNewScreensRegistered() override;
    void RefreshAfterBriefcaseUnlock() { RefreshWeapons(); }

    void WeaponCategoryTab_OnClick(Ref<UIWeaponCategoryTab> tab);
    void SelectFocusGun_OnClick(Ref<UIWeaponSlot> slot);
    void EquipGun_OnClick();
    void UpgradeGun_OnClick();
    void PurchaseGun_OnClick();
    void PurchaseBriefcase_OnClick();
    void WinBriefcaseInfo_OnClick();

    Ref<SceneObject> _upgradeButton;
    /// In the order of the categories.
    std::vector<Ref<UIWeaponCategoryTab>> _weaponCategoryTabs;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnExitScreen() override;

    void UseNarrowLayout();
    void OnFeatureUnlocked(MetaFeatureManager::EFeatureType) { CheckIfUnlocked(); }
    void CheckIfUnlocked();

    Ref<MetaWeapon> GetFocusWeapon() const;
    Ref<MetaWeaponCategory> GetFocusCategory() const;
    /// With NONE for the weapon, the category's first one takes the focus.
    void SetFocusCategory(MetaWeaponCategory::eType categoryType, MetaWeapon::eType weaponType, bool force);
    void SetUpGunsAvailable();
    void RefreshWeapons();
    void RefreshFocusWeaponUI();
    void RefreshBriefcase();

    /// Opens the weapon pop-up.
    void Celebrate(Ref<MetaWeapon> weapon, bool isUpgrade);
    void OpenBriefcase(const MetaWeaponCategory& category);

    static inline Ref<Screen_Armoury> _instance;
    static inline ProjectAnalyticsFacade::EShopSource _shopSource = ProjectAnalyticsFacade::EShopSource::NULL_;

    Ref<MenuPanelHolder> _armouryPanel;
    Ref<FocusWeaponPanel> _focusPanel;
    Ref<SceneObject> _3DWeaponRender;
    Ref<Transform> _weaponBackground;
    std::vector<Ref<UIWeaponSlot>> _weaponBtns;

    Ref<Label> _briefcaseText;
    Ref<Image> _briefcaseIcon;
    /// In the order of the categories.
    std::vector<Ref<Sprite>> _briefcaseSprites;
    Ref<ButtonShineController> _briefcaseIconSheenScript;
    Ref<Image> _briefcasePurchaseButtonBG;
    Ref<Image> _briefcasePurchaseButtonSheen;
    Ref<Label> _briefcasePurchaseCostText;

    Ref<Sprite> _weaponCategoryTabSelected;
    Ref<Sprite> _weaponCategoryTabUnselected;
    Color _lockedBtnBGColour = Colors::WHITE;
    Color _lockedBtnIconColour = Colors::WHITE;
    Color _unlockedBtnColour = Colors::WHITE;

    // For coins, then for gems.
    std::vector<Ref<Sprite>> _buttonBGSprites;
    std::vector<Ref<Sprite>> _buttonSheenSprites;

    PurchaseCost::ButtonSprites _purchaseButtonSprites;
    MetaWeaponCategory::eType _focusCategoryType = MetaWeaponCategory::eType::NONE;
    MetaWeapon::eType _focusWeaponType = MetaWeapon::eType::NONE;
};
