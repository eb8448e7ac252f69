/*
 * Runs the armoury around two values, the category and the weapon in focus. A tab changes the
 * category and a slot changes the weapon; the slots, the middle panel, the briefcase offer and the
 * model viewer are then refreshed from those two. Upgrades and purchases go through the purchase
 * helper, and their effects wait in a callback for the payment. The weapon ones end by refreshing
 * the screen and opening a pop-up, the briefcase by opening its own screen. While certain
 * tutorials run, each frame also keeps their controls highlighted.
 */
#include "frontend/armoury/Screen_Armoury.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"
#include "frontend/armoury/FocusWeaponPanel.h"
#include "frontend/armoury/HQWeaponController.h"
#include "frontend/armoury/Screen_WeaponUpgrade.h"
#include "frontend/armoury/UIWeaponCategoryTab.h"
#include "frontend/armoury/UIWeaponSlot.h"
#include "frontend/armoury/WeaponCategoryInfo.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "frontend/layers/ScreenLayer_MainMenu.h"
#include "frontend/layers/ScreenLayer_MessagePopUp.h"
#include "frontend/rewards/Screen_OpenCase.h"
#include "frontend/shop/MenuPanelHolder.h"
#include "meta/economy/CurrencyManager.h"
#include "meta/economy/PurchaseHelper.h"
#include "meta/weapons/MetaWeaponManager.h"
#include "ui/text/Localise.h"
#include "ui/widgets/effects/ButtonShineController.h"

namespace {

using eGameState = GameStateController::eGameState;
using eFTUEState = OnboardingManager::eFTUEState;

constexpr float NARROW_TAB_WIDTH = 329.7f;
constexpr float NARROW_TABS_LEFT = 90;
constexpr float NARROW_WEAPON_BACKGROUND_SCALE = 0.8f;

// Relies on the order of the enumeration: both ends count, and whatever is declared between them
// is taken for a licence tutorial.
bool IsLicenceTutorial(eFTUEState state) {
    return state >= eFTUEState::FTUE_REVOLVER_LICENSE && state <= eFTUEState::FTUE_SPECIAL_LICENSE;
}

} // namespace

ENGINE_DESCRIBE(Screen_Armoury, type) {
    type.Field("_upgradeButton", &Screen_Armoury::_upgradeButton)
        .Field("_weaponCategoryTabs", &Screen_Armoury::_weaponCategoryTabs)
        .Field("_armouryPanel", &Screen_Armoury::_armouryPanel)
        .Field("_focusPanel", &Screen_Armoury::_focusPanel)
        .Field("_3DWeaponRender", &Screen_Armoury::_3DWeaponRender)
        .Field("_weaponBackground", &Screen_Armoury::_weaponBackground)
        .Field("_weaponBtns", &Screen_Armoury::_weaponBtns)
        .Field("_briefcaseText", &Screen_Armoury::_briefcaseText)
        .Field("_briefcaseIcon", &Screen_Armoury::_briefcaseIcon)
        .Field("_briefcaseSprites", &Screen_Armoury::_briefcaseSprites)
        .Field("_briefcaseIconSheenScript", &Screen_Armoury::_briefcaseIconSheenScript)
        .Field("_briefcasePurchaseButtonBG", &Screen_Armoury::_briefcasePurchaseButtonBG)
        .Field("_briefcasePurchaseButtonSheen", &Screen_Armoury::_briefcasePurchaseButtonSheen)
        .Field("_briefcasePurchaseCostText", &Screen_Armoury::_briefcasePurchaseCostText)
        .Field("_weaponCategoryTabSelected", &Screen_Armoury::_weaponCategoryTabSelected)
        .Field("_weaponCategoryTabUnselected", &Screen_Armoury::_weaponCategoryTabUnselected)
        .Field("_lockedBtnBGColour", &Screen_Armoury::_lockedBtnBGColour)
        .Field("_lockedBtnIconColour", &Screen_Armoury::_lockedBtnIconColour)
        .Field("_unlockedBtnColour", &Screen_Armoury::_unlockedBtnColour)
        .Field("_buttonBGSprites", &Screen_Armoury::_buttonBGSprites)
        .Field("_buttonSheenSprites", &Screen_Armoury::_buttonSheenSprites)
        .Method("WeaponCategoryTab_OnClick", &Screen_Armoury::WeaponCategoryTab_OnClick)
        .Method("SelectFocusGun_OnClick", &Screen_Armoury::SelectFocusGun_OnClick)
        .Method("EquipGun_OnClick", &Screen_Armoury::EquipGun_OnClick)
        .Method("UpgradeGun_OnClick", &Screen_Armoury::UpgradeGun_OnClick)
        .Method("PurchaseGun_OnClick", &Screen_Armoury::PurchaseGun_OnClick)
        .Method("PurchaseBriefcase_OnClick", &Screen_Armoury::PurchaseBriefcase_OnClick)
        .Method("WinBriefcaseInfo_OnClick", &Screen_Armoury::WinBriefcaseInfo_OnClick);
}

