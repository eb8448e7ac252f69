/*
 * Works on a data member in place, by passing its address within the owner to the operations of
 * its type.
 */
#include "engine/reflect/Members.h"

namespace engine::detail {

std::any AddressedField::Get(void* owner) const {
    return GetType().Ops().box(Address(owner));
}
bool AddressedField::Set(void* owner, const std::any& value) const {
    return GetType().Ops().unbox(Address(owner), value);
}
void AddressedField::Read(void* owner, const Reader& source) const {
    GetType().Ops().read(Address(owner), source);
}

void AddressedField::Copy(void* toOwner, void* fromOwner, const CopyMap& copies) const {
    const Type& type = GetType();
    void* to = Address(toOwner);
    type.Ops().assign(to, Address(fromOwner));
    // Comes after the assignment, which would otherwise overwrite the remapped references.
    Remap(type, to, copies);
}

} // namespace engine::detail
