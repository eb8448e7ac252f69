#include "frontend/world/PoseWorld.h"

ENGINE_DESCRIBE(PoseWorld, type) {}
