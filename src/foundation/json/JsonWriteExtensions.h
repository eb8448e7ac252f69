#pragma once

#include "engine/Engine.h"
#include "foundation/json/JsonWriter.h"

#include <functional>

/// Writing of JSON values and trees. A null pointer is an absent node, and so is a discarded one within a tree.
namespace Extensions {

/// Gets the node and the fault. Its answer becomes the result of writing that node.
using JsonErrorHandler = std::function<bool(const Json* node, const std::string& message)>;

/// Opens the process's one shared writer. Null, with an error line, when it is open already.
JsonWriter* BeginJson(bool isBeginObject = true, bool isWantValidate = true);
/// Closes the shared writer, and the object that `BeginJson` began. None, with an error line, when it is not open.
std::optional<std::string> EndJson();

void WriteValue(JsonWriter& writer, const std::string& propertyName, const Json& value);

template <class Range>
void WriteArray(JsonWriter& writer, const std::string& propertyName, const Range& elements) {
    writer.WritePropertyName(propertyName);
    writer.WriteArrayStart();
    for (const auto& element : elements) {
        writer.Write(element);
    }
    writer.WriteArrayEnd();
}

template <class T>
void WriteList(JsonWriter& writer, const std::string& propertyName, const std::vector<T>& list) {
    WriteArray(writer, propertyName, list);
}

/// A fault leaves the node unfinished.
bool WriteJsonData(JsonWriter& writer, const Json* node, const JsonErrorHandler& errorHandler = {});
/// Compact text through the shared writer; the empty text on any fault.
std::string SafeToJson(const Json* node, const Callback<const std::string&>& errorHandler = {});
std::string PrettyPrint(const Json& node);
/// The kind of every node, one a line, depth first.
std::string ToDebug(const Json& node, std::string_view title = {});
void DebugJson(const Json& node, std::string& buffer);

} // namespace Extensions
