#pragma once

#include "engine/Engine.h"

/// A sum of power terms of one variable, set up in content.
class FunctionOfX {
    ENGINE_STRUCT(FunctionOfX)

public:
    /// One term: a multiplier times x to a power.
    struct FunctionSegment {
        ENGINE_STRUCT(FunctionSegment)

        float Power() const { return _doUsePowerFloat ? _powerFloat : static_cast<float>(_powerInt); }

        float _multiplier = 0;
        /// One below 0 counts as 0.
        int _powerInt = 0;
        bool _doUsePowerFloat = false;
        float _powerFloat = 0;
    };

    FunctionOfX() = default;
    explicit FunctionOfX(std::vector<FunctionSegment> segments) : _segments(std::move(segments)) {}

    float Run(float forX) const;

    /// The formula, such as "3x^2 -2x + 1". Leaves the terms sorted, highest power first.
    static std::string MakeFunctionDescriptionString(std::vector<FunctionSegment>& segments);
    /// Negative when `segA` goes first, 0 when the powers are equal.
    static int sortSegmentByPower(const FunctionSegment& segA, const FunctionSegment& segB);

private:
    std::vector<FunctionSegment> _segments;
    /// For whoever reads the content.
    std::string _functionDescriptionString;
};
