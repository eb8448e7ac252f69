#pragma once

#include "devtools/debug_menu/BraskoDebugMenu.h"

/// A page that replaces some of its buttons whenever it turns to something else.
class BraskoDebugMenu_Browser : public BraskoDebugMenu {
public:
    using BraskoDebugMenu::BraskoDebugMenu;

    /// Adds a button that lasts until `RemoveMyButtons`.
    void AddMyButton(std::shared_ptr<BraskoDebugMenuButton> button);
    void AddMyButton(std::string text, Callback<> onPress);
    void RemoveMyButtons();

private:
    std::vector<std::shared_ptr<BraskoDebugMenuButton>> _myButtons;
};
