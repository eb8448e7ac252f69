#include "services/rate_app/RateAppManager.h"

// TODO: the bodies.
void RateAppManager::Initialise() {}
