/*
 * Holds the bodies of the GlobalDefines helpers that need not be in the header: removing spaces,
 * comparing with a tolerance, and looking up enum names.
 */
#include "foundation/GlobalDefines.h"

#include "foundation/collections/EnumUtils.h"

namespace GameDefines {

std::string GlobalDefines::RemoveSpaces(std::string text) {
    std::erase(text, ' ');
    return text;
}

bool GlobalDefines::IsApproximately(float a, float b, float tolerance) {
    // A tolerance of 0 is never met, not even by equal values.
    return std::abs(a - b) < tolerance;
}

bool GlobalDefines::IsApproximately(Vector3 a, Vector3 b, float tolerance) {
    // With a tolerance of 0.1, an offset of 0.09 on all three axes passes, though the distance is
    // about 0.156.
    return IsApproximately(a.x, b.x, tolerance) && IsApproximately(a.y, b.y, tolerance) &&
           IsApproximately(a.z, b.z, tolerance);
}

int GlobalDefines::ParseEnumValue(const EnumTable& table, std::string_view text) {
    return EnumUtils::ParseValue(table, text, true).value_or(0);
}

} // namespace GameDefines
