#pragma once

#include "devtools/debug_menu/BraskoDebugMenu.h"

/// Shows facts about the build.
class BraskoDebugMenu_BuildInfo : public BraskoDebugMenu {
public:
    explicit BraskoDebugMenu_BuildInfo(std::string menuName);

    static std::string GetDebugText();
};
