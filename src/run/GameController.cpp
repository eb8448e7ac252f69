#include "run/GameController.h"

ENGINE_DESCRIBE(GameController, type) {}
