/*
 * Plays a script as a row of lives on one device, cut at the steps "restart" and "kill". The
 * script is read and its verbs are looked up before the first life starts, so a misspelt verb
 * fails at once. Within a life the steps run in order, and the first failure ends both the life
 * and the play.
 */
#include "drive/Commands.h"

#include "drive/Driver.h"
#include "drive/Registry.h"
#include "drive/Script.h"
#include "engine/render/Window.h"

#include <algorithm>
#include <span>

namespace drive {
namespace {

// `PlayOn` handles these verbs itself; they never reach `RunSteps`.
bool EndsALife(const Step& step) {
    return step.verb == "restart" || step.verb == "kill";
}

void RunSteps(Driver& driver, std::span<const Step> steps, const std::filesystem::path& failurePicture) {
    for (const Step& step : steps) {
        try {
            Steps::Find(step.verb)(driver, step);
            // A step may log an error outside a frame, where `RunFrame` would not notice it.
            driver.FailOnLoggedErrors();
        } catch (const std::exception& failure) {
            // The picture is taken here, while the driver still exists; the new failure then adds
            // the place and the words of the step.
            if (!failurePicture.empty()) {
                driver.GetWindow().SaveScreenshot(failurePicture);
            }
            throw Failure(
                fmt::format("{}: {} {}: {}", step.place, step.verb, fmt::join(step.words, " "), failure.what()));
        }
    }
}

} // namespace

bool Play(const DriveOptions& options, const std::filesystem::path& script,
          const std::filesystem::path& failurePicture) {
    VirtualDevice device(options);
    return PlayOn(device, script, failurePicture);
}

bool PlayOn(VirtualDevice& device, const std::filesystem::path& script, const std::filesystem::path& failurePicture) {
    const std::vector<Step> steps = ReadScript(script);
    for (const Step& step : steps) {
        if (!EndsALife(step) && Steps::Find(step.verb) == nullptr) {
            throw Failure(fmt::format("{}: there is no step \"{}\"", step.place, step.verb));
        }
    }

    for (auto first = steps.begin(); first != steps.end();) {
        const auto last = std::find_if(first, steps.end(), EndsALife);
        const bool isLastLife = last == steps.end();
        const bool hasPassed = device.RunLife([&](Driver& driver) {
            RunSteps(driver, {first, last}, failurePicture);
            return !isLastLife && last->verb == "kill" ? VirtualDevice::eEnding::KILL : VirtualDevice::eEnding::QUIT;
        });
        if (!hasPassed) {
            return false;
        }
        // With the steps tap, kill, tap there are two lives, ended by KILL and QUIT. A "restart"
        // at the very end starts no further life, and an empty script runs none.
        first = isLastLife ? last : last + 1;
    }
    return true;
}

} // namespace drive
