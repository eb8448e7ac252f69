/*
 * Finds a field by its address, reads its keys and writes its value at a given time. The field's
 * type decides the kind: some kinds are split into up to four floats with a curve for each, and
 * the rest are stored as boxed steps. `Get` takes a value apart into a `Vector4` and `Join` puts
 * it together again, so blending works on the same form for all curved kinds. Faults in the
 * content are reported through the reader while loading; later calls rely on `_type` and `_field`
 * being set.
 */
#include "engine/animation/ClipTrack.h"

#include "engine/reflect/TypeOf.h"
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

/// The list [time, value] or [time, value, slope].
std::vector<Reader> ReadKey(const Reader& key, float earlierTime) {
    std::vector<Reader> items = key.Elements();
    if (items.size() != 2 && items.size() != 3) {
        key.Fail("expected [time, value] or [time, value, slope]");
    }
    // The first key is compared with 0, so negative times are refused. Two keys at the same time
    // are allowed.
    if (items[0].AsFloat() < earlierTime) {
        key.Fail("the keys must be in order of time");
    }
    return items;
}

} // namespace

ClipTrack::ClipTrack(std::string address, const Reader& place) : _address(std::move(address)) {
    // Without a slash, `rfind` gives `npos`, and adding 1 makes it 0. "Arm/Transform.position"
    // splits into the path "Arm/", the type "Transform" and the field "position".
    const std::size_t typeStart = _address.rfind('/') + 1;
    const std::size_t dot = _address.find('.', typeStart);
    if (dot == std::string::npos) {
        place.Fail("expected the address \"path/Type.field\"");
    }
    const std::string typeName = _address.substr(typeStart, dot - typeStart);
    _path = _address.substr(0, typeStart);
    _type = Type::Find(typeName);
    if (_type == nullptr) {
        place.Fail(fmt::format("there is no type \"{}\"", typeName));
    }
    _field = _type->FindField(_address.substr(dot + 1));
    if (_field == nullptr) {
        place.Fail(fmt::format("{} has no field \"{}\"", typeName, _address.substr(dot + 1)));
    }
    _kind = KindOf(_field->GetType());
}

float ClipTrack::EndTime() const {
    float end = _steps.empty() ? 0 : _steps.back().time;
    for (const Curve& curve : _curves) {
        end = std::max(end, curve.EndTime());
    }
    return end;
}

void ClipTrack::ReadKeys(std::string_view part, const Reader& keys) {
    if (!part.empty()) {
        const std::string_view names = _kind == eValue::COLOR ? "rgba" : "xyzw";
        // Cutting the names to the part count refuses "w" for a `Vector3`, and any part at all for
        // numbers and stepped values, whose count is 0.
        const std::size_t index = names.substr(0, PartCount()).find(part);
        // The size is checked too, because `find` would also accept "xy", at index 0.
        if (part.size() != 1 || index == std::string_view::npos) {
            keys.Fail(fmt::format("{} has no part \"{}\"", _field->Name(), part));
        }
        _curves.at(index) = ReadValue<Curve>(keys);
    } else if (_kind == eValue::STEPPED) {
        ReadSteps(keys);
    } else if (_kind == eValue::NUMBER) {
        _curves[0] = ReadValue<Curve>(keys);
    } else {
        ReadWholeKeys(keys);
    }
}

Object* ClipTrack::FindTarget(SceneObject& root) const {
    const Ref<SceneObject> holder = root.Find(_path);
    // Fields of the scene object itself need no component; the object is the target.
    if (!holder || _type == &SceneObject::StaticType()) {
        return holder;
    }
    return holder->GetComponent(*_type);
}

Vector4 ClipTrack::Get(Object& target) const {
    // Stepped values have no parts and do not use the rest value, so they give zeros.
    const std::any value = _kind != eValue::STEPPED ? _field->Get(&target) : std::any();
    if (!value.has_value()) {
        return Vector4(0);
    }
    // `any_cast` demands the exact type, which holds because `KindOf` chose the kind by that type.
    switch (_kind) {
    case eValue::NUMBER:
        return {std::any_cast<float>(value), 0, 0, 0};
    case eValue::VECTOR2:
        return {std::any_cast<Vector2>(value), 0, 0};
    case eValue::VECTOR3:
        return {std::any_cast<Vector3>(value), 0};
    case eValue::ROTATION:
        return {Math::EulerAngles(std::any_cast<Quaternion>(value)), 0};
    case eValue::COLOR:
        return std::any_cast<Color>(value).ToVector();
    default:
        return std::any_cast<Vector4>(value);
    }
}

