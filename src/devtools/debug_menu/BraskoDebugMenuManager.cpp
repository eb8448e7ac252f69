#include "devtools/debug_menu/BraskoDebugMenuManager.h"

ENGINE_DESCRIBE(BraskoDebugMenuManager, type) {}
