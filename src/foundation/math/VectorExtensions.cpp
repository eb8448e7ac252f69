/*
 * Measures vectors on the ground plane, writes colours as text and visits box corners, keeping no
 * state. `MagnitudeXZ` is the root of `SqrMagnitudeXZ`, so code that only compares lengths can do
 * without the root.
 */
#include "foundation/math/VectorExtensions.h"

namespace Extensions {

float SqrMagnitudeXZ(Vector3 v) {
    return v.x * v.x + v.z * v.z;
}

float MagnitudeXZ(Vector3 v) {
    return std::sqrt(SqrMagnitudeXZ(v));
}

std::string ToRGBHash(Color color) {
    constexpr float FULL_CHANNEL = 255;
    const auto scaled = [](float channel) {
        // A channel of 0.5 becomes 127.5, is cut to 127 and is written as 7F.
        return static_cast<unsigned>(Math::TruncateToInt(channel * FULL_CHANNEL));
    };
    return fmt::format("#{:02X}{:02X}{:02X}", scaled(color.r), scaled(color.g), scaled(color.b));
}

void ForEachCorner(const Bounds& box, const Callback<Vector3>& action) {
    constexpr Vector3 SIGNS[] = {{1, 1, 1},   {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1},
                                 {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}};
    for (const Vector3& signs : SIGNS) {
        action(box.centre + signs * box.extents);
    }
}

} // namespace Extensions
