#pragma once

#include <optional>
#include <string>

/// One field of a form.
struct FormDataEntry {
    /// An absent value is logged as an error, and becomes the empty text.
    FormDataEntry(std::string key, std::optional<std::string> value, bool doEncrypt = false);

    bool operator==(const FormDataEntry&) const = default;

    std::string key;
    std::string value;
    /// Whether `FormDataEncryption` scrambles it.
    bool doEncrypt;
};