void Screen_Armoury::OnCreate() {
    MenuScreen::OnCreate();
    _instance = this;
    if (FrontEnd::IsNarrow()) {
        UseNarrowLayout();
    }
    MetaFeatureManager::_OnFeatureUnlocked.Subscribe(this, &Screen_Armoury::OnFeatureUnlocked);
}

void Screen_Armoury::UseNarrowLayout() {
    _armouryPanel->UseNarrowLayout(NARROW_TAB_WIDTH, NARROW_TABS_LEFT);
    _weaponBackground->SetLocalScale(Vector3(NARROW_WEAPON_BACKGROUND_SCALE));
    for (const Ref<UIWeaponCategoryTab>& tab : _weaponCategoryTabs) {
        tab->UseNarrowLayout();
    }
}

void Screen_Armoury::OnRegisterScreen() {
    MenuScreen::OnRegisterScreen();
    // The sprite lists are matched by position, coins at 0 and gems at 1, and a list with fewer
    // than two entries throws here. Both the weapon button and the briefcase button take their
    // look from this table.
    _purchaseButtonSprites = {
        {PurchaseCost::EType::SOFT_CURRENCY, {_buttonBGSprites.at(0), _buttonSheenSprites.at(0)}},
        {PurchaseCost::EType::HARD_CURRENCY, {_buttonBGSprites.at(1), _buttonSheenSprites.at(1)}}};
}

void Screen_Armoury::OnNewScreensRegistered() {
    MenuScreen::OnNewScreensRegistered();
    AddLayer(ScreenLayer_MainMenu::_pInstance());
    AddLayer(ScreenLayer_Currency::_pInstance());
    AddLayer(ScreenLayer_Fade::_pInstance());
}

void Screen_Armoury::OnShowScreen() {
    MenuScreen::OnShowScreen();
    for (const Ref<UIWeaponCategoryTab>& tab : _weaponCategoryTabs) {
        tab->ResetLockedAnimation();
    }
    // Categories may have been unlocked since the last visit, so the tabs are coloured anew each
    // time.
    CheckIfUnlocked();

    if (const Ref<MetaWeapon> equipped = MetaWeaponManager::_pActiveWeapon()) {
        // Forced, because the category may be the same as on the last visit. Without that, the
        // early return would leave the old weapon in focus and skip the refresh.
        SetFocusCategory(equipped->_pCategoryType(), equipped->_pType(), true);
    } else {
        SetFocusCategory(MetaWeaponCategory::eType::NONE, MetaWeapon::eType::NONE, true);
    }
    // Must come after the focus is set, because that shows the panel and writes the real price
    // over the word for free.
    if (FrontEnd::IsTutorialRunning(eFTUEState::FTUE_ARMOURY)) {
        _focusPanel->ShowUpgradeAsFree();
    }
}

void Screen_Armoury::CheckIfUnlocked() {
    for (const Ref<UIWeaponCategoryTab>& tab : _weaponCategoryTabs) {
        if (tab->_pIsUnlocked()) {
            tab->ShowLockState(_unlockedBtnColour, _unlockedBtnColour);
        } else {
            tab->ShowLockState(_lockedBtnBGColour, _lockedBtnIconColour);
        }
    }
}

