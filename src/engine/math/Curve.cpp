/*
 * Evaluates a curve by finding the two keys around a time and joining them with a cubic that meets
 * both values and both slopes. The slopes are stored in the keys; Smooth derives them from
 * neighbouring times and values, which it leaves alone, so keys can be smoothed in any order.
 */
#include "engine/math/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

float Hermite(const Curve::Key& from, const Curve::Key& to, float time) {
    // Must come before the formula, where an infinite slope times zero would give NaN.
    if (std::isinf(from.slopeOut) || std::isinf(to.slopeIn)) {
        return from.value;
    }
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    const float eased = t * t * (3 - 2 * t);
    // The first part eases between the values with flat ends and the last bends it to the slopes.
    // From 0 to 1 over a span of 1 with slopes of 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a
    // straight line.
    return from.value + (to.value - from.value) * eased + span * t * rest * (from.slopeOut * rest - to.slopeIn * t);
}

} // namespace

Curve::Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    Curve curve = EaseInOut(startTime, startValue, endTime, endValue);
    curve.Smooth(0);
    curve.Smooth(1);
    return curve;
}

// The slopes stay at their default of 0, which makes both ends flat.
Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve(std::vector<Key>{{startTime, startValue}, {endTime, endValue}});
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    // Written so that NaN also takes the first key.
    if (!(time > _keys.front().time)) {
        return _keys.front().value;
    }
    // Finds the first key later than `time`. The test above ensures that a key comes before it,
    // and the two times differ, so Hermite never divides by zero. Of keys at the same time, the
    // last one starts the next piece.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                       [](float moment, const Key& key) { return moment < key.time; });
    return next == _keys.end() ? _keys.back().value : Hermite(*(next - 1), *next, time);
}

void Curve::Smooth(std::size_t index) {
    Key& key = _keys.at(index);
    const bool isFirst = index == 0;
    const bool isLast = index + 1 == _keys.size();
    const float before = isFirst ? 0 : Slope(_keys[index - 1], key);
    const float after = isLast ? 0 : Slope(key, _keys[index + 1]);

    float slope = 0;
    // An end key has one neighbour and the other slope is 0, so the sum is the slope that exists.
    if (isFirst || isLast) {
        slope = before + after;
    } else if (before * after > 0) {
        // The harmonic mean stays below twice the gentler slope, which prevents overshoot: 1 and 3
        // give 1.5. At a peak or beside a flat piece the slope stays 0.
        slope = 2 * before * after / (before + after);
    }
    key.slopeIn = slope;
    key.slopeOut = slope;
}

} // namespace engine
