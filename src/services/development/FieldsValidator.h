#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>

/// For an analytics record that lacks a required value. Nest a cause with `std::throw_with_nested`.
class DDNAEventParameterNotInitialized : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    DDNAEventParameterNotInitialized() : std::runtime_error("an event parameter is not initialised") {}
};

/// Knows the types of the analytics records, for a check of their fields. No field is required yet.
class FieldsValidator {
public:
    static FieldsValidator& Instance();

    FieldsValidator();

    /// What is wrong with the record: nothing.
    template <class T>
    std::string Validate(const T& /*obj*/, bool /*shouldCreateLog*/) const {
        return {};
    }

    const std::set<std::type_index> typesInAnalyticsNamespace;
    const std::set<std::type_index> noValidationTypes;
};