Ref<MetaWeapon> Screen_Armoury::GetFocusWeapon() const {
    return MetaWeaponManager::GetWeaponFromType(_focusWeaponType);
}

Ref<MetaWeaponCategory> Screen_Armoury::GetFocusCategory() const {
    return MetaWeaponManager::GetWeaponCategoryFromType(_focusCategoryType);
}

// Moves the focus and redraws all that depends on it. A weapon type of NONE asks for the
// category's first weapon.
void Screen_Armoury::SetFocusCategory(MetaWeaponCategory::eType categoryType, MetaWeapon::eType weaponType,
                                      bool force) {
    // Pressing the tab that is already selected keeps the chosen weapon instead of jumping back to
    // the first.
    if (categoryType == _focusCategoryType && !force) {
        return;
    }
    _focusCategoryType = categoryType;
    _focusWeaponType = weaponType;
    const Ref<MetaWeaponCategory> category = GetFocusCategory();
    // With no category, or one without weapons, the focus stays at NONE.
    if (weaponType == MetaWeapon::eType::NONE && category && !category->_pWeaponTypes().empty()) {
        _focusWeaponType = category->_pWeaponTypes().front();
    }

    // The slots must learn their weapons before they are refreshed, or they would still stand for
    // those of the previous category.
    SetUpGunsAvailable();
    RefreshWeapons();
    RefreshBriefcase();
    _3DWeaponRender->SetActive(true);
    for (const Ref<UIWeaponCategoryTab>& tab : _weaponCategoryTabs) {
        const bool isSelected = tab->_pCategoryType() == categoryType;
        tab->SetSelected(isSelected, isSelected ? _weaponCategoryTabSelected : _weaponCategoryTabUnselected);
    }
}

void Screen_Armoury::SetUpGunsAvailable() {
    const Ref<MetaWeaponCategory> category = GetFocusCategory();
    if (!category) {
        return;
    }
    const std::vector<MetaWeapon::eType>& types = category->_pWeaponTypes();
    for (std::size_t i = 0; i < _weaponBtns.size(); ++i) {
        if (_weaponBtns[i]) {
            // With three weapons and five slots, slots 0 to 2 take the weapons and slots 3 and 4
            // take NONE, which clears what an earlier category left there. Weapons beyond the last
            // slot are not offered.
            _weaponBtns[i]->_pWeaponType(i < types.size() ? types[i] : MetaWeapon::eType::NONE);
        } else {
            Log::Error("[Screen_Armoury] SetUpGunsAvailable: no weapon button: {}", i);
        }
    }
}

// Enough after a change of choice, equipment or level, because the slots keep the weapons they
// stand for. A change of category needs the slots assigned first.
void Screen_Armoury::RefreshWeapons() {
    for (const Ref<UIWeaponSlot>& slot : _weaponBtns) {
        if (slot) {
            slot->Refresh(_focusWeaponType);
        }
    }
    RefreshFocusWeaponUI();
}

void Screen_Armoury::RefreshFocusWeaponUI() {
    if (const Ref<MetaWeapon> weapon = GetFocusWeapon()) {
        _focusPanel->Show(*weapon, _purchaseButtonSprites);
    }
    // The viewer is told even when no weapon is in focus, so that it hides its model; the panel
    // then keeps its last contents. Outside the headquarters there is no viewer to tell.
    if (const Ref<HQWeaponController> viewer = HQWeaponController::_pInstance()) {
        viewer->Activate(_focusWeaponType);
    }
}

void Screen_Armoury::RefreshBriefcase() {
    _briefcaseIconSheenScript->SetEnabled(true);
    const Ref<MetaWeaponCategory> category = GetFocusCategory();
    if (!category) {
        return;
    }
    _briefcaseText->SetText(::Localise(WeaponCategoryInfo::Find(_focusCategoryType)->winKey));
    // The category's value is the index, so the sprites must stand in that order. A value beyond
    // the list throws.
    _briefcaseIcon->SetSprite(_briefcaseSprites.at(static_cast<int>(_focusCategoryType)));
    PurchaseCost::SetupPurchaseButtonHelper({_briefcasePurchaseButtonBG, _briefcasePurchaseButtonSheen},
                                            _purchaseButtonSprites, *_briefcasePurchaseCostText,
                                            category->_pBriefcaseCost(), {});
}

