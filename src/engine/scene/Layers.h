#pragma once

#include "engine/reflect/Type.h"

#include <cstdint>
#include <initializer_list>

namespace engine {

/// The names of the 32 object layers, from `content/settings/Layers.json`. Content may give a layer by name or number.
class Layers {
public:
    static constexpr int COUNT = 32;

    /// -1 when no layer has that name.
    static int Find(std::string_view name);
    static int Read(const Reader& source);
};

/// A set of layers, one bit each. In content it is a list of layers, "all", or {"except": [...]}.
struct LayerMask {
    ENGINE_STRUCT(LayerMask)

    static constexpr LayerMask All() { return {~0u}; }

    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (const int layer : layers) {
            mask.bits |= 1u << layer;
        }
        return mask;
    }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1u) != 0; }
    bool operator==(const LayerMask&) const = default;

    std::uint32_t bits = 0;
};

} // namespace engine
