/*
 * Reads, writes and looks up types along a DataPath, starting from a root object or root type.
 * GetValue walks the whole path, while SetValue stops one step early and writes through the owner
 * it reaches. GetType follows declared types alone and needs no object.
 */
#include "foundation/reflection/DataPathExtensions.h"

#include "foundation/reflection/ReflectionExtensions.h"

namespace DataPathExtensions {
namespace {

ValueView Walk(const IDataPathReadOnly& path, ValueView current, std::size_t stepCount) {
    // A step that fails leaves an empty view, which ends the loop. An index needs a list, a name
    // needs a member. With no steps the root itself comes back.
    for (std::size_t step = 0; step < stepCount && current; ++step) {
        if (const std::optional<int> index = path._pIndices()[step]) {
            current = Extensions::IsArrayOrList(current) ? current.Element(*index) : ValueView();
        } else {
            const Field* member = Extensions::FindFieldOrProperty(current.GetType(), path._pElements()[step]);
            current = member != nullptr ? current.Member(*member) : ValueView();
        }
    }
    return current;
}

/// Looks through references and optionals, as a `ValueView` does.
const Type* HeldType(const Type* type) {
    while (type != nullptr && (type->Kind() == Type::eKind::REFERENCE || type->Kind() == Type::eKind::OPTIONAL)) {
        type = type->Element();
    }
    return type;
}

} // namespace

std::any GetValue(const IDataPathReadOnly& path, const ValueView& root) {
    return Walk(path, root, path._pElements().size()).ToBox();
}

void SetValue(const IDataPathReadOnly& path, const ValueView& root, const std::any& newValue) {
    const std::size_t last = path._pElements().size() - 1;
    // An empty path throws here, before anything is written.
    const std::optional<int> index = path._pIndices().at(last);
    // With "a.b[2]" this reaches b, and element 2 is then set.
    const ValueView owner = Walk(path, root, last);
    if (!owner) {
        return;
    }
    if (index) {
        Extensions::SetArrayOrListElement(owner, *index, newValue);
    } else {
        Extensions::SetFieldOrProperty(owner, path._pElements()[last], newValue, false);
    }
}

const Type* GetType(const IDataPathReadOnly& path, const Type& rootType) {
    const Type* current = &rootType;
    for (std::size_t step = 0; step < path._pElements().size(); ++step) {
        // Unwrapped at each step, but the final type is returned with its wrapper.
        const Type* owner = HeldType(current);
        if (owner == nullptr) {
            return nullptr;
        }
        current = path._pIndices()[step] ? Extensions::GetArrayOrListElementType(*owner)
                                         : Extensions::GetFieldOrPropertyType(*owner, path._pElements()[step], false);
    }
    return current;
}

} // namespace DataPathExtensions