void ClipTrack::Apply(Object& target, float time, float weight, Vector4 rest) const {
    if (_kind == eValue::STEPPED) {
        // A value that cannot be mixed changes over at half weight.
        if (weight >= 0.5f && !_steps.empty()) {
            // Searching from the second step makes the first one hold before its own time as well.
            // With steps at 1, 2 and 3, time 0.5 gives the first and time 2 the second.
            const auto next = std::ranges::upper_bound(_steps.begin() + 1, _steps.end(), time, {}, &Step::time);
            _field->Set(&target, std::prev(next)->value);
        }
        return;
    }

    // Angles read back from a rotation need not be those that made it, so its other parts come from the rest value.
    const Vector4 present = Get(target);
    Vector4 parts = _kind == eValue::ROTATION ? rest : present;
    for (int index = 0; index < static_cast<int>(_curves.size()); ++index) {
        // A part without keys keeps its value, so a clip that moves just x leaves y and z alone.
        if (!_curves[index].IsEmpty()) {
            parts[index] = _curves[index].Evaluate(time);
        }
    }
    if (weight >= 1) {
        _field->Set(&target, Join(parts));
    } else if (_kind == eValue::ROTATION) {
        // Mixing the angles themselves could go the long way round: halfway between 350 and 10
        // degrees would be 180.
        _field->Set(&target, Math::Slerp(Math::Euler(present), Math::Euler(parts), weight));
    } else {
        // Goes from the present value, not the rest value: present 10, curve 20 and weight 0.25
        // give 12.5. Clips applied one after another therefore build on each other.
        _field->Set(&target, Join(glm::mix(present, parts, weight)));
    }
}

// Compares the addresses of type descriptions, so just these exact types get curves. Anything
// else, such as an `int` or a `bool`, is stepped.
ClipTrack::eValue ClipTrack::KindOf(const Type& type) {
    const std::pair<const Type*, eValue> kinds[] = {
        {&TypeOf<float>(), eValue::NUMBER},        {&TypeOf<Vector2>(), eValue::VECTOR2},
        {&TypeOf<Vector3>(), eValue::VECTOR3},     {&TypeOf<Vector4>(), eValue::VECTOR4},
        {&TypeOf<Quaternion>(), eValue::ROTATION}, {&TypeOf<Color>(), eValue::COLOR}};
    for (const auto& [candidate, kind] : kinds) {
        if (candidate == &type) {
            return kind;
        }
    }
    return eValue::STEPPED;
}

int ClipTrack::PartCount() const {
    switch (_kind) {
    case eValue::VECTOR2:
        return 2;
    case eValue::VECTOR3:
    case eValue::ROTATION:
        // A rotation is keyed by its three Euler angles, not by the four numbers of the
        // quaternion.
        return 3;
    case eValue::VECTOR4:
    case eValue::COLOR:
        return 4;
    default:
        return 0;
    }
}

Vector4 ClipTrack::ReadParts(const Reader& value) const {
    if (_kind == eValue::COLOR) {
        return ReadValue<Color>(value).ToVector();
    }
    // One number stands for all parts: 2 for a `Vector3` means (2, 2, 2).
    if (value.IsNumber()) {
        return Vector4(value.AsFloat());
    }
    std::vector<float> numbers = value.AsFloats(PartCount(), PartCount());
    // Fills up with zeros to four, because all four are read below: [1, 2] becomes (1, 2, 0, 0).
    numbers.resize(_curves.size());
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// Goes through the whole list once for each part and builds that part's curve. A slope given in a
// key is shared by all parts and used on both sides of the key.
void ClipTrack::ReadWholeKeys(const Reader& keys) {
    const std::vector<Reader> elements = keys.Elements();
    for (int part = 0; part < PartCount(); ++part) {
        std::vector<Curve::Key> partKeys;
        std::vector<std::size_t> withoutSlopes;
        for (const Reader& element : elements) {
            const std::vector<Reader> key = ReadKey(element, partKeys.empty() ? 0 : partKeys.back().time);
            const float slope = key.size() == 3 ? key[2].AsFloat() : 0;
            if (key.size() == 2) {
                // The size before the key is added is the index that the key will have.
                withoutSlopes.push_back(partKeys.size());
            }
            partKeys.push_back({key[0].AsFloat(), ReadParts(key[1])[part], slope, slope});
        }
        _curves[part] = Curve(std::move(partKeys));
        // Waits until the curve has all its keys, and leaves those with a given slope as they are.
        for (const std::size_t index : withoutSlopes) {
            _curves[part].Smooth(index);
        }
    }
}

void ClipTrack::ReadSteps(const Reader& keys) {
    for (const Reader& element : keys.Elements()) {
        // A stepped track has no curves, so `EndTime` is the time of the step added last, or 0 at
        // first.
        const std::vector<Reader> key = ReadKey(element, EndTime());
        _steps.push_back({key[0].AsFloat(), _field->GetType().ReadBoxed(key[1])});
    }
}

// The reverse of `Get`. The boxed type must be the field's own, which is why a number is returned
// as a plain float and not as a vector.
std::any ClipTrack::Join(Vector4 parts) const {
    switch (_kind) {
    case eValue::NUMBER:
        return parts.x;
    case eValue::VECTOR2:
        return Vector2(parts);
    case eValue::VECTOR3:
        return Vector3(parts);
    case eValue::ROTATION:
        return Math::Euler(parts);
    case eValue::COLOR:
        return Color{parts.r, parts.g, parts.b, parts.a};
    default:
        return parts;
    }
}

} // namespace engine
