/*
 * Runs the debug menu from a list of root pages, a stack of open pages and a layout worked out
 * from screen fractions. `OnFrame` times the launch input and calls `OnShow`, which refills the
 * main page from the root list and pushes it. The menu counts as open exactly while the stack
 * holds a page, and launching, drawing and the backdrop all go by that. `OnInitialise` has to run
 * before any of this, because it makes the main page and notes the unscaled font sizes.
 */
#include "devtools/debug_menu/BraskoDebugMenuManager.h"

#include "devtools/debug_menu/pages/BraskoDebugMenu_BuildInfo.h"
#include "devtools/debug_menu/pages/BraskoDebugMenu_MainMenu.h"
#include "devtools/debug_menu/pages/BraskoDebugMenu_SceneHierarchy.h"
#include "devtools/debug_menu/pages/BraskoDebugMenu_SystemInfo.h"
#include "devtools/profiling/MainProfiler.h"
#include "engine/app/Application.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/resources/Scenes.h"

#include <algorithm>

namespace {

using BraskoEngine::MainProfiler;
using Page = BraskoDebugMenuManager::Page;

/// The screen height for which the template's sizes are meant.
constexpr float REFERENCE_HEIGHT = 768;
// Taken off the scroll bar's width before scaling: with the default width of 20, the slider is 18
// wide at the reference height.
constexpr float SLIDER_INSET = 2;
constexpr int LAUNCH_FINGER_COUNT = 3;

// Kept outside the manager, so that the static registration methods work whether or not an
// instance exists.
struct State {
    std::vector<Page> _rootMenus;
};

std::vector<Page>& RootMenus() {
    return Lasting<State>()._rootMenus;
}

// Gives the end of the list when no page matches, and the first match when several pages share a
// name.
auto FindRootMenu(std::string_view name) {
    return std::ranges::find(RootMenus(), name, &BraskoDebugMenu::_pName);
}

// The scene names are read once, when the page is made.
Page MakeSceneLoaderPage() {
    const auto page = std::make_shared<BraskoDebugMenu>("SCENE LOADER");
    for (const std::string& scene : Scenes::Names()) {
        // The label is what follows the last slash, so "Levels/Intro" shows as "Intro". Without a
        // slash, `rfind` gives `npos`, which wraps to 0 when 1 is added, and the whole name stays.
        // The lambda copies the full name, because loading needs the path as well.
        page->AddButton(scene.substr(scene.rfind('/') + 1), [scene] { Scenes::LoadAsync(scene); });
    }
    return page;
}

// `OnShow` hands over this function and not its result, so the label can follow the switch while
// the menu is open.
std::string ProfilerButtonText() {
    return MainProfiler::_pInstance()->_pIsEnabled() ? "PROFILER [X]" : "PROFILER [ ]";
}

void ToggleProfiler() {
    const Ref<MainProfiler> profiler = MainProfiler::_pInstance();
    profiler->_pIsEnabled(!profiler->_pIsEnabled());
}

} // namespace

// Only the inputs of the layout are described. Pixel areas, button size and unscaled font heights
// are derived from them at run time.
ENGINE_DESCRIBE(BraskoDebugMenuManager, type) {
    type.Field("_titleArea", &BraskoDebugMenuManager::_titleArea)
        .Field("_infoDisplayArea", &BraskoDebugMenuManager::_infoDisplayArea)
        .Field("_buttonArea", &BraskoDebugMenuManager::_buttonArea)
        .Field("_titleTextStyle", &BraskoDebugMenuManager::_titleTextStyle)
        .Field("_infoTextStyle", &BraskoDebugMenuManager::_infoTextStyle)
        .Field("_buttonTextStyle", &BraskoDebugMenuManager::_buttonTextStyle)
        .Field("_debugMenuSkin", &BraskoDebugMenuManager::_debugMenuSkin)
        .Field("_backdrop", &BraskoDebugMenuManager::_backdrop)
        .Field("_buttonColoumns", &BraskoDebugMenuManager::_buttonColoumns)
        .Field("_buttonRows", &BraskoDebugMenuManager::_buttonRows)
        .Field("_buttonSpacing", &BraskoDebugMenuManager::_buttonSpacing)
        .Field("_scrollBarWidth", &BraskoDebugMenuManager::_scrollBarWidth);
}

// Duplicates are told by pointer, not by name, so two different pages with one name can both be
// registered. The order of registration is the order of the buttons on the main page.
void BraskoDebugMenuManager::RegisterRootDebugMenu(const Page& page) {
    if (std::ranges::find(RootMenus(), page) == RootMenus().end()) {
        RootMenus().push_back(page);
    }
}

