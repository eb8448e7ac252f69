#pragma once

#include "engine/core/Json.h"

#include <string>

/// Writes compact JSON text token by token. One that validates throws `std::logic_error` for a token out of order.
class JsonWriter {
public:
    explicit JsonWriter(bool isValidating = true) : _isValidating(isValidating) {}

    void WriteObjectStart() { Open('{'); }
    void WriteObjectEnd() { Close('{', '}'); }
    void WriteArrayStart() { Open('['); }
    void WriteArrayEnd() { Close('[', ']'); }
    void WritePropertyName(const std::string& name);
    /// Takes whatever converts to a node: a boolean, a number, a text or a list of those.
    void Write(const engine::Json& value);

    const std::string& Text() const { return _text; }

private:
    void Open(char bracket);
    void Close(char opening, char closing);
    void BeginValue();
    void Separate();
    void Require(bool condition, const char* what) const;
    bool IsWithin(char bracket) const { return _openBrackets.ends_with(bracket); }
    bool FollowsName() const { return _text.ends_with(':'); }

    bool _isValidating;
    std::string _text;
    std::string _openBrackets;
};
