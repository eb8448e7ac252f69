#include "ui/screens/ScreenFacade.h"

ENGINE_DESCRIBE(ScreenFacade, type) {}
