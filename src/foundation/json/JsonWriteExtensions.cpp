/*
 * Walks a JSON tree into a `JsonWriter`, checking names and nodes on the way and passing faults to
 * a handler. One lasting writer is shared by whoever calls `BeginJson`, and it stays taken until
 * `EndJson`. `SafeToJson` borrows that same writer, so it fails when called between the two. The
 * printing functions at the end work on the tree directly and can be called at any time.
 */
#include "foundation/json/JsonWriteExtensions.h"

#include "engine/core/Strings.h"
#include "foundation/json/JsonKind.h"

#include <nlohmann/json.hpp>

namespace Extensions {
namespace {

struct SharedWriter {
    std::optional<JsonWriter> writer;
    bool isBeginObject = false;
};

bool Report(const JsonErrorHandler& errorHandler, const Json* node, const std::string& message) {
    // Without a handler a fault counts as failure. With one, the handler's answer decides whether
    // the caller carries on.
    return errorHandler && errorHandler(node, message);
}

bool IsWellFormed(const std::string& text) {
    // Malformed UTF-8 does not come back the same from the round trip, so a difference marks a bad
    // name.
    return Strings::FromUtf32(Strings::ToUtf32(text)) == text;
}

bool WriteMembers(JsonWriter& writer, const Json& object, const JsonErrorHandler& errorHandler) {
    writer.WriteObjectStart();
    for (const auto& [name, value] : object.items()) {
        // Both checks come before the name is written, so a member refused by them leaves no name
        // without a value in the text.
        if (!IsWellFormed(name)) {
            return Report(errorHandler, &object, "Null or invalid object key");
        }
        if (value.is_discarded()) {
            return Report(errorHandler, &object, "Null or invalid object value");
        }
        writer.WritePropertyName(name);
        // False from any depth ends the whole walk at once, with the brackets above it left open.
        if (!WriteJsonData(writer, &value, errorHandler)) {
            return false;
        }
    }
    writer.WriteObjectEnd();
    return true;
}

bool WriteElements(JsonWriter& writer, const Json& array, const JsonErrorHandler& errorHandler) {
    writer.WriteArrayStart();
    for (const Json& element : array) {
        if (element.is_discarded()) {
            return Report(errorHandler, &array, "Null array element");
        }
        if (!WriteJsonData(writer, &element, errorHandler)) {
            return false;
        }
    }
    writer.WriteArrayEnd();
    return true;
}

} // namespace

JsonWriter* BeginJson(bool isBeginObject, bool isWantValidate) {
    SharedWriter& shared = Lasting<SharedWriter>();
    if (shared.writer) {
        Log::Error("BeginJson: need to EndJson() first!");
        return nullptr;
    }
    // Replaces the empty state as a whole. The pointer returned below points into this shared
    // state, so it must not be used after `EndJson`.
    shared = {JsonWriter(isWantValidate), isBeginObject};
    if (isBeginObject) {
        shared.writer->WriteObjectStart();
    }
    return &*shared.writer;
}

std::optional<std::string> EndJson() {
    // The shared state is emptied first. Should a validating writer throw below because an inner
    // array is still open, the next `BeginJson` still finds the writer free.
    SharedWriter closed = std::exchange(Lasting<SharedWriter>(), {});
    if (!closed.writer) {
        Log::Error("EndJson: need to BeginJson() first!");
        return std::nullopt;
    }
    if (closed.isBeginObject) {
        closed.writer->WriteObjectEnd();
    }
    return closed.writer->Text();
}

void WriteValue(JsonWriter& writer, const std::string& propertyName, const Json& value) {
    writer.WritePropertyName(propertyName);
    writer.Write(value);
}

bool WriteJsonData(JsonWriter& writer, const Json* node, const JsonErrorHandler& errorHandler) {
    if (node == nullptr) {
        return Report(errorHandler, node, "Null JsonData");
    }
    switch (JsonKindOf(*node)) {
    case eJsonKind::Object:
        return WriteMembers(writer, *node, errorHandler);
    case eJsonKind::Array:
        return WriteElements(writer, *node, errorHandler);
    // A null node is a fault and is not written as `null`. A tree from `JsonMapperLite` that holds
    // an empty object is therefore reported here.
    case eJsonKind::None:
        return Report(errorHandler, node, "Invalid JsonData");
    default:
        writer.Write(*node);
        return true;
    }
}

std::string SafeToJson(const Json* node, const Callback<const std::string&>& errorHandler) {
    if (node == nullptr) {
        return {};
    }
    // No object is begun, because the walk writes the outermost bracket itself.
    JsonWriter* writer = BeginJson(false, false);
    if (writer == nullptr) {
        errorHandler("Cannot write json");
        return {};
    }
    // Always answering false stops the walk at the first fault. The handler then hears twice: the
    // fault itself, and the general failure below.
    const bool isWritten = WriteJsonData(*writer, node, [&](const Json*, const std::string& message) {
        errorHandler(message);
        return false;
    });
    // Must run after a failed walk too, or the shared writer would stay open and later calls to
    // `BeginJson` would get null. The partial text is thrown away below.
    std::string text = EndJson().value_or("");
    if (!isWritten) {
        errorHandler("Failed to write json");
        text.clear();
    }
    return text;
}

std::string PrettyPrint(const Json& node) {
    constexpr int INDENT = 4;
    // Malformed UTF-8 is replaced, where the library's default would throw.
    return node.dump(INDENT, ' ', false, Json::error_handler_t::replace);
}

std::string ToDebug(const Json& node, std::string_view title) {
    std::string buffer = title.empty() ? "" : fmt::format("{}:\n", title);
    DebugJson(node, buffer);
    return buffer;
}

void DebugJson(const Json& node, std::string& buffer) {
    // The kind is padded on the left to 14 columns. Neither names nor depth are shown.
    buffer += fmt::format("{:>14}\n", EnumName(JsonKindOf(node)));
    if (node.is_structured()) {
        for (const Json& child : node) {
            DebugJson(child, buffer);
        }
    }
}

} // namespace Extensions
