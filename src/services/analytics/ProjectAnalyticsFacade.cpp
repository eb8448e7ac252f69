#include "services/analytics/ProjectAnalyticsFacade.h"

ENGINE_DESCRIBE(ProjectAnalyticsFacade, type) {}

// TODO: the bodies. Until one virtual method has its own, the class has no type information and no content loads.
void ProjectAnalyticsFacade::OnCreate() {}