void Screen_Armoury::WeaponCategoryTab_OnClick(Ref<UIWeaponCategoryTab> tab) {
    // A locked tab only plays its animation. The focus stays put and no tutorial moves on.
    if (!tab->_pIsUnlocked()) {
        tab->PlayLockedAnimation();
        return;
    }
    SetFocusCategory(tab->_pCategoryType(), MetaWeapon::eType::NONE, false);
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_TAB_PRESS);

    const eFTUEState tutorial = WeaponCategoryInfo::Find(tab->_pCategoryType())->licenceTutorial;
    // The table may hold a value outside the licence range for a category, and such a value
    // completes nothing.
    if (IsLicenceTutorial(tutorial)) {
        FrontEnd::CompleteTutorialAction(tutorial);
    }
}

void Screen_Armoury::SelectFocusGun_OnClick(Ref<UIWeaponSlot> slot) {
    // Stores the new choice and compares the old one in a single step. The choice has to be stored
    // before the refresh, which reads it from the field. Pressing the chosen slot again only plays
    // the sound.
    if (std::exchange(_focusWeaponType, slot->_pWeaponType()) != slot->_pWeaponType()) {
        RefreshWeapons();
    }
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_DEFAULT_BUTTON_PRESS);
}

void Screen_Armoury::EquipGun_OnClick() {
    const Ref<MetaWeapon> weapon = GetFocusWeapon();
    if (!weapon) {
        return;
    }
    // Comes before the refresh, because the panel compares its weapon with the active one to
    // decide how the equip button looks.
    MetaWeaponManager::SetActiveWeapon(weapon);
    RefreshWeapons();
    for (const Ref<UIWeaponSlot>& slot : _weaponBtns) {
        if (slot && slot->_pWeaponType() == _focusWeaponType) {
            slot->PlayEquippedAnimation();
        }
    }
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_DEFAULT_BUTTON_PRESS);
}

// Checks again that an upgrade is possible, then asks for payment. The weapon itself changes only
// in the callback.
void Screen_Armoury::UpgradeGun_OnClick() {
    const Ref<MetaWeapon> weapon = GetFocusWeapon();
    if (!weapon || !weapon->_pCanUpgrade()) {
        return;
    }
    if (FrontEnd::IsTutorialRunning(eFTUEState::FTUE_ARMOURY)) {
        OnboardingManager::_pActionComplete(true);
        // The gift equals the price and arrives before the purchase, so the tutorial's upgrade
        // costs the player nothing: with a price of 100, 100 coins come in and 100 go out. Given
        // afterwards, it could not help a player who has too few coins.
        CurrencyManager::AddCoins(weapon->_pUpgradeCostCoins());
    }
    const PurchaseCost cost(PurchaseCost::EType::SOFT_CURRENCY, weapon->_pUpgradeCostCoins());
    // Holds the weapon and the price as they were when the button was pressed. The upgrade is
    // therefore booked at the price that was paid, even if the focus has moved on by then.
    const auto onPaid = [this, weapon, cost] {
        weapon->Upgrade(cost);
        Celebrate(weapon, true);
    };
    PurchaseHelper::Buy(cost, {this, onPaid});
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_UPGRADE_BUTTON_PRESS);
}

