#pragma once

#include "devtools/debug_menu/BraskoDebugMenu.h"

// TODO: the contents of these pages, each in a file of its own.

/// The page on which the menu opens.
class BraskoDebugMenu_MainMenu : public BraskoDebugMenu {
public:
    using BraskoDebugMenu::BraskoDebugMenu;
};

/// Shows facts about the device.
class BraskoDebugMenu_SystemInfo : public BraskoDebugMenu {
public:
    using BraskoDebugMenu::BraskoDebugMenu;
};

/// Shows facts about the build.
class BraskoDebugMenu_BuildInfo : public BraskoDebugMenu {
public:
    using BraskoDebugMenu::BraskoDebugMenu;
};

/// Browses the objects of the scene.
class BraskoDebugMenu_SceneHierarchy : public BraskoDebugMenu {
public:
    using BraskoDebugMenu::BraskoDebugMenu;
};
