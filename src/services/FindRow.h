#pragma once

#include <algorithm>
#include <vector>

/// The first row of a table whose column holds the value; null when there is none.
template <class Row, class Value>
const Row* FindRow(const std::vector<Row>& rows, Value Row::*column, const Value& value) {
    const auto found = std::ranges::find(rows, value, column);
    return found != rows.end() ? &*found : nullptr;
}