void Screen_Armoury::PurchaseGun_OnClick() {
    const Ref<MetaWeapon> weapon = GetFocusWeapon();
    if (!weapon) {
        return;
    }
    // The same function supplies the price on the button, so the player pays what was shown.
    const PurchaseCost cost = FocusWeaponPanel::GetUnlockCost(*weapon);
    const auto onPaid = [this, weapon, cost] {
        // The state is read again at the time of payment, so a weapon that is no longer locked is
        // not unlocked twice. It is equipped and celebrated all the same.
        if (weapon->_pIsLocked()) {
            weapon->Unlock(cost);
        }
        // A bought weapon is equipped at once. This precedes the celebration, whose refresh would
        // otherwise still show it as not equipped.
        MetaWeaponManager::SetActiveWeapon(weapon);
        Celebrate(weapon, false);
    };
    PurchaseHelper::Buy(cost, {this, onPaid});
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_PURCHASE_BUTTON_PRESS);
}

// Common ending of an upgrade and a purchase. The screen is refreshed first, so it is up to date
// behind the pop-up, and the pop-up gets its weapon before the change of state that brings it up.
void Screen_Armoury::Celebrate(Ref<MetaWeapon> weapon, bool isUpgrade) {
    RefreshWeapons();
    const Ref<Screen_WeaponUpgrade> popUp = Screen_WeaponUpgrade::_pInstance();
    popUp->_upgradedWeapon = weapon;
    popUp->_isUnlocked = isUpgrade;
    GameStateController::SetGameState(eGameState::WEAPON_UPGRADE);
}

void Screen_Armoury::PurchaseBriefcase_OnClick() {
    if (const Ref<MetaWeaponCategory> category = GetFocusCategory()) {
        // The callback holds the category from the moment of the press, so choosing another tab
        // cannot change which briefcase is opened. The sound answers the press and does not wait
        // for the payment.
        PurchaseHelper::Buy(category->_pBriefcaseCost(), {this, [this, category] { OpenBriefcase(*category); }});
        FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_PURCHASE_BUTTON_PRESS);
    }
}

void Screen_Armoury::OpenBriefcase(const MetaWeaponCategory& category) {
    // Reporting is optional: without the analytics service the briefcase opens just the same.
    if (const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance()) {
        analytics->OnPurchaseWeaponBriefcase(_shopSource, category._pType(), category._pBriefcaseCost());
    }
    const Ref<Screen_OpenCase> briefcase = Screen_OpenCase::_pInstance();
    // The source and the rewards are set before the change of state, so the opening screen does
    // not start with those of an earlier briefcase.
    briefcase->_pBriefcaseSource(Screen_OpenCase::EBriefcaseSource::ARMOURY);
    briefcase->_pRewardSet(category._pBriefcaseRewardSet());
    GameStateController::SetGameState(eGameState::OPEN_CASE);
}

void Screen_Armoury::WinBriefcaseInfo_OnClick() {
    const WeaponCategoryInfo* info = WeaponCategoryInfo::Find(_focusCategoryType);
    // A category without an entry in the table still brings up the pop-up, only with an empty key
    // for the odds.
    ScreenLayer_MessagePopUp::_pInstance()->SetOneButtonMode("BRIEFCASE_POPUP", info != nullptr ? info->oddsKey : "",
                                                             {});
}

// The armoury tutorial highlights the upgrade button and a tab, a licence tutorial only a tab. In
// any other state the frame ends before the tabs are searched.
void Screen_Armoury::OnFrame() {
    MenuScreen::OnFrame();
    const eFTUEState tutorial = OnboardingManager::_pFtueState();
    if (tutorial == eFTUEState::FTUE_ARMOURY) {
        KeepHighlighted(_upgradeButton);
    } else if (!IsLicenceTutorial(tutorial)) {
        return;
    }
    for (const Ref<UIWeaponCategoryTab>& tab : _weaponCategoryTabs) {
        // Having a canvas is what marks the tab the tutorial points at. The search stops at the
        // first one, so a second tab with a canvas would not be raised.
        if (tab->GetComponent<Canvas>()) {
            KeepHighlighted(&tab->Owner());
            break;
        }
    }
}

void Screen_Armoury::OnExitScreen() {
    MenuScreen::OnExitScreen();
    if (const Ref<HQWeaponController> viewer = HQWeaponController::_pInstance()) {
        // Switches the viewer's object off along with the screen. The refresh on the next show
        // activates it again with the weapon then in focus.
        viewer->Deactivate();
    }
}
