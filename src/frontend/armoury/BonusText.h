#pragma once

#include <string>

/// Score bonuses as percentages, with the sign where the current language puts it. 0.15 is 15%.
namespace BonusText {

/// As in "15%".
std::string Total(float bonus);
/// As in "+15 % bonus".
std::string Step(float bonus);
/// As in "+15% score".
std::string Score(float bonus);

} // namespace BonusText
