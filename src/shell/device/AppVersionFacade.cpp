#include "shell/device/AppVersionFacade.h"

#include "engine/core/Strings.h"
#include "shell/device/CrenthBuildInfo.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::size_t FEWEST_NUMBERS = 2;
constexpr std::size_t MOST_NUMBERS = 4;

} // namespace

std::string AppVersionFacade::_pAppVersionString() {
    return CrenthBuildInfo::_pBundleVersion();
}

AppVersion AppVersionFacade::_pAppVersion() {
    const std::string text = _pAppVersionString();
    std::vector<std::optional<int>> numbers;
    for (const std::string& piece : engine::Strings::Split(text, '.')) {
        numbers.push_back(engine::Strings::ParseInt(piece));
    }
    const auto isValid = [](std::optional<int> number) { return number && *number >= 0; };
    if (numbers.size() < FEWEST_NUMBERS || numbers.size() > MOST_NUMBERS ||
        !std::all_of(numbers.begin(), numbers.end(), isValid)) {
        throw std::invalid_argument("'" + text + "' is not a version of two to four numbers");
    }
    numbers.resize(MOST_NUMBERS);
    return {*numbers[0], *numbers[1], numbers[2], numbers[3]};
}
