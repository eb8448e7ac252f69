/*
 * Makes a button that runs an action or opens a page, draws it in its slot and handles the press.
 * The label is held as text, and a button with a text function replaces it when shown and after a
 * press.
 */
#include "devtools/debug_menu/BraskoDebugMenuButton.h"

#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "engine/gui/Gui.h"

BraskoDebugMenuButton::BraskoDebugMenuButton(BraskoDebugMenu& parentMenu, std::string buttonText, Callback<> onPress)
    : _parentMenu(parentMenu), _buttonId(parentMenu.GenerateButtonId()), _buttonText(std::move(buttonText)),
      _onPress(std::move(onPress)) {}

// The label stays empty until OnShow or a press fetches it, so making the button does not call the
// function.
BraskoDebugMenuButton::BraskoDebugMenuButton(BraskoDebugMenu& parentMenu, BraskoDebugMenu::TextFunction getButtonText,
                                             Callback<> onPress)
    : BraskoDebugMenuButton(parentMenu, std::string(), std::move(onPress)) {
    _getButtonText = std::move(getButtonText);
}

// The page must not be null, as its name is read here, before the pointer is moved into the
// member. The empty action lets Press reach the page.
BraskoDebugMenuButton::BraskoDebugMenuButton(BraskoDebugMenu& parentMenu,
                                             std::shared_ptr<BraskoDebugMenu> navigateToOnPress)
    : BraskoDebugMenuButton(parentMenu, navigateToOnPress->_pName(), nullptr) {
    _navigateToOnPress = std::move(navigateToOnPress);
}

std::string BraskoDebugMenuButton::ToString() const {
    return fmt::format("{0} [{1}]", _buttonId, ShortTypeName(typeid(*this)));
}

void BraskoDebugMenuButton::OnGUI(int buttonIndex) {
    const Ref<BraskoDebugMenuManager> manager = BraskoDebugMenuManager::_pInstance();
    const Rect slot = manager->GetButtonPosition(buttonIndex);
    if (Gui::Button(slot, "") || manager->IsDpadUIButtonPressed(*this)) {
        Press();
    }
    // Drawn after the press is handled, so a changed label shows in the same pass.
    Gui::Label(slot, _buttonText, manager->_pButtonTextStyle());
}

// An action takes precedence over a page. The label is fetched last, so that it shows the state
// the action has left.
void BraskoDebugMenuButton::Press() {
    if (_onPress) {
        _onPress();
    } else if (_navigateToOnPress) {
        BraskoDebugMenuManager::_pInstance()->NavigateTo(_navigateToOnPress);
    }
    RefreshText();
}

void BraskoDebugMenuButton::RefreshText() {
    if (_getButtonText) {
        _buttonText = _getButtonText();
    }
}
