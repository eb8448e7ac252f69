#pragma once

#include <vector>

namespace engine {

/// A function of time through keys, joined by cubic pieces. It holds its end values, and gives 0 when empty.
///
/// In content it is a list of keys: [time, value] gets smooth tangents that never overshoot (flat at peaks, straight
/// at the ends, so two such keys make a line), [time, value, slope] and [time, value, slopeIn, slopeOut] give their
/// own.
class Curve {
public:
    /// A point of the curve with its slopes. An infinite slope holds the earlier key's value.
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    /// The keys must be in order of time.
    explicit Curve(std::vector<Key> keys);

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }
    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
    /// Gives a key the slope that follows its neighbours without overshoot.
    void Smooth(std::size_t index);

private:
    std::vector<Key> _keys;
};

} // namespace engine
