#include "services/analytics/ProjectAnalyticsFacade.h"

ENGINE_DESCRIBE(ProjectAnalyticsFacade, type) {}
