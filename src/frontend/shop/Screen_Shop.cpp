/*
 * Runs the shop's tabs, power-up cards and daily video. OnRegisterScreen builds the table of
 * button sprites that the cards need, so it has to come before the first show. OnShowScreen fills
 * the cards and opens the tab held in _tabToShow, which SetTab and ChangeShopTab_OnClick set.
 * Purchases happen in the cards; MetaPowerUpManager's events come back through OnPowerUpChanged,
 * which redraws the card concerned. OnPanelEntered and OnPanelExited follow the visible panel,
 * both on tab changes and on moves between menus.
 */
#include "frontend/shop/Screen_Shop.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/GlobalDefines.h"
#include "frontend/FrontEnd.h"
#include "frontend/layers/ScreenLayer_Currency.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "frontend/layers/ScreenLayer_MainMenu.h"
#include "frontend/rewards/ScreenLayer_Reward.h"
#include "frontend/shop/BoostInfoPopUp.h"
#include "frontend/shop/DailyVideoOffer.h"
#include "frontend/shop/MenuPanelHolder.h"
#include "frontend/shop/PowerUpPanelSlot.h"
#include "meta/features/MetaFeatureManager.h"
#include "meta/powerups/MetaPowerUpManager.h"
#include "shell/state/GameStateController.h"
#include "ui/text/Localise.h"

namespace {

using eGameState = GameStateController::eGameState;

constexpr int NO_PANEL = -1;
constexpr int POPULAR_PANEL = 0;
constexpr int POWER_UP_PANEL = 1;
constexpr auto TUTORIAL = OnboardingManager::eFTUEState::FTUE_SHOP_UPGRADES;

constexpr float NARROW_TAB_WIDTH = 546;
constexpr float NARROW_TABS_LEFT = 96;
constexpr Vector2 NARROW_SLOT_SIZE{508, 968};
// The negative spacing makes neighbouring cells overlap by 100. With cells 508 wide, each starts
// 408 after the last: at 2, 410 and 818, counting the left padding of 2.
constexpr Vector2 NARROW_SLOT_SPACING{-100, 0};
constexpr Edges NARROW_SLOT_PADDING{.left = 2};

// Tells a real visit from a return. BOOST_UPGRADE is not among these states, so coming back from
// the upgrade pop-up does not count as entering the shop again.
bool IsOtherMenu(eGameState state) {
    using enum GameStateController::eGameState;
    return state == HQ || state == ARMOURY || state == DAILY_MISSIONS || state == TROPHY_ROAD;
}

} // namespace

ENGINE_DESCRIBE(Screen_Shop, type) {
    type.Field("_powerUpTab", &Screen_Shop::_powerUpTab)
        .Field("_powerUpTabLock", &Screen_Shop::_powerUpTabLock)
        .Field("_powerUpPanelsUI", &Screen_Shop::_powerUpPanelsUI)
        .Field("_shopPanels", &Screen_Shop::_shopPanels)
        .Field("_shopTabs", &Screen_Shop::_shopTabs)
        .Field("_shopTabIcons", &Screen_Shop::_shopTabIcons)
        .Field("_shopTabIconInactiveSprites", &Screen_Shop::_shopTabIconInactiveSprites)
        .Field("_shopTabIconActiveSprites", &Screen_Shop::_shopTabIconActiveSprites)
        .Field("_shopStateSprites", &Screen_Shop::_shopStateSprites)
        .Field("_buttonBGSprites", &Screen_Shop::_buttonBGSprites)
        .Field("_buttonSheenSprites", &Screen_Shop::_buttonSheenSprites)
        .Field("_buttonCurrencyIconSprites", &Screen_Shop::_buttonCurrencyIconSprites)
        .Field("_upgradePipIcons", &Screen_Shop::_upgradePipIcons)
        .Field("_dailyVideo", &Screen_Shop::_dailyVideo)
        .Field("_shopPanel", &Screen_Shop::_shopPanel)
        .Field("_boostInfoPanel", &Screen_Shop::_boostInfoPanel)
        .Field("_lockedBtnBGColour", &Screen_Shop::_lockedBtnBGColour)
        .Field("_lockedBtnIconColour", &Screen_Shop::_lockedBtnIconColour)
        .Field("_unlockedBtnColour", &Screen_Shop::_unlockedBtnColour)
        .Method("ChangeShopTab_OnClick", &Screen_Shop::ChangeShopTab_OnClick)
        .Method("ShowTokenPanel_OnClick", &Screen_Shop::ShowTokenPanel_OnClick);
}

