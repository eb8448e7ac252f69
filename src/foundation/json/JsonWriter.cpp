/*
 * Appends tokens to one string and works out the commas from its last character. The brackets
 * still open are kept as a second string, used as a stack. Each token is first checked against
 * both.
 */
#include "foundation/json/JsonWriter.h"

#include <nlohmann/json.hpp>

using engine::Json;

namespace {

std::string Compact(const Json& value) {
    constexpr int NO_INDENT = -1;
    return value.dump(NO_INDENT, ' ', false, Json::error_handler_t::replace);
}

} // namespace

void JsonWriter::WritePropertyName(const std::string& name) {
    Require(IsWithin('{') && !FollowsName(), "a property name");
    Separate();
    // The name is quoted, so a colon inside it never ends the text. A final `:` thus means a name
    // still waiting for its value.
    _text += Compact(name) + ':';
}

void JsonWriter::Write(const Json& value) {
    BeginValue();
    _text += Compact(value);
}

void JsonWriter::Open(char bracket) {
    BeginValue();
    _text += bracket;
    _openBrackets += bracket;
}

void JsonWriter::Close(char opening, char closing) {
    Require(IsWithin(opening) && !FollowsName(), "that closing bracket");
    _text += closing;
    // Without validation a closing bracket may come when none is open, and popping an empty string
    // is undefined.
    if (!_openBrackets.empty()) {
        _openBrackets.pop_back();
    }
}

void JsonWriter::BeginValue() {
    // Empty text allows one value at the root; a second one is refused.
    Require(_text.empty() || IsWithin('[') || FollowsName(), "a value");
    Separate();
}

void JsonWriter::Separate() {
    if (!_text.empty() && !_text.ends_with('{') && !_text.ends_with('[') && !FollowsName()) {
        _text += ',';
    }
}

void JsonWriter::Require(bool condition, const char* what) const {
    if (_isValidating && !condition) {
        throw std::logic_error(std::string("JsonWriter: cannot write ") + what + " here");
    }
}
