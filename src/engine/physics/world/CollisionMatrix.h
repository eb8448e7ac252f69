#pragma once

#include "engine/scene/Layers.h"

#include <array>

namespace engine {

/// Which layers touch each other: the pairs in `content/settings/Physics.json`, or all when there is no such file.
class CollisionMatrix {
public:
    /// A fault in the file is logged.
    CollisionMatrix();

    LayerMask TouchedBy(int layer) const { return _rows.at(layer); }

private:
    void Read(const Reader& settings);

    std::array<LayerMask, Layers::COUNT> _rows;
};

} // namespace engine
