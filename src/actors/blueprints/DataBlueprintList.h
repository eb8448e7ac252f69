#pragma once

#include "actors/blueprints/DataBlueprint.h"

#include <functional>

namespace DataBlueprints {

/// The library's blueprints, in their stored order. In content it is a plain list.
class DataBlueprintList {
    ENGINE_STRUCT(DataBlueprintList)

    auto begin() const { return _listInternal.begin(); }
    auto end() const { return _listInternal.end(); }
    const DataBlueprint& operator[](int index) const { return _listInternal.at(index); }
    int Count() const { return static_cast<int>(_listInternal.size()); }

    /// Null for an empty or unknown name.
    const DataBlueprint* GetBlueprint(std::string_view name) const;
    int IndexOf(const std::function<bool(const DataBlueprint&)>& predicate) const;
    int IndexOf(std::string_view name) const;
    int IndexOf(const DataBlueprint& blueprint) const;
    bool Contains(std::string_view name) const { return IndexOf(name) >= 0; }
    bool Contains(const DataBlueprint& blueprint) const { return IndexOf(blueprint) >= 0; }

    void OnBlueprintManagerInitialise();

private:
    std::vector<DataBlueprint> _listInternal;
};

} // namespace DataBlueprints
