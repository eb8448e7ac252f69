/*
 * Fills a symmetric table of layer masks from a JSON object that maps a layer's name to the layers
 * it touches.
 */
#include "engine/physics/world/CollisionMatrix.h"

#include "engine/core/Log.h"
#include "engine/reflect/TypeOf.h"
#include "engine/resources/ContentFolder.h"

namespace engine {

CollisionMatrix::CollisionMatrix() {
    const auto file = ContentFolder::Find("settings", "Physics", {".json"});
    if (!file) {
        _rows.fill(LayerMask::All());
        return;
    }
    try {
        Read(Reader(ContentFolder::ReadJson(*file), file->string()));
    } catch (const ContentError& error) {
        Log::Error(error.what());
    }
}

void CollisionMatrix::Read(const Reader& settings) {
    for (const auto& [name, others] : settings.Members()) {
        const int layer = Layers::Find(name);
        if (layer < 0) {
            others.Fail("there is no such layer");
        }
        const auto touched = ReadValue<LayerMask>(others);
        // Adds to the row instead of replacing it, since an earlier member may have mirrored bits
        // into it. If layer 2 lists 5, row 2 gains bit 5 and row 5 gains bit 2.
        _rows.at(layer).bits |= touched.bits;
        for (int other = 0; other < Layers::COUNT; ++other) {
            if (touched.Contains(other)) {
                _rows.at(other).bits |= LayerMask::Of({layer}).bits;
            }
        }
    }
}

} // namespace engine