void Screen_Shop::OnCreate() {
    MenuScreen::OnCreate();
    _instance = this;
    if (FrontEnd::IsNarrow()) {
        UseNarrowLayout();
    }
    // One handler serves both events, since an unlock and an upgrade need the same redraw.
    MetaPowerUpManager::_OnPowerUpUnlocked.Subscribe(this, &Screen_Shop::OnPowerUpChanged);
    MetaPowerUpManager::_OnPowerUpUpgraded.Subscribe(this, &Screen_Shop::OnPowerUpChanged);
}

void Screen_Shop::UseNarrowLayout() {
    _shopPanel->UseNarrowLayout(NARROW_TAB_WIDTH, NARROW_TABS_LEFT);
    const Ref<GridLayout> slots = _shopPanels.at(POWER_UP_PANEL)->GetComponent<GridLayout>();
    slots->SetCellSize(NARROW_SLOT_SIZE);
    slots->SetSpacing(NARROW_SLOT_SPACING);
    slots->SetPadding(NARROW_SLOT_PADDING);
}

void Screen_Shop::OnRegisterScreen() {
    MenuScreen::OnRegisterScreen();
    _dailyVideo->Initialise();

    using enum PurchaseCost::EType;
    for (const PurchaseCost::EType kind : {SOFT_CURRENCY, HARD_CURRENCY, REWARD_VIDEO_AD}) {
        // The lists have no element for the empty price, so a kind whose enum value is 1 reads
        // element 0. Each list must reach as far as the highest kind used here, because at()
        // throws beyond the end.
        const int index = static_cast<int>(kind) - 1;
        _purchaseButtonSprites[kind] = {_buttonBGSprites.at(index), _buttonSheenSprites.at(index),
                                        _buttonCurrencyIconSprites.at(index)};
    }
}

void Screen_Shop::OnNewScreensRegistered() {
    MenuScreen::OnNewScreensRegistered();
    AddLayer(ScreenLayer_MainMenu::_pInstance());
    AddLayer(ScreenLayer_Currency::_pInstance());
    AddLayer(ScreenLayer_Fade::_pInstance());
    AddLayer(ScreenLayer_Reward::_pInstance());
}

void Screen_Shop::OnShowScreen() {
    MenuScreen::OnShowScreen();
    _boostInfoPanel->Hide();
    for (const Ref<PowerUpPanelSlot>& slot : _powerUpPanelsUI) {
        SetUpPowerUpPanelSlot(*slot);
    }
    if (GameStateController::_pGameState() == eGameState::SHOP && IsOtherMenu(GameStateController::_pPreviousState())) {
        // This enters the panel left active by the last visit. If _tabToShow names another,
        // ShowTab below exits this one and enters the other, so the daily video's calls stay
        // paired.
        OnPanelEntered(GetActivePanel());
    }
    ShowTab(_tabToShow);
    RefreshPowerUpTabLock();
    SetParticlesPlaying(true);
    if (FrontEnd::IsTutorialRunning(TUTORIAL)) {
        // Has to follow the card setup above, which writes the real price into the same label.
        // Only the text changes here; the card's click handler credits the coins.
        _powerUpPanelsUI.at(0)->_costText->SetText(::Localise("BUTTON_FREE"));
    }
}

// A card without data is logged and left as it is, and the other cards are still set up.
void Screen_Shop::SetUpPowerUpPanelSlot(PowerUpPanelSlot& slot) const {
    const Ref<MetaPowerUp> powerUp = MetaPowerUpManager::GetPowerUp(slot._pPowerUpType());
    if (!powerUp) {
        Log::Error("[Screen_Shop] SetUpPowerUpPanelSlot: Failed to get power up data for type: {}",
                   EnumName(slot._pPowerUpType()));
        return;
    }
    slot.ShowPowerUp(*powerUp);
    slot.RefreshPowerUpPanelSlot(_purchaseButtonSprites, _upgradePipIcons);
}

// Redraws only the price, pips and lock, because the texts and icon do not depend on the level. A
// type with no card here is ignored.
void Screen_Shop::OnPowerUpChanged(MetaPowerUp::EType type) {
    for (const Ref<PowerUpPanelSlot>& slot : _powerUpPanelsUI) {
        if (slot->_pPowerUpType() == type) {
            slot->RefreshPowerUpPanelSlot(_purchaseButtonSprites, _upgradePipIcons);
            return;
        }
    }
}

