/*
 * Describes the component to the engine, with no fields or methods listed.
 */
#include "services/publisher/BraskoKestrowProject.h"

ENGINE_DESCRIBE(BraskoKestrowProject, type) {}
