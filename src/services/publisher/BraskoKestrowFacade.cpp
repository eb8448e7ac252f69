#include "services/publisher/BraskoKestrowFacade.h"

ENGINE_DESCRIBE(BraskoKestrowFacade, type) {}

// TODO: the bodies. Until one virtual method has its own, the class has no type information and no content loads.
void BraskoKestrowFacade::OnStartInitialising() {}
