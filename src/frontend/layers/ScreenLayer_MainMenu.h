#pragma once

#include "shell/state/GameStateController.h"
#include "ui/screens/ScreenSafeScreenBase.h"

namespace engine {
class Image;
class Sprite;
} // namespace engine

class MainMenu_FlashyPip;

/// The tab bar at the foot of the menus, with the settings button. The trophy road's tab is called "leaderboard".
class ScreenLayer_MainMenu : public ScreenSafeScreenBase {
    ENGINE_TYPE(ScreenLayer_MainMenu, ScreenSafeScreenBase)

public:
    static Ref<ScreenLayer_MainMenu> _pInstance() { return _instance; }

    /// Opens the tabs whose features have been unlocked.
    void CheckIfUnlocked();

    void Home_OnClick();
    void TrophyRoad_OnClick();
    void Armoury_OnClick();
    void Shop_OnClick();
    void DailyMissions_OnClick();
    void Settings_OnClick();
    /// What a tab's press does once the bar has let it through. The tutorials use it for a tab they asked for.
    static void OpenTab(GameStateController::eGameState state);

    void OnEnterMainMenuGameState() { RefreshTabStates(); }
    /// While set, a large pip leads the player home.
    void _pIsNeverPressedHQSinceResultsScreen(bool value) { _isNeverPressedHQSinceResultsScreen = value; }
    Vector2 GetMenuBtnScreenPosition(Ref<RectTransform> tab) const;

    // What the tutorials highlight.
    Ref<Image> _homeBtnBG;
    Ref<Image> _leaderboardBtnBG;
    Ref<Image> _armouryBtnBG;
    Ref<Image> _shopBtnBG;
    Ref<Image> _dailyMissionsBtnBG;

    // Where flying icons land.
    Ref<RectTransform> _homeBtn;
    Ref<RectTransform> _leaderboardBtn;
    Ref<RectTransform> _armouryBtn;
    Ref<RectTransform> _shopBtn;
    Ref<RectTransform> _dailyMissionsBtn;

private:
    using eGameState = GameStateController::eGameState;
    /// The normal picture, then that of the chosen tab.
    using SpritePair = std::vector<Ref<Sprite>>;

    /// The parts of one tab.
    struct Tab {
        eGameState state;
        Image& background;
        Image& icon;
        const SpritePair& iconSprites;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnShowScreen() override;

    std::array<Tab, 5> Tabs() const;
    void RefreshTabStates();
    void ShowUnlocked(Image& background, Image& icon, bool isUnlocked) const;
    void UpdateButtonPips();

    static bool CheckCanClick();
    static void CheckLicenseFTUE();

    static inline Ref<ScreenLayer_MainMenu> _instance;

    Ref<RectTransform> _mainButtonPanel;
    Ref<Image> _homeBtnIcon;
    Ref<Image> _leaderboardBtnIcon;
    Ref<Image> _armouryBtnIcon;
    Ref<Image> _shopBtnIcon;
    Ref<Image> _dailyMissionsBtnIcon;
    SpritePair _homeIconSprites;
    SpritePair _leaderboardIconSprites;
    SpritePair _armouryIconSprites;
    SpritePair _shopIconSprites;
    SpritePair _dailyMissionsIconSprites;
    SpritePair _btnBGSprites;
    Ref<MainMenu_FlashyPip> _bigPipHome;
    Ref<MainMenu_FlashyPip> _pipHome;
    Ref<MainMenu_FlashyPip> _pipScore;
    Ref<MainMenu_FlashyPip> _pipArmoury;
    Ref<MainMenu_FlashyPip> _pipShop;
    Ref<MainMenu_FlashyPip> _pipMissions;

    Color _lockedBtnBGColour = Color::FromBytes(30, 2, 67, 170);
    Color _lockedBtnIconColour = Color::FromBytes(30, 2, 67, 80);
    Color _unlockedBtnColour = Colors::WHITE;
    bool _isNeverPressedHQSinceResultsScreen = false;
};
