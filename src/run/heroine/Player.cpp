#include "run/heroine/Player.h"

ENGINE_DESCRIBE(Player, type) {}
