/*
 * Runs the menus' tab bar: it draws the tabs, decides which can be pressed and turns a press into
 * a change of game state. A press passes CheckCanClick, then OpenTab sets the state, and then the
 * tutorials are told of the action. The pictures are drawn from that state by RefreshTabStates.
 * Locks are rechecked on showing and whenever a feature is unlocked, while the pips are worked out
 * afresh every frame from the missions, the trophy road and the screens in view.
 */
#include "frontend/layers/ScreenLayer_MainMenu.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "foundation/GlobalDefines.h"
#include "foundation/singletons/Facades.h"
#include "frontend/FrontEnd.h"
#include "frontend/armoury/Screen_Armoury.h"
#include "frontend/daily_missions/Screen_DailyMissions.h"
#include "frontend/headquarters/Screen_Main.h"
#include "frontend/layers/MainMenu_FlashyPip.h"
#include "frontend/layers/ScreenLayer_Fade.h"
#include "frontend/settings/Screen_Settings.h"
#include "frontend/shop/Screen_Shop.h"
#include "frontend/trophy_road/Screen_TrophyRoad.h"
#include "inrun_ui/tutorials/ScreenLayer_Dialogue.h"
#include "inrun_ui/tutorials/ScreenLayer_FTUE.h"
#include "meta/features/MetaFeatureManager.h"
#include "meta/missions/MetaMissionManager.h"
#include "services/ads/AdFacade.h"
#include "services/ads/BraskoKestrowAdSystem.h"
#include "services/analytics/ProjectAnalyticsFacade.h"
#include "ui/screens/ScreenFacade.h"
#include "ui/screens/ScreenFlow.h"

namespace {

using enum OnboardingManager::eFTUEState;
using EFeatureType = MetaFeatureManager::EFeatureType;

constexpr Vector2 NARROW_POSITION{274.5f, 22.41f};
constexpr float NARROW_SCALE = 0.9f;
constexpr float FADE_IN_SECONDS = 0.5f;
constexpr float LOCKED_LABEL_ALPHA = 0.22f;

} // namespace

ENGINE_DESCRIBE(ScreenLayer_MainMenu, type) {
    type.Field("_mainButtonPanel", &ScreenLayer_MainMenu::_mainButtonPanel)
        .Field("_homeBtnBG", &ScreenLayer_MainMenu::_homeBtnBG)
        .Field("_leaderboardBtnBG", &ScreenLayer_MainMenu::_leaderboardBtnBG)
        .Field("_armouryBtnBG", &ScreenLayer_MainMenu::_armouryBtnBG)
        .Field("_shopBtnBG", &ScreenLayer_MainMenu::_shopBtnBG)
        .Field("_dailyMissionsBtnBG", &ScreenLayer_MainMenu::_dailyMissionsBtnBG)
        .Field("_homeBtn", &ScreenLayer_MainMenu::_homeBtn)
        .Field("_leaderboardBtn", &ScreenLayer_MainMenu::_leaderboardBtn)
        .Field("_armouryBtn", &ScreenLayer_MainMenu::_armouryBtn)
        .Field("_shopBtn", &ScreenLayer_MainMenu::_shopBtn)
        .Field("_dailyMissionsBtn", &ScreenLayer_MainMenu::_dailyMissionsBtn)
        .Field("_homeBtnIcon", &ScreenLayer_MainMenu::_homeBtnIcon)
        .Field("_leaderboardBtnIcon", &ScreenLayer_MainMenu::_leaderboardBtnIcon)
        .Field("_armouryBtnIcon", &ScreenLayer_MainMenu::_armouryBtnIcon)
        .Field("_shopBtnIcon", &ScreenLayer_MainMenu::_shopBtnIcon)
        .Field("_dailyMissionsBtnIcon", &ScreenLayer_MainMenu::_dailyMissionsBtnIcon)
        .Field("_homeIconSprites", &ScreenLayer_MainMenu::_homeIconSprites)
        .Field("_leaderboardIconSprites", &ScreenLayer_MainMenu::_leaderboardIconSprites)
        .Field("_armouryIconSprites", &ScreenLayer_MainMenu::_armouryIconSprites)
        .Field("_shopIconSprites", &ScreenLayer_MainMenu::_shopIconSprites)
        .Field("_dailyMissionsIconSprites", &ScreenLayer_MainMenu::_dailyMissionsIconSprites)
        .Field("_btnBGSprites", &ScreenLayer_MainMenu::_btnBGSprites)
        .Field("_bigPipHome", &ScreenLayer_MainMenu::_bigPipHome)
        .Field("_pipHome", &ScreenLayer_MainMenu::_pipHome)
        .Field("_pipScore", &ScreenLayer_MainMenu::_pipScore)
        .Field("_pipArmoury", &ScreenLayer_MainMenu::_pipArmoury)
        .Field("_pipShop", &ScreenLayer_MainMenu::_pipShop)
        .Field("_pipMissions", &ScreenLayer_MainMenu::_pipMissions)
        .Method("Home_OnClick", &ScreenLayer_MainMenu::Home_OnClick)
        .Method("TrophyRoad_OnClick", &ScreenLayer_MainMenu::TrophyRoad_OnClick)
        .Method("Armoury_OnClick", &ScreenLayer_MainMenu::Armoury_OnClick)
        .Method("Shop_OnClick", &ScreenLayer_MainMenu::Shop_OnClick)
        .Method("DailyMissions_OnClick", &ScreenLayer_MainMenu::DailyMissions_OnClick)
        .Method("Settings_OnClick", &ScreenLayer_MainMenu::Settings_OnClick);
}

