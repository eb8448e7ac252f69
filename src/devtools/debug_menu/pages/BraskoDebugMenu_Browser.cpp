/*
 * Notes its replaceable buttons in a second list, so that `RemoveMyButtons` takes away just those
 * and leaves the ones added through `AddButton` directly.
 */
#include "devtools/debug_menu/pages/BraskoDebugMenu_Browser.h"

#include "devtools/debug_menu/BraskoDebugMenuButton.h"

#include <algorithm>

void BraskoDebugMenu_Browser::AddMyButton(std::shared_ptr<BraskoDebugMenuButton> button) {
    if (std::ranges::find(_myButtons, button) == _myButtons.end()) {
        _myButtons.push_back(button);
    }
    AddButton(std::move(button));
}

void BraskoDebugMenu_Browser::AddMyButton(std::string text, Callback<> onPress) {
    AddMyButton(std::make_shared<BraskoDebugMenuButton>(*this, std::move(text), std::move(onPress)));
}

void BraskoDebugMenu_Browser::RemoveMyButtons() {
    // The list is emptied before the first removal, and the loop runs over the old contents.
    for (const auto& button : std::exchange(_myButtons, {})) {
        RemoveButton(button);
    }
}
