/*
 * Formats the three axes and then the position, using the engine's text form for vectors.
 */
#include "foundation/math/SimpleTransform.h"

std::string SimpleTransform::ToString() const {
    const auto text = [](Vector3 v) { return TypeOf<Vector3>().ToText(&v); };
    return fmt::format("[{0},{1},{2},{3}]", text(right()), text(up()), text(forward()), text(_position));
}