void ScreenLayer_MainMenu::OnCreate() {
    ScreenSafeScreenBase::OnCreate();
    _instance = this;
    if (FrontEnd::IsNarrow()) {
        _mainButtonPanel->SetLocalScale(Vector3(NARROW_SCALE));
        _mainButtonPanel->SetAnchoredPosition(NARROW_POSITION);
    }
    // A feature can be unlocked while the bar is in view. Which one it was does not matter, since
    // CheckIfUnlocked goes through all three that can be locked.
    MetaFeatureManager::_OnFeatureUnlocked.Subscribe(this, [this](EFeatureType) { CheckIfUnlocked(); });
}

void ScreenLayer_MainMenu::OnShowScreen() {
    ScreenSafeScreenBase::OnShowScreen();
    RefreshTabStates();
    CheckIfUnlocked();
    if (const Ref<ScreenLayer_Fade> fade = ScreenLayer_Fade::_pInstance()) {
        // FadeIn goes on from the present opacity, so the sheet must be made black first. If it
        // were already clear, there would be nothing to fade.
        fade->SetAlpha(1);
        fade->FadeIn(FADE_IN_SECONDS);
    }
}

void ScreenLayer_MainMenu::OnFrame() {
    ScreenSafeScreenBase::OnFrame();
    UpdateButtonPips();
    MenuScreen::KeepHighlighted(&_dailyMissionsBtnBG->Owner());
}

// Gathers each tab's state, images and sprites so that RefreshTabStates can treat them alike. The
// entries hold references to this layer's parts, so the background and icon images must be bound,
// and the array must not outlive the layer.
std::array<ScreenLayer_MainMenu::Tab, 5> ScreenLayer_MainMenu::Tabs() const {
    return {{{eGameState::HQ, *_homeBtnBG, *_homeBtnIcon, _homeIconSprites},
             {eGameState::TROPHY_ROAD, *_leaderboardBtnBG, *_leaderboardBtnIcon, _leaderboardIconSprites},
             {eGameState::ARMOURY, *_armouryBtnBG, *_armouryBtnIcon, _armouryIconSprites},
             {eGameState::SHOP, *_shopBtnBG, *_shopBtnIcon, _shopIconSprites},
             {eGameState::DAILY_MISSIONS, *_dailyMissionsBtnBG, *_dailyMissionsBtnIcon, _dailyMissionsIconSprites}}};
}

void ScreenLayer_MainMenu::RefreshTabStates() {
    const eGameState state = GameStateController::_pGameState();
    const auto tabs = Tabs();
    // SETTINGS, for one, has no tab. In such a state the error is logged and the tabs keep the
    // pictures they had, instead of all turning to the normal look.
    if (std::none_of(tabs.begin(), tabs.end(), [state](const Tab& tab) { return tab.state == state; })) {
        Log::Error("[ScreenLayer_MainMenu] RefreshTabStates: Unexpected game state: {}", EnumName(state));
        return;
    }
    for (const Tab& tab : tabs) {
        // Index 1 is the chosen look. In the SHOP state the shop's tab takes sprite 1 and the
        // other four take 0, so every list needs at least two entries, or at() throws.
        const std::size_t look = tab.state == state ? 1 : 0;
        tab.icon.SetSprite(tab.iconSprites.at(look));
        tab.background.SetSprite(_btnBGSprites.at(look));
    }
}

