/*
 * Reads edge distances from content, in a short or a full form.
 */
#include "engine/canvas/Edges.h"

#include "engine/reflect/Describe.h"

namespace engine {
namespace {

Edges ReadEdges(const Reader& source) {
    if (source.IsNumber()) {
        const float all = source.AsFloat();
        return {all, all, all, all};
    }
    const std::vector<float> values = source.AsFloats(2, 4);
    if (values.size() == 3) {
        source.Fail("expected [left, top, right, bottom], [across, down] or one number");
    }
    // The modulo repeats a pair: with two values, index 2 becomes 0 and 3 becomes 1. So [10, 5]
    // gives 10 left and right, 5 top and bottom.
    return {values[0], values[1], values[2 % values.size()], values[3 % values.size()]};
}

} // namespace

ENGINE_DESCRIBE(Edges, type) {
    type.ReadWith([](void* value, const Reader& source) { *static_cast<Edges*>(value) = ReadEdges(source); });
}

} // namespace engine