bool BraskoDebugMenuManager::HasRootDebugMenu(std::string_view menuName) {
    return FindRootMenu(menuName) != RootMenus().end();
}

// Removes just the first page of that name; an unknown name changes nothing.
void BraskoDebugMenuManager::UnregisterRootDebugMenu(std::string_view menuName) {
    const auto found = FindRootMenu(menuName);
    if (found != RootMenus().end()) {
        RootMenus().erase(found);
    }
}

void BraskoDebugMenuManager::UnregisterRootDebugMenu(const Page& page) {
    std::erase(RootMenus(), page);
}

void BraskoDebugMenuManager::OnInitialise() {
    _mainMenu = std::make_shared<BraskoDebugMenu_MainMenu>("MAIN DEBUG MENU");
    RegisterRootDebugMenu(std::make_shared<BraskoDebugMenu_SystemInfo>("SYSTEM INFO"));
    RegisterRootDebugMenu(std::make_shared<BraskoDebugMenu_BuildInfo>("BUILD INFO"));
    RegisterRootDebugMenu(std::make_shared<BraskoDebugMenu_SceneHierarchy>("SCENE HIERARCHY"));
    RegisterRootDebugMenu(MakeSceneLoaderPage());
    // These must be noted before `RecalculateMenuSizes`, which overwrites each `fontSize` with a
    // scaled one. Taken later, they would already contain a scale, and the next resize would apply
    // another on top.
    _titleTextFontHeight = static_cast<float>(_titleTextStyle.fontSize);
    _infoTextFontHeight = static_cast<float>(_infoTextStyle.fontSize);
    _buttonTextFont = static_cast<float>(_buttonTextStyle.fontSize);
    RecalculateMenuSizes();
}

void BraskoDebugMenuManager::OnFrame() {
    const bool isHeld =
        IsMenuLaunchInputHeld_Keyboard() || IsMenuLaunchInputHeld_TouchScreen() || IsMenuLaunchInputHeld_AppleTV();
    const bool isLaunching = isHeld && Application::IsDeveloper() && _navigationStack.empty();
    // The hold must be unbroken: one frame without the input sets the timer back to 0. An open
    // menu does so too, so keeping the key down can't open it twice.
    _menuTimer = isLaunching ? _menuTimer + Time::UnscaledDelta() : 0;
    if (_menuTimer >= HOLD_TIME_TO_SHOW_MENU) {
        OnShow();
    }
    // Comes after the launch check, so the backdrop goes on in the same frame in which the menu
    // opens.
    if (_backdrop) {
        _backdrop->SetActive(!_navigationStack.empty());
    }
}

void BraskoDebugMenuManager::OnGui() {
    // This copy shares ownership, so the page outlives its own `OnGUI` even if a press there takes
    // it off the stack.
    const Page page = _pCurrentMenu();
    if (!page) {
        return;
    }
    // The size is compared only while a page is open. A change made while the menu is closed is
    // picked up at the first draw after it opens.
    if (Display::Size() != Vector2Int(_lastScreenWidth, _lastScreenHeight)) {
        RecalculateMenuSizes();
    }
    Gui::SetSkin(_debugMenuSkin);
    Gui::Box(_menuInfoDisplayArea, "");
    page->OnGUI();
}

// The buttons are rebuilt at each opening, so pages registered or removed since the last one are
// accounted for. A page registered while the menu is open has to wait for the next opening.
void BraskoDebugMenuManager::OnShow() {
    _mainMenu->RemoveAllButtons();
    _mainMenu->AddButton(&ProfilerButtonText, &ToggleProfiler);
    for (const Page& page : RootMenus()) {
        _mainMenu->AddButton(page);
    }
    NavigateTo(_mainMenu);
}

// The page must be on the stack before `ShowMenu`, which looks up its index there. The main page
// is shown with 0, and a root page opened from it with 1. The page underneath isn't hidden.
void BraskoDebugMenuManager::NavigateTo(const Page& page) {
    _navigationStack.push_back(page);
    ShowMenu(page, false);
}

void BraskoDebugMenuManager::NavigateToPrevious() {
    if (_navigationStack.empty()) {
        return;
    }
    // Hidden while still on the stack, since `_pCurrentMenu` is what finds it. After the pop, an
    // empty stack yields null, and nothing is shown again.
    HideMenu(_pCurrentMenu(), true);
    _navigationStack.pop_back();
    if (const Page previous = _pCurrentMenu()) {
        ShowMenu(previous, true);
    }
}

