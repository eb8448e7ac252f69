/*
 * Draws a debug page from its title, a scrolling grid of buttons and an info area, with styles and
 * positions taken from the shared manager. Show prepares the page, measuring its text and fetching
 * the buttons' labels, and OnGUI then draws it from those stored results. Changes to the list of
 * buttons measure the grid again. Slots are numbered in the order of the list, with the back
 * button added first.
 */
#include "devtools/debug_menu/BraskoDebugMenu.h"

#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "engine/gui/Gui.h"
#include "foundation/scene/RectExtensions.h"

#include <algorithm>

namespace {

constexpr float EMPTY_SLOT_ALPHA = 0.5f;

BraskoDebugMenuManager& Manager() {
    return *BraskoDebugMenuManager::_pInstance();
}

} // namespace

// The back button takes its id from the page's name, so the name must be set before this body
// runs. Adding it also asks the manager for positions.
BraskoDebugMenu::BraskoDebugMenu(std::string menuName) : _debugMenuName(std::move(menuName)) {
    AddBackButton();
}

// Adding the same button object twice has no effect, but two buttons with equal text both stay. On
// a page already showing, OnShow is called here, since Show has finished its own round and the
// label would not be fetched.
void BraskoDebugMenu::AddButton(std::shared_ptr<BraskoDebugMenuButton> button) {
    if (std::ranges::find(_debugMenuButtons, button) != _debugMenuButtons.end()) {
        return;
    }
    _debugMenuButtons.push_back(button);
    RefreshButtonRect();
    if (_isShowing) {
        button->OnShow();
    }
}

void BraskoDebugMenu::AddButton(std::string text, Callback<> onPress) {
    AddButton(std::make_shared<BraskoDebugMenuButton>(*this, std::move(text), std::move(onPress)));
}

void BraskoDebugMenu::AddButton(TextFunction getText, Callback<> onPress) {
    AddButton(std::make_shared<BraskoDebugMenuButton>(*this, std::move(getText), std::move(onPress)));
}

void BraskoDebugMenu::AddButton(std::shared_ptr<BraskoDebugMenu> navigateToOnPress) {
    AddButton(std::make_shared<BraskoDebugMenuButton>(*this, std::move(navigateToOnPress)));
}

void BraskoDebugMenu::RemoveButton(const std::shared_ptr<BraskoDebugMenuButton>& button) {
    const auto held = std::ranges::find(_debugMenuButtons, button);
    if (held != _debugMenuButtons.end()) {
        _debugMenuButtons.erase(held);
        RefreshButtonRect();
    }
}

// The id generator is not reset, so the new back button does not start the numbering again.
void BraskoDebugMenu::RemoveAllButtons() {
    _debugMenuButtons.clear();
    AddBackButton();
}

// Compares addresses, not names. Null finds the first button that opens no page, which is the back
// button as long as it comes first.
std::shared_ptr<BraskoDebugMenuButton> BraskoDebugMenu::FindButtonByNavigateTo(const BraskoDebugMenu* page) const {
    const auto found = std::ranges::find(_debugMenuButtons, page, &BraskoDebugMenuButton::_pNavigateToOnPress);
    return found != _debugMenuButtons.end() ? *found : nullptr;
}

std::string BraskoDebugMenu::GenerateButtonId() {
    return fmt::format("{}_Button_{}", _debugMenuName, _buttonIdGenerator._pNew());
}

// The function is only stored here. It first runs at the next RefreshText, through Show or a press
// of the refresh button.
void BraskoDebugMenu::AddInfoTextFunction(TextFunction textAreaFunction, bool addTextRefreshButton) {
    _refreshTextAreaFunction = std::move(textAreaFunction);
    if (addTextRefreshButton) {
        AddButton("Refresh Info", {this, &BraskoDebugMenu::RefreshText});
    }
}

// OnPreShow runs before the page counts as showing, so buttons added there get their OnShow once,
// from the loop below. That loop walks the live list, so a label function must not add or remove
// buttons of this page. The depth is set before OnShown, which can rely on it.
void BraskoDebugMenu::Show(int menuDepth) {
    OnPreShow();
    _isShowing = true;
    RecalculateSizes();
    for (const auto& button : _debugMenuButtons) {
        button->OnShow();
    }
    _menuDepth = menuDepth;
    OnShown();
}

