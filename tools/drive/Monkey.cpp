#include "drive/Commands.h"

#include "drive/Driver.h"
#include "drive/autoplay/RandomPlayer.h"

namespace drive {
namespace {

// In game seconds. Most lives are long enough for a dead end to show.
constexpr float SHORTEST_LIFE = 5;
constexpr float LONGEST_LIFE = 480;

} // namespace

bool Monkey(const DriveOptions& options, double minutes, const std::filesystem::path& preparation) {
    fmt::print("monkey: seed {}\n", options.launch.seed);
    VirtualDevice device(options);
    if (!preparation.empty() && !PlayOn(device, preparation, {})) {
        return false;
    }

    RandomSequence random(options.launch.seed);
    const DateTime end = device.Now().AddSeconds(minutes * 60);
    int lives = 0;
    while (device.Now() < end) {
        const double seconds =
            std::min<double>(random.Range(SHORTEST_LIFE, LONGEST_LIFE), (end - device.Now()).TotalSeconds());
        const int seed = random.Range(0, std::numeric_limits<int>::max());
        const auto ending = random.Value() < 0.5f ? VirtualDevice::eEnding::KILL : VirtualDevice::eEnding::QUIT;
        ++lives;
        const bool hasPassed = device.RunLife([&](Driver& driver) {
            // The trophy road may give a weapon that is at its top level already; the game reports that and goes on.
            driver.AllowError("Weapon can not be upgraded");
            RandomPlayer(driver, seed).Play(seconds);
            return ending;
        });
        if (!hasPassed) {
            fmt::print(stderr, "monkey: seed {} failed in life {}; --verbose lists its actions\n", options.launch.seed,
                       lives);
            return false;
        }
    }
    fmt::print("monkey: {} minutes in {} lives\n", minutes, lives);
    return true;
}

} // namespace drive
