#include "services/publisher/BraskoKestrowFacade.h"

ENGINE_DESCRIBE(BraskoKestrowFacade, type) {}
