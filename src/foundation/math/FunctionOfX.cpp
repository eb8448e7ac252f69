/*
 * Evaluates a sum of power terms and spells it out as a formula. Both sides read the same
 * segments, but evaluation takes them in stored order, while the description sorts the caller's
 * list first.
 */
#include "foundation/math/FunctionOfX.h"

#include "engine/core/Strings.h"

namespace {

float PowerOf(float x, const FunctionOfX::FunctionSegment& segment) {
    // With a fractional power a negative x gives NaN.
    if (segment._doUsePowerFloat) {
        return std::pow(x, segment._powerFloat);
    }
    float product = 1;
    // Power 0 skips the loop and leaves 1, so the term is just its multiplier, even at x = 0.
    for (int i = 0; i < segment._powerInt; ++i) {
        product *= x;
    }
    return product;
}

std::string DescribeTerm(const FunctionOfX::FunctionSegment& segment) {
    const float power = segment.Power();
    // A multiplier of 1 is left out before an x, but a constant term has to show it or its text
    // would be empty.
    std::string text = segment._multiplier != 1 || power == 0 ? Strings::FromFloat(segment._multiplier) : "";
    if (power != 0) {
        text += power == 1 ? "x" : "x^" + Strings::FromFloat(power);
    }
    return text;
}

} // namespace

ENGINE_DESCRIBE(FunctionOfX::FunctionSegment, type) {
    type.Field("_multiplier", &FunctionSegment::_multiplier)
        .Field("_powerInt", &FunctionSegment::_powerInt)
        .Field("_doUsePowerFloat", &FunctionSegment::_doUsePowerFloat)
        .Field("_powerFloat", &FunctionSegment::_powerFloat);
}

ENGINE_DESCRIBE(FunctionOfX, type) {
    type.Field("_segments", &FunctionOfX::_segments)
        .Field("_functionDescriptionString", &FunctionOfX::_functionDescriptionString);
}

float FunctionOfX::Run(float forX) const {
    float sum = 0;
    for (const FunctionSegment& segment : _segments) {
        sum += segment._multiplier * PowerOf(forX, segment);
    }
    return sum;
}

std::string FunctionOfX::MakeFunctionDescriptionString(std::vector<FunctionSegment>& segments) {
    // Matches `Run`, which gives 0 without segments.
    if (segments.empty()) {
        return "0";
    }
    // Terms of equal power keep their order and are not merged.
    std::ranges::stable_sort(segments, [](const auto& a, const auto& b) { return sortSegmentByPower(a, b) < 0; });
    std::string text;
    for (const FunctionSegment& segment : segments) {
        if (!text.empty()) {
            // A negative multiplier brings its own minus sign, so only a space is put before it.
            text += segment._multiplier >= 0 ? " + " : " ";
        }
        text += DescribeTerm(segment);
    }
    return text;
}

int FunctionOfX::sortSegmentByPower(const FunctionSegment& segA, const FunctionSegment& segB) {
    if (segA.Power() == segB.Power()) {
        return 0;
    }
    // The signs are reversed to put higher powers first: powers 2 and 1 give -1.
    return segA.Power() < segB.Power() ? 1 : -1;
}
