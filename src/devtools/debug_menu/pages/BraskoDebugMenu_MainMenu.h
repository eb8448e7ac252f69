#pragma once

#include "devtools/debug_menu/pages/BraskoDebugMenu_TwoInfoColumns.h"

/// The page on which the menu opens. The manager gives it its buttons, and it has no text.
class BraskoDebugMenu_MainMenu : public BraskoDebugMenu_TwoInfoColumns {
public:
    explicit BraskoDebugMenu_MainMenu(std::string menuName) : BraskoDebugMenu_TwoInfoColumns(std::move(menuName)) {
        AddInfoTextFunction(&GetLeftDebugText, &GetRightDebugText, false);
    }

    static std::string GetLeftDebugText() { return {}; }
    static std::string GetRightDebugText() { return {}; }
};
