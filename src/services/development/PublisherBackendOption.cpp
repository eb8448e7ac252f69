/*
 * Reads a named setting once, at creation, and switches the back-end by it; outside developer mode
 * it does nothing. DEVICE is the default and needs no branch, since it changes nothing.
 */
#include "services/development/PublisherBackendOption.h"

#include "engine/app/Application.h"
#include "engine/device/Device.h"
#include "engine/device/Settings.h"
#include "services/development/BraskoKestrowDummy.h"
#include "services/publisher/BraskoKestrowFacade.h"

namespace {

enum class eBackend { DEVICE, SUBSTITUTES, DUMMY };

} // namespace

ENGINE_DESCRIBE(PublisherBackendOption, type) {}

void PublisherBackendOption::OnCreate() {
    if (!Application::IsDeveloper()) {
        return;
    }
    const std::string name = Settings::GetString("Publisher.backend", EnumName(eBackend::DEVICE));
    const std::optional<eBackend> backend = EnumFromName<eBackend>(name);
    // The setting must spell an enumerator's name; an unknown one is logged and leaves things as
    // DEVICE does.
    if (!backend) {
        Log::Error("[PublisherBackendOption] Unknown back-end: {}", name);
    } else if (backend == eBackend::SUBSTITUTES) {
        Device::SetPlatform(ePlatform::OTHER);
    } else if (backend == eBackend::DUMMY) {
        BraskoKestrowFacade::SetBackend(Owner().GetOrAddComponent<BraskoKestrowDummy>());
    }
}
