/*
 * Holds the one installed analytics service, which is an OrvikAnalyticsService by default.
 */
#include "services/analytics/AnalyticsService.h"

#include "engine/core/Lasting.h"
#include "services/analytics/OrvikAnalyticsService.h"

namespace {

struct Installed {
    std::unique_ptr<AnalyticsService> service = std::make_unique<OrvikAnalyticsService>();
};

} // namespace

AnalyticsService& AnalyticsService::Instance() {
    return *engine::Lasting<Installed>().service;
}

// Frees the previous service, so references from Instance must not be kept.
void AnalyticsService::SetServiceImplementation(std::unique_ptr<AnalyticsService> service) {
    engine::Lasting<Installed>().service = std::move(service);
}
