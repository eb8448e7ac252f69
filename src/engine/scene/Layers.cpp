/*
 * Turns layers given in content by name or number into layer numbers and bit masks. The names are
 * loaded at the first lookup and kept from then on; without a settings file no name is known.
 */
#include "engine/scene/Layers.h"

#include "engine/reflect/Describe.h"
#include "engine/resources/ContentFolder.h"

#include <fmt/format.h>

namespace engine {
namespace {

using LayerNames = std::map<std::string, int, std::less<>>;

LayerNames LoadNames() {
    const auto file = ContentFolder::Find("settings", "Layers", {".json"});
    return file ? ReadValue<LayerNames>(Reader(ContentFolder::ReadJson(*file), file->string())) : LayerNames();
}

LayerMask ReadMask(const Reader& source) {
    if (source.IsText() && source.AsText() == "all") {
        return LayerMask::All();
    }
    if (const std::optional<Reader> except = source.IsObject() ? source.Member("except") : std::nullopt) {
        // The exception is itself read as a mask, so {"except": [0, 2]} reads 5 and gives
        // 0xFFFFFFFA, while {"except": "all"} gives the empty mask.
        return {~ReadMask(*except).bits};
    }
    LayerMask mask;
    for (const Reader& layer : source.Elements()) {
        mask.bits |= 1u << Layers::Read(layer);
    }
    return mask;
}

} // namespace

ENGINE_DESCRIBE(LayerMask, type) {
    type.Field("bits", &LayerMask::bits).ReadWith([](void* mask, const Reader& source) {
        *static_cast<LayerMask*>(mask) = ReadMask(source);
    });
}

int Layers::Find(std::string_view name) {
    static const LayerNames NAMES = LoadNames();
    const auto found = NAMES.find(name);
    return found != NAMES.end() ? found->second : -1;
}

int Layers::Read(const Reader& source) {
    const std::int64_t layer = source.IsText() ? Find(source.AsText()) : source.AsInteger();
    // An unknown name arrives here as -1 and fails like a number out of range. `ReadMask` relies
    // on this check to keep its shift within 32 bits.
    if (layer < 0 || layer >= COUNT) {
        source.Fail("there is no such layer");
    }
    return static_cast<int>(layer);
}

} // namespace engine
