/*
 * Builds a form field, replacing and reporting an absent value.
 */
#include "shell/forms/FormDataEntry.h"

#include "engine/core/Log.h"

FormDataEntry::FormDataEntry(std::string key, std::optional<std::string> value, bool doEncrypt)
    : key(std::move(key)), value(value.value_or("")), doEncrypt(doEncrypt) {
    // This tests the parameter, not the member of the same name; the parameter `key` has been
    // moved from, hence `this->key`.
    if (!value) {
        engine::Log::Error("FormDataEntry created with NULL value. Key [{}]", this->key);
    }
}
