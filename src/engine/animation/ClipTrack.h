#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace engine {

/// The course of one described field through a clip. Numbers, vectors, rotations and colours follow a curve for each
/// of their parts; any other value jumps from key to key.
class ClipTrack {
public:
    /// `address` is "path/Type.field". A fault in it is reported at `place`.
    ClipTrack(std::string address, const Reader& place);

    const std::string& Address() const { return _address; }
    float EndTime() const;
    /// `part` is "x", "a" or the like, or empty for the whole value.
    void ReadKeys(std::string_view part, const Reader& keys);

    /// The component or object that has the field; null when `root` has none.
    Object* FindTarget(SceneObject& root) const;
    /// The parts of the field's present value.
    Vector4 Get(Object& target) const;
    /// With a weight below 1, goes only that share of the way. `rest` is what `Get` gave before any clip played.
    void Apply(Object& target, float time, float weight, Vector4 rest) const;

private:
    enum class eValue { NUMBER, VECTOR2, VECTOR3, VECTOR4, ROTATION, COLOR, STEPPED };

    /// A key of a value that has no curves.
    struct Step {
        float time = 0;
        std::any value;
    };

    static eValue KindOf(const Type& type);
    int PartCount() const;
    Vector4 ReadParts(const Reader& value) const;
    void ReadWholeKeys(const Reader& keys);
    void ReadSteps(const Reader& keys);
    std::any Join(Vector4 parts) const;

    std::string _address;
    std::string _path;
    const Type* _type = nullptr;
    const Field* _field = nullptr;
    eValue _kind = eValue::STEPPED;
    std::array<Curve, 4> _curves;
    std::vector<Step> _steps;
};

} // namespace engine