void ScreenLayer_MainMenu::CheckIfUnlocked() {
    // Home and the trophy road are left out, as their tabs have no lock.
    ShowUnlocked(*_armouryBtnBG, *_armouryBtnIcon, MetaFeatureManager::IsFeatureUnlocked(EFeatureType::ARMOURY));
    ShowUnlocked(*_shopBtnBG, *_shopBtnIcon, MetaFeatureManager::IsFeatureUnlocked(EFeatureType::SHOP));
    ShowUnlocked(*_dailyMissionsBtnBG, *_dailyMissionsBtnIcon,
                 MetaFeatureManager::IsFeatureUnlocked(EFeatureType::DAILY_MISSIONS));
}

void ScreenLayer_MainMenu::ShowUnlocked(Image& background, Image& icon, bool isUnlocked) const {
    // The disabled button is what keeps a locked tab shut: CheckCanClick and OpenTab do not ask
    // whether the feature is unlocked.
    background.GetComponent<Button>()->SetEnabled(isUnlocked);
    background.SetColor(isUnlocked ? _unlockedBtnColour : _lockedBtnBGColour);
    icon.SetColor(isUnlocked ? _unlockedBtnColour : _lockedBtnIconColour);
    background.Owner().GetComponentInChildren<Label>()->SetAlpha(isUnlocked ? 1 : LOCKED_LABEL_ALPHA);
    FrontEnd::SetActive(background.Owner().Find("Lock"), !isUnlocked);
}

void ScreenLayer_MainMenu::UpdateButtonPips() {
    using FrontEnd::IsShowing;
    const bool mayShow = !IsShowing(ScreenLayer_FTUE::_pInstance()) && !IsShowing(ScreenLayer_Dialogue::_pInstance());
    const auto show = [mayShow](Ref<MainMenu_FlashyPip> pip, bool hasNews) {
        FrontEnd::SetActive(pip, mayShow && hasNews);
    };

    const Ref<Screen_TrophyRoad> road = Screen_TrophyRoad::_pInstance();
    const Ref<MetaMission> mission = MetaMissionManager::_pActiveMission();
    const bool isAway = !IsShowing(Screen_Main::_pInstance());
    // The two home pips exclude each other through the flag: the large one shows only while it is
    // set, the small one only once it is cleared, and then it needs a mission ready to claim.
    // Neither shows on the headquarters screen.
    show(_bigPipHome, isAway && _isNeverPressedHQSinceResultsScreen && !(road && road->_pIsUpdating()));
    show(_pipHome, isAway && !_isNeverPressedHQSinceResultsScreen && mission && mission->_pIsClaimable());
    show(_pipScore, road && !road->_pIsShowing() && road->HasItemToUnlock());
    show(_pipArmoury, false);
    show(_pipShop, false);
    show(_pipMissions, MetaMissionManager::_pDailyMissionState() == MetaMission::eState::CLAIMABLE &&
                           !IsShowing(Screen_DailyMissions::_pInstance()));
}

Vector2 ScreenLayer_MainMenu::GetMenuBtnScreenPosition(Ref<RectTransform> tab) const {
    return FrontEnd::ScreenPoint(tab);
}

bool ScreenLayer_MainMenu::CheckCanClick() {
    const Ref<Screen_Main> headquarters = Screen_Main::_pInstance();
    // The headquarters screen says whether the buttons may be used, so without that screen no
    // press gets through. A run that is starting blocks them too, or a tab could change the game
    // state under it.
    if (!headquarters || !headquarters->_pShowButtons() || Screen_Main::_pIsStartingRun()) {
        return false;
    }
    // The main flow is in transition for as long as any of the menu's screens tweens.
    return !Facades<ScreenFacade>::Instance()->_pMainScreenFlow()->_pIsTransitioning();
}

