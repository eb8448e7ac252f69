#pragma once

#include "devtools/debug_menu/BraskoDebugMenu.h"

/// Owns the pages of the debug menu.
// TODO: the rest of the class.
class BraskoDebugMenuManager : public Component {
    ENGINE_TYPE(BraskoDebugMenuManager, Component)

public:
    static void RegisterRootDebugMenu(const std::shared_ptr<BraskoDebugMenu>& /*page*/) {}
};
