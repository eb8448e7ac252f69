#pragma once

#include "engine/storage/Store.h"

#include <functional>
#include <optional>

/// One stored setting. It reads the store at most once, and writes only when it is given a different value.
///
///     PlayerPrefsValue<bool> watched{"Watched", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool, false};
template <class T>
class PlayerPrefsValue {
public:
    using DGetValue = std::function<T(std::string_view key, T defaultValue)>;
    using DSetValue = std::function<void(std::string_view key, T value)>;
    using DGetDefaultValue = std::function<T()>;

    /// `defaultValue` is a `T`, or a function that gives one when asked. No constructor touches the store.
    template <class Default>
    PlayerPrefsValue(std::string key, DGetValue getValue, DSetValue setValue, Default defaultValue)
        : _key(std::move(key)), _getValue(std::move(getValue)), _setValue(std::move(setValue)) {
        if constexpr (std::is_invocable_r_v<T, Default>) {
            _getDefaultValue = std::move(defaultValue);
        } else {
            _defaultValue = std::move(defaultValue);
        }
    }

    /// Starts with `value`, whatever the store holds.
    template <class Default>
    PlayerPrefsValue(T value, std::string key, DGetValue getValue, DSetValue setValue, Default defaultValue)
        : PlayerPrefsValue(std::move(key), std::move(getValue), std::move(setValue), std::move(defaultValue)) {
        _value = std::move(value);
    }

    /// A default is kept in memory like a stored value, but never written.
    T _pValue() const {
        if (!_value) {
            _value = engine::Store::HasKey(_key) ? _getValue(_key, _pDefaultValue()) : _pDefaultValue();
        }
        return *_value;
    }

    void _pValue(T value) {
        if (_value != value) {
            _value = value;
            _setValue(_key, value);
        }
    }

    T _pDefaultValue() const { return _getDefaultValue ? _getDefaultValue() : _defaultValue; }

private:
    mutable std::optional<T> _value;
    T _defaultValue{};
    std::string _key;
    DGetValue _getValue;
    DSetValue _setValue;
    DGetDefaultValue _getDefaultValue;
};
