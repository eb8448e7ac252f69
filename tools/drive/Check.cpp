/*
 * Runs the registered checks within one device life, printing each name first so that a check that
 * stops everything can be identified.
 */
#include "drive/Commands.h"

#include "drive/Driver.h"
#include "drive/Registry.h"

namespace drive {

bool Check(const DriveOptions& options) {
    return VirtualDevice(options).RunLife([](Driver&) {
        for (const auto& [name, check] : Checks::All()) {
            fmt::print("checking {}\n", name);
            check();
        }
        return VirtualDevice::eEnding::QUIT;
    });
}

} // namespace drive
