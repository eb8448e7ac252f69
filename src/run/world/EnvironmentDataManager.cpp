#include "run/world/EnvironmentDataManager.h"

ENGINE_DESCRIBE(EnvironmentDataManager, type) {}
