#pragma once

#include "devtools/debug_menu/BraskoDebugMenuButton.h"
#include "engine/gui/GuiStyle.h"
#include "foundation/singletons/BraskoMonoSingleton.h"

/// Keeps the debug menu's root pages, its navigation stack and its layout, which comes from the template of the same
/// name. In a game started with `--developer`, holding F12 opens it.
class BraskoDebugMenuManager : public BraskoMonoSingleton<BraskoDebugMenuManager> {
    ENGINE_TYPE(BraskoDebugMenuManager, BraskoMonoSingleton<BraskoDebugMenuManager>)

public:
    using Page = std::shared_ptr<BraskoDebugMenu>;

    static constexpr const char* DEBUG_MENU_VERSION = "1.0";
    static constexpr float HOLD_TIME_TO_SHOW_MENU = 3;
    static constexpr float TEXT_AREA_PADDING = 5;
    static constexpr const char* DPADUI_BUTTON_NAME_DEFAULT = "Submit";
    static constexpr const char* DPADUI_BUTTON_NAME = DPADUI_BUTTON_NAME_DEFAULT;

    // Each root page gets a button on the main page when the menu opens. These need no instance.
    static void RegisterRootDebugMenu(const Page& page);
    static bool HasRootDebugMenu(std::string_view menuName);
    static void UnregisterRootDebugMenu(std::string_view menuName);
    static void UnregisterRootDebugMenu(const Page& page);

    /// Opens the menu.
    void OnShow();
    void NavigateTo(const Page& page);
    /// On the main page, this closes the menu.
    void NavigateToPrevious();
    static void NavigateBack();
    /// Null while the menu is closed.
    Page _pCurrentMenu() const { return _navigationStack.empty() ? nullptr : _navigationStack.back(); }

    // The layout, in pixels from the top left.
    void RecalculateMenuSizes();
    static Rect DecimaltoScreenRect(Rect rect);
    /// A slot of the grid, within the buttons' scroll view.
    Rect GetButtonPosition(int position) const;
    Rect WithoutScrollBar(Rect rect) const;
    int _pVisibleSlotCount() const { return _buttonColoumns * _buttonRows; }
    Rect _pMenuTitleArea() const { return _menuTitleArea; }
    void _pMenuTitleArea(Rect area) { _menuTitleArea = area; }
    Rect _pMenuInfoDisplayArea() const { return _menuInfoDisplayArea; }
    void _pMenuInfoDisplayArea(Rect area) { _menuInfoDisplayArea = area; }
    Rect _pMenuButtonArea() const { return _menuButtonArea; }
    void _pMenuButtonArea(Rect area) { _menuButtonArea = area; }
    Rect _pInfoTextDisplayArea() const { return _infoTextDisplayArea; }
    const GuiStyle& _pTitleTextStyle() const { return _titleTextStyle; }
    const GuiStyle& _pInfoTextStyle() const { return _infoTextStyle; }
    const GuiStyle& _pButtonTextStyle() const { return _buttonTextStyle; }

    static bool IsMenuLaunchInputHeld_Keyboard();
    static bool IsMenuLaunchInputHeld_TouchScreen();
    /// Asks for a remote that lies face down, which the engine has no sensor to tell.
    static bool IsMenuLaunchInputHeld_AppleTV() { return false; }

    // Where a d-pad would hook in.
    void OnRenderDpadUIButton(BraskoDebugMenu::IDpadUIButton& /*button*/, Rect /*rect*/) {}
    bool IsDpadUIButtonPressed(const BraskoDebugMenu::IDpadUIButton& /*button*/) const { return false; }
    void OnDpadUIButtonsChanged(BraskoDebugMenu& /*page*/) {}

private:
    void OnInitialise() override;
    void OnFrame() override;
    void OnGui() override;

    void ShowMenu(const Page& page, bool isNavigateBack);
    void HideMenu(const Page& page, bool isNavigateBack);
    void ScaleStyles(float scale);

    // In fractions of the screen.
    Rect _titleArea;
    Rect _infoDisplayArea;
    Rect _buttonArea;
    GuiStyle _titleTextStyle;
    GuiStyle _infoTextStyle;
    GuiStyle _buttonTextStyle;
    Ref<GuiSkin> _debugMenuSkin;
    /// Switched on while the menu is open, to dim the game and keep presses from it.
    Ref<SceneObject> _backdrop;
    int _buttonColoumns = 6;
    int _buttonRows = 4;
    float _buttonSpacing = 5;
    float _scrollBarWidth = 20;

    Rect _menuTitleArea;
    Rect _menuInfoDisplayArea;
    Rect _menuButtonArea;
    Rect _infoTextDisplayArea;
    float _buttonWidth = 0;
    float _buttonHeight = 0;
    // The styles' sizes before scaling.
    float _titleTextFontHeight = -1;
    float _infoTextFontHeight = -1;
    float _buttonTextFont = -1;
    int _lastScreenWidth = -1;
    int _lastScreenHeight = -1;

    Page _mainMenu;
    std::vector<Page> _navigationStack;
    /// How long the launch input has been held.
    float _menuTimer = 0;
};
