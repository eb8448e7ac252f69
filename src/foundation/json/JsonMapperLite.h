#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string_view>

/// Turns JSON text into a tree by the game's rules: a null member becomes the text "Null", a null in an array is
/// dropped, an empty object is a node of kind None, and a document without any object member counts as absent.
class JsonMapperLite {
public:
    /// Trees are copied and written recursively, so a deeper document is refused.
    static constexpr int MAX_DEPTH = 200;

    /// Throws `std::runtime_error` for what is not JSON.
    static std::optional<engine::Json> ToObject(std::string_view text);

    /// Logs every token.
    static inline bool DO_DEBUG = false;
};