void BraskoDebugMenuManager::NavigateBack() {
    if (_pExists()) {
        _pInstance()->NavigateToPrevious();
    }
}

void BraskoDebugMenuManager::ShowMenu(const Page& page, bool /*isNavigateBack*/) {
    page->Show(static_cast<int>(std::ranges::find(_navigationStack, page) - _navigationStack.begin()));
}

void BraskoDebugMenuManager::HideMenu(const Page& page, bool isNavigateBack) {
    if (isNavigateBack) {
        page->Hide();
    }
}

// Turns the fractions into pixels and brings styles and open pages into line. It overwrites the
// title, info and button areas, so values given through their setters last only until the next
// call.
void BraskoDebugMenuManager::RecalculateMenuSizes() {
    _menuTitleArea = DecimaltoScreenRect(_titleArea);
    _menuInfoDisplayArea = DecimaltoScreenRect(_infoDisplayArea);
    _menuButtonArea = DecimaltoScreenRect(_buttonArea);
    _infoTextDisplayArea = Rect::FromMinMax(_menuInfoDisplayArea.Min() + TEXT_AREA_PADDING,
                                            _menuInfoDisplayArea.Max() - TEXT_AREA_PADDING);
    const Vector2 grid(_buttonColoumns, _buttonRows);
    // A row of n buttons has n + 1 gaps, counting both edges. With 6 columns, a spacing of 5 and
    // an area 605 wide, each button gets (605 - 35) / 6 = 95. Neither count may be 0.
    const Vector2 cell = (_menuButtonArea.Size() - _buttonSpacing * (grid + 1.0f)) / grid;
    _buttonWidth = cell.x;
    _buttonHeight = cell.y;
    ScaleStyles(static_cast<float>(Display::Height()) / REFERENCE_HEIGHT);
    // The pages come after the areas, button size and styles, so that they can lay themselves out
    // from the new values.
    for (const Page& page : _navigationStack) {
        page->RecalculateSizes();
    }
    _lastScreenWidth = Display::Width();
    _lastScreenHeight = Display::Height();
}

// Scales from the noted heights and never from the current `fontSize`, so repeated calls don't
// build up. On a screen 1080 high the scale is 1.40625: a font of 20 becomes 28, a scroll bar of
// 20 becomes 28 and its slider 25, each rounded down.
void BraskoDebugMenuManager::ScaleStyles(float scale) {
    _titleTextStyle.fontSize = Math::FloorToInt(scale * _titleTextFontHeight);
    _infoTextStyle.fontSize = Math::FloorToInt(scale * _infoTextFontHeight);
    _buttonTextStyle.fontSize = Math::FloorToInt(scale * _buttonTextFont);
    if (_debugMenuSkin) {
        _debugMenuSkin->scrollBarWidth = std::floor(scale * _scrollBarWidth);
        _debugMenuSkin->sliderWidth = std::floor(scale * (_scrollBarWidth - SLIDER_INSET));
    }
}

Rect BraskoDebugMenuManager::DecimaltoScreenRect(Rect rect) {
    const Vector2 screen = Display::Size();
    return {rect.x * screen.x, rect.y * screen.y, rect.width * screen.x, rect.height * screen.y};
}

// Fills the grid row by row, from 0. With 6 columns, a spacing of 5 and buttons of 95 by 100,
// position 8 is column 2 of row 1, at x = 5 + 100 * 2 = 205 and y = 5 + 105 * 1 = 110. Positions
// past the last visible row simply go on downwards.
Rect BraskoDebugMenuManager::GetButtonPosition(int position) const {
    const Vector2 cell(position % _buttonColoumns, position / _buttonColoumns);
    const Vector2 corner = _buttonSpacing + (_buttonSpacing + Vector2(_buttonWidth, _buttonHeight)) * cell;
    return {corner.x, corner.y, _buttonWidth, _buttonHeight};
}

Rect BraskoDebugMenuManager::WithoutScrollBar(Rect rect) const {
    rect.width -= _scrollBarWidth + TEXT_AREA_PADDING;
    return rect;
}

bool BraskoDebugMenuManager::IsMenuLaunchInputHeld_Keyboard() {
    return Input::IsHeld(eKey::F12);
}

bool BraskoDebugMenuManager::IsMenuLaunchInputHeld_TouchScreen() {
    // The count must match exactly, so a fourth finger ends the hold.
    return Input::TouchCount() == LAUNCH_FINGER_COUNT;
}
