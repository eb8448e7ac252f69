#pragma once

#include "engine/math/Math.h"

#include <tiny_gltf.h>

#include <string_view>
#include <vector>

namespace engine {

/// A parsed .glb file whose indices and accessors are checked as they are read. Throws `ContentError`.
class GltfFile {
public:
    explicit GltfFile(std::string_view bytes);

    const tinygltf::Model* operator->() const { return &_gltf; }

    /// The element that an index in the file points at.
    template <class T>
    static const T& At(const std::vector<T>& list, int index) {
        Require(index >= 0 && index < std::ssize(list), "an index points at nothing");
        return list[index];
    }

    static void Require(bool holds, std::string_view problem);

    /// An accessor's elements. Missing components are 0, but a missing fourth is 1. A matrix takes four.
    std::vector<Vector4> Read(int accessorIndex) const;

private:
    struct Run;

    std::vector<Vector4> ReadRun(const Run& run) const;
    void ApplySparse(const tinygltf::Accessor& accessor, std::vector<Vector4>& values) const;

    tinygltf::Model _gltf;
};

} // namespace engine
