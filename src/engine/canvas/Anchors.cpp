/*
 * Reads `Anchors` from content, where they are either a list or the name of a preset. The reader
 * registered for the type passes its source to `ReadAnchors`, which searches one table both for
 * the match and for the names in its error message.
 */
#include "engine/canvas/Anchors.h"

#include "engine/reflect/Describe.h"

namespace engine {
namespace {

struct Preset {
    std::string_view name;
    Anchors anchors;
};

// Each entry is `min`, then `max`, with y growing upwards. Equal corners make a point; "stretch-x"
// runs from x 0 to 1 at y 0.5.
constexpr Preset PRESETS[] = {
    {"centre", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"stretch", {{0, 0}, {1, 1}}},
    {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
    {"top-stretch", {{0, 1}, {1, 1}}},        {"bottom-stretch", {{0, 0}, {1, 0}}},
    {"left-stretch", {{0, 0}, {0, 1}}},       {"right-stretch", {{1, 0}, {1, 1}}},
};

Anchors ReadAnchors(const Reader& source) {
    if (source.IsList()) {
        // A list gives one point for both corners, so a span can only be had by name.
        const Vector2 point = ReadValue<Vector2>(source);
        return {point, point};
    }
    std::vector<std::string_view> names;
    for (const Preset& preset : PRESETS) {
        if (preset.name == source.AsText()) {
            return preset.anchors;
        }
        names.push_back(preset.name);
    }
    // No value is returned after this, so `Fail` must not come back.
    source.Fail(fmt::format("\"{}\" is none of {}", source.AsText(), fmt::join(names, ", ")));
}

} // namespace

ENGINE_DESCRIBE(Anchors, type) {
    type.ReadWith([](void* value, const Reader& source) { *static_cast<Anchors*>(value) = ReadAnchors(source); });
}

} // namespace engine
