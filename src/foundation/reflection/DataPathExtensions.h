#pragma once

#include "foundation/reflection/DataPath.h"
#include "foundation/reflection/ValueView.h"

/// Follows a path through live data or through types. A step that leads nowhere ends the walk silently; an index
/// outside its list throws `std::out_of_range`.
namespace DataPathExtensions {

/// Boxed; empty when a step fails.
std::any GetValue(const IDataPathReadOnly& path, const ValueView& root);
/// The path must not be empty.
void SetValue(const IDataPathReadOnly& path, const ValueView& root, const std::any& newValue);
/// The declared type at the path's end; null when a step fails.
const Type* GetType(const IDataPathReadOnly& path, const Type& rootType);

} // namespace DataPathExtensions