// The lock disables the tab's button but does not stop ShowTab, so a caller using SetTab can still
// open the panel.
void Screen_Shop::RefreshPowerUpTabLock() {
    const bool isUnlocked = MetaFeatureManager::IsFeatureUnlocked(MetaFeatureManager::EFeatureType::UPGRADES);
    _powerUpTab->GetComponent<Button>()->SetEnabled(isUnlocked);
    _powerUpTabLock->SetActive(!isUnlocked);
    _shopTabs.at(POWER_UP_PANEL)->SetColor(isUnlocked ? _unlockedBtnColour : _lockedBtnBGColour);
    _shopTabIcons.at(POWER_UP_PANEL)->SetColor(isUnlocked ? _unlockedBtnColour : _lockedBtnIconColour);
}

void Screen_Shop::SetParticlesPlaying(bool isPlaying) {
    // Inactive objects must be included: stopping switches the particles' owners off, and a search
    // of active ones alone would not find them on the next show.
    for (const auto& particles : Owner().GetComponentsInChildren<ParticleSystem>(eSearch::INCLUDE_INACTIVE)) {
        // The owner is switched on before Play, so the particles start on an active object.
        particles->Owner().SetActive(isPlaying);
        if (isPlaying) {
            particles->Play();
        } else {
            particles->StopAndClear();
        }
    }
}

void Screen_Shop::ChangeShopTab_OnClick(int index) {
    // Remembered so that the next show, such as the return from the upgrade pop-up, opens the same
    // tab.
    _tabToShow = index;
    ShowTab(index);
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_DEFAULT_BUTTON_PRESS);
}

void Screen_Shop::ShowTab(int index) {
    // Must be read before the loop, which changes the very flags that GetActivePanel looks at.
    const int previous = GetActivePanel();
    for (int i = 0; i < std::ssize(_shopPanels); ++i) {
        const bool isChosen = i == index;
        _shopPanels[i]->SetActive(isChosen);
        _shopTabs.at(i)->SetSprite(_shopStateSprites.at(isChosen ? 1 : 0));
        _shopTabIcons.at(i)->SetSprite(isChosen ? _shopTabIconActiveSprites.at(i) : _shopTabIconInactiveSprites.at(i));
    }
    // Choosing the open tab again sends no exit or entry, so analytics does not count it twice.
    // The tutorial step below is still completed in that case.
    if (index != previous) {
        OnPanelExited(previous);
        OnPanelEntered(index);
    }
    if (index == POWER_UP_PANEL) {
        FrontEnd::CompleteTutorialAction(TUTORIAL);
    }
}

// The exchange stores the new index and returns the one before, so a second active panel is
// noticed. With panels 0 and 1 both active, it logs one error and returns 1.
int Screen_Shop::GetActivePanel() const {
    int active = NO_PANEL;
    for (int i = 0; i < std::ssize(_shopPanels); ++i) {
        if (_shopPanels[i]->IsActiveSelf() && std::exchange(active, i) != NO_PANEL) {
            Log::Error("[Screen_Shop] GetActivePanel: Found multiple panels active");
        }
    }
    return active;
}

// With no active panel this does nothing: -1 matches no panel, and the analytics call is guarded.
// Any index other than the first is reported as the power-up shop.
void Screen_Shop::OnPanelEntered(int index) {
    if (index == POPULAR_PANEL) {
        _dailyVideo->OnShown();
    }
    const Ref<ProjectAnalyticsFacade> analytics = ProjectAnalyticsFacade::_pInstance();
    if (analytics && index != NO_PANEL) {
        using enum ProjectAnalyticsFacade::EShopType;
        analytics->OnShopEntered(index == POPULAR_PANEL ? SHOP_POPULAR : SHOP_POWERUPS, _shopSource);
    }
}

void Screen_Shop::OnPanelExited(int index) {
    if (index == POPULAR_PANEL) {
        _dailyVideo->OnGone();
    }
}

void Screen_Shop::ShowTokenPanel_OnClick(Ref<PowerUpPanelSlot> slot) {
    if (_boostInfoPanel->_pIsOpen()) {
        _boostInfoPanel->Close();
    } else if (slot) {
        _boostInfoPanel->Open(slot->_itemIcon->GetSprite(), slot->_titleText->Text(), slot->_longDescString);
    }
}

void Screen_Shop::OnFrame() {
    MenuScreen::OnFrame();
    KeepHighlighted(_powerUpTab);
}

void Screen_Shop::OnExitScreen() {
    MenuScreen::OnExitScreen();
    // Mirrors the test in OnShowScreen with the two states swapped. By now the current state is
    // the destination and SHOP is the previous one, so opening the upgrade pop-up does not count
    // as leaving the panel.
    if (GameStateController::_pPreviousState() == eGameState::SHOP && IsOtherMenu(GameStateController::_pGameState())) {
        OnPanelExited(GetActivePanel());
    }
    SetParticlesPlaying(false);
}
