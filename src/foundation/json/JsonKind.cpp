/*
 * Classifies a node for callers that need its kind rather than the library's storage type. Whole
 * numbers are split by value, so 5 is an Int whether it is stored signed or unsigned, while
 * 3000000000 is a Long.
 */
#include "foundation/json/JsonKind.h"

#include <nlohmann/json.hpp>

eJsonKind JsonKindOf(const engine::Json& node) {
    using Stored = engine::Json::value_t;
    switch (node.type()) {
    case Stored::object:
        return eJsonKind::Object;
    case Stored::array:
        return eJsonKind::Array;
    case Stored::string:
        return eJsonKind::String;
    case Stored::number_integer:
        return std::in_range<int>(node.get<std::int64_t>()) ? eJsonKind::Int : eJsonKind::Long;
    case Stored::number_unsigned:
        return std::in_range<int>(node.get<std::uint64_t>()) ? eJsonKind::Int : eJsonKind::Long;
    case Stored::number_float:
        return eJsonKind::Double;
    case Stored::boolean:
        return eJsonKind::Boolean;
    // Null lands here, and so do binary and discarded values.
    default:
        return eJsonKind::None;
    }
}