void BraskoDebugMenu::Hide() {
    _isShowing = false;
    _menuDepth = HIDDEN_DEPTH;
    OnHidden();
}

void BraskoDebugMenu::OnGUI() {
    Gui::Label(Manager()._pMenuTitleArea(), _debugMenuName, Manager()._pTitleTextStyle());
    DrawButtons();
    DrawInfoText();
}

// Both areas scroll back to the start, so a page does not keep its place from the last time it was
// shown.
void BraskoDebugMenu::RecalculateSizes() {
    _infoScrollPosition = {};
    _buttonScrollPosition = {};
    RefreshText();
    RefreshButtonRect();
}

// The width is fixed first, without the scroll bar, because the height of wrapped text depends on
// it. A subclass may also set the text and its flag itself, and the text is then measured in the
// same way.
void BraskoDebugMenu::RefreshText() {
    if (_refreshTextAreaFunction) {
        _debugText = _refreshTextAreaFunction();
        _hasTextDefined = true;
    }
    _textContentRect = Manager().WithoutScrollBar(Manager()._pInfoTextDisplayArea());
    if (_hasTextDefined) {
        _textContentRect.height = Gui::TextHeight(_debugText, _textContentRect.width, Manager()._pInfoTextStyle());
    }
}

// The copied list shares ownership of the buttons, so one that removes itself by its own action
// lives until the loop ends. After the loop, the slot number equals the count of buttons drawn,
// which is the first empty slot.
void BraskoDebugMenu::DrawButtons() {
    _buttonScrollPosition = Gui::BeginScrollView(Manager()._pMenuButtonArea(), _buttonScrollPosition, _buttonRect);
    Gui::isEnabled = true;
    // A copy, since a press may change the page's buttons.
    const auto buttons = _debugMenuButtons;
    int slot = 0;
    for (const auto& button : buttons) {
        button->OnGUI(slot++);
    }
    DrawEmptySlots(slot);
    Gui::EndScrollView();
}

// Fills the rest of the visible grid with faded, disabled buttons. With 3 buttons and 12 visible
// slots it draws slots 3 to 11, and with 12 or more buttons none. Colour and enabled state are
// shared by the whole GUI, so both are set back for whatever is drawn next.
void BraskoDebugMenu::DrawEmptySlots(int firstSlot) const {
    const Color color = std::exchange(Gui::color, Gui::color.WithAlpha(EMPTY_SLOT_ALPHA));
    Gui::isEnabled = false;
    for (int slot = firstSlot; slot < Manager()._pVisibleSlotCount(); ++slot) {
        Gui::Button(Manager().GetButtonPosition(slot), "");
    }
    Gui::color = color;
    Gui::isEnabled = true;
}

void BraskoDebugMenu::DrawInfoText() {
    // The view is as high as the info area, not as the text: a long text scrolls, and does not run over the buttons.
    Rect view = _textContentRect;
    view.height = Manager()._pInfoTextDisplayArea().height;
    Gui::BeginArea(view);
    _infoScrollPosition = Gui::BeginLayoutScrollView(_infoScrollPosition);
    if (_hasTextDefined) {
        Gui::LayoutLabel(_debugText, Manager()._pInfoTextStyle());
    } else {
        _drawInfoAreaGUI(_textContentRect, Manager()._pInfoTextStyle());
    }
    // The scroll view was begun inside the area, so it must end first.
    Gui::EndScrollView();
    Gui::EndArea();
}

void BraskoDebugMenu::AddBackButton() {
    AddButton("...", &BraskoDebugMenuManager::NavigateBack);
}

// Starts from slot 0 and widens the area by each further slot, so 5 buttons cover slots 0 to 4. An
// empty list still gets the area of one slot. Empty slots drawn as filler do not count, so they
// add nothing to scroll to.
void BraskoDebugMenu::RefreshButtonRect() {
    const BraskoDebugMenuManager& manager = Manager();
    Rect slots = manager.GetButtonPosition(0);
    for (int slot = 1; slot < std::ssize(_debugMenuButtons); ++slot) {
        slots = Extensions::Combine(slots, manager.GetButtonPosition(slot));
    }
    _buttonRect = manager.WithoutScrollBar(slots);
}
