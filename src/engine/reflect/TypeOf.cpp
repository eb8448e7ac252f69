/*
 * Supplies the reading and the text of the built-in values, and the parts of container,
 * enumeration and reference handling that need no template. `MakeBuiltIn` picks a `Read` and a
 * `Text` overload by C++ type and stores them behind `void*` functions in the type's `Operations`.
 * `ReadList` and `RemapList` work the other way round: they get a `Type` and an untyped address,
 * and reach the elements through those same operations.
 */
#include "engine/reflect/TypeOf.h"

#include <fmt/format.h>

#include <utility>

namespace engine::detail {
namespace {

void Read(bool& value, const Reader& source) {
    value = source.AsBool();
}
void Read(float& value, const Reader& source) {
    value = source.AsFloat();
}
void Read(double& value, const Reader& source) {
    value = source.AsNumber();
}
void Read(std::string& value, const Reader& source) {
    value = source.AsText();
}

template <std::integral Integer>
void Read(Integer& value, const Reader& source) {
    // Checked before the cast, which would otherwise wrap: -1 fails for an unsigned, and
    // 3000000000 fits an unsigned but not an int.
    if (!std::in_range<Integer>(source.AsInteger())) {
        source.Fail("the number is out of range");
    }
    value = static_cast<Integer>(source.AsInteger());
}

/// A single number stands for all components, which suits a scale.
template <int LENGTH, class Number>
void Read(glm::vec<LENGTH, Number>& value, const Reader& source) {
    // For a `Vector3`, the number 2 gives (2, 2, 2), while a list must have exactly three entries.
    // Components travel as float even for integer vectors, and float holds every whole number only
    // up to 16777216.
    const std::vector<float> numbers =
        source.IsNumber() ? std::vector<float>(LENGTH, source.AsFloat()) : source.AsFloats(LENGTH, LENGTH);
    for (int i = 0; i < LENGTH; ++i) {
        value[i] = std::is_integral_v<Number> ? Math::TruncateToInt(numbers[i]) : numbers[i];
    }
}

void Read(Quaternion& value, const Reader& source) {
    // A rotation is written as three Euler angles, so a list of four quaternion components fails.
    const std::vector<float> degrees = source.AsFloats(3, 3);
    value = Math::Euler(degrees[0], degrees[1], degrees[2]);
}

void Read(Color& value, const Reader& source) {
    if (source.IsList()) {
        const std::vector<float> channels = source.AsFloats(3, 4);
        // Three channels leave the colour opaque: [1, 0.5, 0] gets an alpha of 1.
        value = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
    } else if (const std::optional<Color> color = Color::FromHex(source.AsText())) {
        value = *color;
    } else {
        source.Fail("expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\"");
    }
}

void Read(Rect& value, const Reader& source) {
    const std::vector<float> numbers = source.AsFloats(4, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void Read(Bounds& value, const Reader& source) {
    const std::vector<float> numbers = source.AsFloats(6, 6);
    value = {{numbers[0], numbers[1], numbers[2]}, {numbers[3], numbers[4], numbers[5]}};
}

void Read(Curve& value, const Reader& source) {
    std::vector<Curve::Key> keys;
    std::vector<std::size_t> withoutSlopes;
    for (const Reader& element : source.Elements()) {
        const std::vector<float> numbers = element.AsFloats(2, 4);
        // Equal times pass; only a step back in time fails.
        if (!keys.empty() && numbers[0] < keys.back().time) {
            element.Fail("the keys must be in order of time");
        }
        if (numbers.size() == 2) {
            // The size before the push is the index of the key about to be added. For [[0, 0], [1,
            // 2, 0], [2, 1]] this collects 0 and 2.
            withoutSlopes.push_back(keys.size());
            keys.push_back({numbers[0], numbers[1]});
        } else {
            // With three numbers `back()` is the third again, so one slope serves both sides; a
            // fourth sets the second side apart.
            keys.push_back({numbers[0], numbers[1], numbers[2], numbers.back()});
        }
    }
    value = Curve(std::move(keys));
    // `Smooth` is a method of the curve, so it has to wait until the curve holds its keys. Keys
    // with written slopes are not passed to it.
    for (const std::size_t index : withoutSlopes) {
        value.Smooth(index);
    }
}

template <class T>
std::string Text(const T& value) {
    return fmt::to_string(value);
}

template <int LENGTH, class Number>
std::string Text(const glm::vec<LENGTH, Number>& value) {
    // Relies on the components lying side by side in memory from x on. A `Vector2Int` of 3 and 4
    // gives "(3, 4)".
    return fmt::format("({})", fmt::join(&value.x, &value.x + LENGTH, ", "));
}

// Being no template, this wins over the general `Text`, which would give "true" in lower case.
std::string Text(bool value) {
    return value ? "True" : "False";
}
std::string Text(const Quaternion& value) {
    // Shown as Euler angles, the form in which content writes a rotation.
    return Text(Math::EulerAngles(value));
}
std::string Text(const Color& value) {
    return "#" + value.ToHex();
}
std::string Text(const Rect& value) {
    return Text(Vector4(value.Min(), value.Size()));
}
std::string Text(const Bounds& value) {
    return Text(value.Min()) + " to " + Text(value.Max());
}
std::string Text(const Curve& value) {
    return fmt::format("Curve[{}]", value.Keys().size());
}

template <class T>
constexpr Type::eKind KindOf() {
    // Must come before the arithmetic test, since bool counts as an integral type too and would
    // end up as INTEGER.
    if (std::is_same_v<T, bool>) {
        return Type::eKind::BOOL;
    }
    if (std::is_arithmetic_v<T>) {
        return std::is_integral_v<T> ? Type::eKind::INTEGER : Type::eKind::NUMBER;
    }
    return std::is_same_v<T, std::string> ? Type::eKind::TEXT : Type::eKind::PLAIN;
}

// Has to stay below all `Read` and `Text` overloads. For a type such as float, argument-dependent
// lookup does not search this namespace, so an overload declared further down would not be found.
template <class T>
const Type& MakeBuiltIn() {
    TypeEditor editor = ValueType<T>(KindOf<T>());
    editor.Ops().read = [](void* value, const Reader& source) { Read(*static_cast<T*>(value), source); };
    editor.Ops().toText = [](const void* value) { return Text(*static_cast<const T*>(value)); };
    return editor.GetType();
}

} // namespace

template <class T>
const Type& BuiltInType() {
    static const Type& type = MakeBuiltIn<T>();
    return type;
}

// This list must match the `BuiltIn` concept in the header. A type named there but not here
// compiles where it is used and then fails to link.
template const Type& BuiltInType<bool>();
template const Type& BuiltInType<int>();
template const Type& BuiltInType<unsigned>();
template const Type& BuiltInType<std::int64_t>();
template const Type& BuiltInType<float>();
template const Type& BuiltInType<double>();
template const Type& BuiltInType<std::string>();
template const Type& BuiltInType<Vector2>();
template const Type& BuiltInType<Vector3>();
template const Type& BuiltInType<Vector4>();
template const Type& BuiltInType<Vector2Int>();
template const Type& BuiltInType<Quaternion>();
template const Type& BuiltInType<Color>();
template const Type& BuiltInType<Rect>();
template const Type& BuiltInType<Bounds>();
template const Type& BuiltInType<Curve>();

int ReadEnum(const EnumTable& table, const Reader& source) {
    if (const std::optional<int> value = table.ValueOf(source.AsText())) {
        return *value;
    }
    std::vector<std::string> names;
    for (const EnumTable::Entry& entry : table.Entries()) {
        names.push_back(entry.name);
    }
    source.Fail(fmt::format("\"{}\" is none of {}", source.AsText(), fmt::join(names, ", ")));
}

void ReadList(const Type& type, void* list, const Reader& source) {
    std::vector<Reader> elements;
    if (type.Kind() != Type::eKind::OPTIONAL) {
        // Null gives an optional no element; anything else is itself the one element, not a list
        // around it.
        elements = source.Elements();
    } else if (!source.IsNull()) {
        elements.push_back(source);
    }

    const Type::Operations& ops = type.Ops();
    if (ops.resize != nullptr) {
        // An override replaces the list: nothing of the old elements may show through.
        ops.resize(list, 0);
        ops.resize(list, elements.size());
    } else if (ops.size(list) != elements.size()) {
        // Without `resize` the length is fixed, as for an array. The count is checked before any
        // element is read, so a wrong one leaves the old values alone.
        source.Fail(fmt::format("expected {} entries", ops.size(list)));
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Addresses are taken only after the resize, which may move the elements.
        type.Element()->Ops().read(ops.element(list, i), elements[i]);
    }
}

void RemapList(const Type& type, void* list, const CopyMap& copies) {
    // Elements without `remap`, such as floats, hold no references, so the whole loop is skipped.
    if (const auto remap = type.Element()->Ops().remap) {
        for (std::size_t i = 0; i < type.Ops().size(list); ++i) {
            remap(type.Ops().element(list, i), copies);
        }
    }
}

void RemapFields(const Type& type, void* value, const CopyMap& copies) {
    for (const Field* field : type.Fields()) {
        // A field without an address, such as a property, is passed over.
        if (void* address = field->Address(value)) {
            Remap(field->GetType(), address, copies);
        }
    }
}

std::string ReferenceToText(const Object* target) {
    return target != nullptr ? fmt::format("{} ({})", target->Name(), target->GetType().Name()) : "null";
}

} // namespace engine::detail
