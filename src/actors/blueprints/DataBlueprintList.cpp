/*
 * Finds blueprints by name, predicate or address with a linear scan in stored order, so the first
 * of two equal names wins. Once the content is read, the initialise call hands this list to each
 * blueprint.
 */
#include "actors/blueprints/DataBlueprintList.h"

namespace DataBlueprints {

ENGINE_DESCRIBE(DataBlueprintList, type) {
    type.ReadWith([](void* list, const Reader& source) {
        // Replaces the whole vector, so pointers that GetBlueprint gave out earlier no longer
        // hold.
        static_cast<DataBlueprintList*>(list)->_listInternal = ReadValue<std::vector<DataBlueprint>>(source);
    });
}

const DataBlueprint* DataBlueprintList::GetBlueprint(std::string_view name) const {
    const int index = name.empty() ? -1 : IndexOf(name);
    return index >= 0 ? &_listInternal[index] : nullptr;
}

int DataBlueprintList::IndexOf(const std::function<bool(const DataBlueprint&)>& predicate) const {
    const auto found = std::ranges::find_if(_listInternal, predicate);
    return found != end() ? static_cast<int>(found - begin()) : -1;
}

int DataBlueprintList::IndexOf(std::string_view name) const {
    return IndexOf([&](const DataBlueprint& each) { return each._pName() == name; });
}

int DataBlueprintList::IndexOf(const DataBlueprint& blueprint) const {
    // Compares addresses, not names, so a copy of a listed blueprint gives -1.
    return IndexOf([&](const DataBlueprint& each) { return &each == &blueprint; });
}

void DataBlueprintList::OnBlueprintManagerInitialise() {
    for (DataBlueprint& blueprint : _listInternal) {
        blueprint.OnBlueprintManagerInitialise(*this);
    }
}

} // namespace DataBlueprints