void ScreenLayer_MainMenu::OpenTab(eGameState state) {
    // Pressing the tab that is already open ends here: no sound, no state change and no advert.
    if (GameStateController::_pGameState() == state) {
        return;
    }
    // The source is recorded before the state changes, so that whatever the switch sets off
    // already reads the main menu tab as its origin.
    if (state == eGameState::ARMOURY) {
        Screen_Armoury::_pShopSource(ProjectAnalyticsFacade::EShopSource::MAIN_MENU_TAB);
    } else if (state == eGameState::SHOP) {
        Screen_Shop::_pShopSource(ProjectAnalyticsFacade::EShopSource::MAIN_MENU_TAB);
    }
    GameStateController::SetGameState(state);
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_TAB_PRESS);

    const Ref<AdFacade> ads = AdFacade::_pInstance();
    if (ads && GlobalDefines::_pAreInterstitialAdsEnabled()) {
        BraskoKestrowAdSystem::_pNextInterstitialAdLocation("sceneTransitions");
        ads->ShowInterstitial();
    }
}

void ScreenLayer_MainMenu::Home_OnClick() {
    if (CheckCanClick()) {
        // Cleared even if the home tab is already open, in which case OpenTab returns early. From
        // here the small home pip may take over from the large one.
        _isNeverPressedHQSinceResultsScreen = false;
        OpenTab(eGameState::HQ);
        // Reported even when OpenTab changed nothing, so a tutorial that waits for this press is
        // not held up by a tab that was already open.
        FrontEnd::CompleteTutorialAction(FTUE_TROPHY_ROAD_RETURN);
    }
}

void ScreenLayer_MainMenu::TrophyRoad_OnClick() {
    if (CheckCanClick()) {
        OpenTab(eGameState::TROPHY_ROAD);
        // This tab also reports the shop and daily missions actions, the same ones that those two
        // tabs report themselves.
        FrontEnd::CompleteTutorialAction(FTUE_SHOP);
        FrontEnd::CompleteTutorialAction(FTUE_DAILY_MISSIONS);
        CheckLicenseFTUE();
    }
}

void ScreenLayer_MainMenu::Armoury_OnClick() {
    if (CheckCanClick()) {
        OpenTab(eGameState::ARMOURY);
        FrontEnd::CompleteTutorialAction(FTUE_ARMOURY);
        CheckLicenseFTUE();
    }
}

void ScreenLayer_MainMenu::Shop_OnClick() {
    if (CheckCanClick()) {
        OpenTab(eGameState::SHOP);
        FrontEnd::CompleteTutorialAction(FTUE_SHOP);
        FrontEnd::CompleteTutorialAction(FTUE_SHOP_UPGRADES);
    }
}

void ScreenLayer_MainMenu::DailyMissions_OnClick() {
    if (CheckCanClick()) {
        OpenTab(eGameState::DAILY_MISSIONS);
        FrontEnd::CompleteTutorialAction(FTUE_DAILY_MISSIONS);
    }
}

// Used by the trophy road and armoury tabs. Which license tutorial is running is not asked here;
// all four actions are reported in turn.
void ScreenLayer_MainMenu::CheckLicenseFTUE() {
    for (const auto tutorial : {FTUE_REVOLVER_LICENSE, FTUE_SMG_LICENSE, FTUE_RIFLE_LICENSE, FTUE_SPECIAL_LICENSE}) {
        FrontEnd::CompleteTutorialAction(tutorial);
    }
}

void ScreenLayer_MainMenu::Settings_OnClick() {
    const Ref<Screen_Settings> settings = Screen_Settings::_pInstance();
    // Settings does not go through CheckCanClick, so it does not depend on the headquarters screen
    // showing its buttons. A starting run, or settings already in view, still stops it.
    if (Screen_Main::_pIsStartingRun() || FrontEnd::IsShowing(settings)) {
        return;
    }
    // A screen that is still arriving may begin a tutorial when it lands, which would then lie under the settings and
    // lead into a run with them open.
    if (Facades<ScreenFacade>::Instance()->_pMainScreenFlow()->_pIsTransitioning()) {
        return;
    }
    // The state is set directly and not through OpenTab, so neither the tab sound nor an
    // interstitial goes with it.
    GameStateController::SetGameState(eGameState::SETTINGS);
    if (settings) {
        ShowPopupOverlay(settings);
    }
    FrontEnd::PlaySound(GlobalDefines::SOUNDGROUP_DEFAULT_BUTTON_PRESS);
}
