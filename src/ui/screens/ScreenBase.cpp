#include "ui/screens/ScreenBase.h"

ENGINE_DESCRIBE(ScreenBase, type) {}
