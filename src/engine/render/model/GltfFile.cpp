/*
 * Parses a binary glTF model and turns its accessors into lists of Vector4, checking counts,
 * ranges and indices on the way. `Read` handles an accessor as a whole: `ReadRun` fetches elements
 * from a buffer view, and `ApplySparse` then overwrites single ones. Whatever the component type
 * in the file, the numbers come out as floats, so callers turn indices back into integers.
 */
#include "engine/render/model/GltfFile.h"

#include "engine/reflect/Reader.h"

#include <cstring>

namespace engine {
namespace {

/// Far more than any model has, and little enough that a damaged count cannot exhaust the memory.
constexpr std::size_t MOST_ELEMENTS = 1 << 22;
constexpr int VECTOR_SIZE = 4;

// Copies the bytes out rather than casting the pointer, since a value need not be aligned in the
// buffer. Normalising divides by the largest value of T: an unsigned byte of 51 becomes 51 / 255 =
// 0.2.
template <class T>
float ReadNumber(const unsigned char* bytes, bool isNormalised) {
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    const auto number = static_cast<float>(value);
    return isNormalised ? number / static_cast<float>(std::numeric_limits<T>::max()) : number;
}

float ReadComponent(const unsigned char* bytes, int componentType, bool isNormalised) {
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
        return ReadNumber<std::int8_t>(bytes, isNormalised);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return ReadNumber<std::uint8_t>(bytes, isNormalised);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
        return ReadNumber<std::int16_t>(bytes, isNormalised);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
        return ReadNumber<std::uint16_t>(bytes, isNormalised);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        return ReadNumber<std::uint32_t>(bytes, isNormalised);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
        return ReadNumber<float>(bytes, false);
    default:
        throw ContentError("an accessor has an unknown component type");
    }
}

// Subtracts instead of adding offset and length, whose sum could wrap around. With 20 bytes
// available, offset 8 and length 16 fail, as 16 is more than the 12 left.
bool Fits(std::size_t offset, std::size_t length, std::size_t available) {
    return offset <= available && length <= available - offset;
}

// Reports an image as loaded without decoding it, so that the loader goes on with the rest of the
// model.
bool SkipImage(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

} // namespace

/// Elements that follow each other in a buffer view.
struct GltfFile::Run {
    int view = 0;
    // Counts from the start of the view, not of the buffer.
    std::size_t offset = 0;
    std::size_t count = 0;
    int components = 0;
    int componentType = 0;
    bool isNormalised = false;
};

GltfFile::GltfFile(std::string_view bytes) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(&SkipImage, nullptr);
    std::string error;
    std::string warning;
    const auto* start = reinterpret_cast<const unsigned char*>(bytes.data());
    if (!loader.LoadBinaryFromMemory(&_gltf, &error, &warning, start, static_cast<unsigned>(bytes.size()))) {
        throw ContentError("the model cannot be read: " + error.substr(0, error.find('\n')));
    }
}

void GltfFile::Require(bool holds, std::string_view problem) {
    if (!holds) {
        throw ContentError(std::string(problem));
    }
}

std::vector<Vector4> GltfFile::Read(int accessorIndex) const {
    const tinygltf::Accessor& accessor = At(_gltf.accessors, accessorIndex);
    // Checked before the allocation, because an accessor without a buffer view has no data that
    // would limit its count. Such an accessor starts out as zeros.
    Require(accessor.count <= MOST_ELEMENTS, "an accessor is too long");
    std::vector<Vector4> values(accessor.count);
    if (accessor.bufferView >= 0) {
        const int components = tinygltf::GetNumComponentsInType(accessor.type);
        const bool isMatrix = accessor.type == TINYGLTF_TYPE_MAT4;
        // A matrix is read as its four columns: 2 matrices become a run of 8 elements with 4
        // components each.
        values = ReadRun({accessor.bufferView, accessor.byteOffset, accessor.count * (isMatrix ? VECTOR_SIZE : 1),
                          isMatrix ? VECTOR_SIZE : components, accessor.componentType, accessor.normalized});
    }
    if (accessor.sparse.isSparse) {
        ApplySparse(accessor, values);
    }
    return values;
}

std::vector<Vector4> GltfFile::ReadRun(const Run& run) const {
    const tinygltf::BufferView& view = At(_gltf.bufferViews, run.view);
    const std::vector<unsigned char>& buffer = At(_gltf.buffers, view.buffer).data;
    const int componentSize = tinygltf::GetComponentSizeInBytes(run.componentType);
    Require(componentSize > 0 && run.components > 0 && run.components <= VECTOR_SIZE, "an accessor has a wrong type");
    // A count of 0 would make `run.count - 1` below wrap around.
    Require(run.count > 0 && run.count <= MOST_ELEMENTS, "an accessor is empty or too long");
    const std::size_t elementSize = static_cast<std::size_t>(componentSize) * run.components;
    const std::size_t stride = view.byteStride != 0 ? view.byteStride : elementSize;
    // The view has to lie within the buffer and the run within the view. The last element needs no
    // padding after it: 3 elements of 12 bytes with a stride of 16 take 2 * 16 + 12 = 44 bytes.
    Require(Fits(view.byteOffset, view.byteLength, buffer.size()) &&
                Fits(run.offset, (run.count - 1) * stride + elementSize, view.byteLength),
            "an accessor reaches beyond its buffer");

    std::vector<Vector4> values(run.count, Vector4(0, 0, 0, 1));
    for (std::size_t i = 0; i < run.count; ++i) {
        const unsigned char* element = buffer.data() + view.byteOffset + run.offset + i * stride;
        for (int component = 0; component < run.components; ++component) {
            const float value = ReadComponent(element + component * componentSize, run.componentType, run.isNormalised);
            // Only floats can fail this. A key time that is no number would slip through the
            // sorting test in the importer, since it compares false with everything.
            Require(std::isfinite(value), "an accessor holds something that is no number");
            values[i][component] = value;
        }
    }
    return values;
}

void GltfFile::ApplySparse(const tinygltf::Accessor& accessor, std::vector<Vector4>& values) const {
    const auto& sparse = accessor.sparse;
    const auto count = static_cast<std::size_t>(sparse.count);
    // Read with normalising off, so that the places stay whole numbers. A float holds each valid
    // one exactly: there are at most 2^22 elements, and floats are exact up to 2^24.
    const std::vector<Vector4> places =
        ReadRun({sparse.indices.bufferView, static_cast<std::size_t>(sparse.indices.byteOffset), count, 1,
                 sparse.indices.componentType});
    const std::vector<Vector4> changes =
        ReadRun({sparse.values.bufferView, static_cast<std::size_t>(sparse.values.byteOffset), count,
                 tinygltf::GetNumComponentsInType(accessor.type), accessor.componentType, accessor.normalized});
    for (std::size_t i = 0; i < count; ++i) {
        const int place = Math::TruncateToInt(places[i].x);
        Require(place >= 0 && place < std::ssize(values), "a sparse accessor points at nothing");
        values[place] = changes[i];
    }
}

} // namespace engine
