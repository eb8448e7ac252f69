#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class JavaValue;

using JavaArguments = std::vector<JavaValue>;

/// A missing class, object, method or field, or a value of the wrong type.
class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A handle to an object behind the Java bridge. A class is such an object too, whose members are the static ones.
/// Everything here throws `JavaError`, also on an empty handle.
class JavaObject {
public:
    /// The name under which a class defines its constructor, which gives a `JavaObject`.
    static constexpr const char* CONSTRUCTOR = "<init>";

    /// The empty handle.
    JavaObject() = default;
    /// A new object without members, for a stand-in to define.
    explicit JavaObject(std::string className);

    explicit operator bool() const { return _members != nullptr; }
    bool operator==(const JavaObject&) const = default;

    /// As in `ads.Call("show", {"revive", true}).As<bool>()`.
    JavaValue Call(const std::string& method, const JavaArguments& arguments) const;
    JavaValue Call(const std::string& method) const;
    JavaValue GetField(const std::string& name) const;

    /// Gives it a method. Calls must match the lambda's parameters, which are of the types that `JavaValue::As` takes.
    template <class Function>
    JavaObject& Define(const std::string& method, Function function) {
        return DefineTyped(method, std::function(std::move(function)));
    }

    JavaObject& SetField(const std::string& name, JavaValue value);

private:
    struct Members;
    using Method = std::function<JavaValue(const JavaArguments&)>;

    template <class Result, class... Parameters>
    JavaObject& DefineTyped(const std::string& method, std::function<Result(Parameters...)> function);
    JavaObject& DefineMethod(const std::string& method, std::size_t parameterCount, Method function);
    Members& Use(const std::string& member) const;

    std::shared_ptr<Members> _members;
};

/// What crosses the Java bridge: none, a bool, an integer of 32 or 64 bits, a double, a text, texts or an object.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(std::nullopt_t) {}
    JavaValue(bool value) : _value(value) {}
    JavaValue(int value) : _value(value) {}
    JavaValue(std::int64_t value) : _value(value) {}
    JavaValue(double value) : _value(value) {}
    JavaValue(const char* text) : _value(std::string(text)) {}
    JavaValue(std::string text) : _value(std::move(text)) {}
    JavaValue(std::optional<std::string> text);
    JavaValue(std::vector<std::string> texts) : _value(std::move(texts)) {}
    JavaValue(JavaObject object);

    bool IsNone() const { return std::holds_alternative<std::monostate>(_value); }
    bool operator==(const JavaValue&) const = default;
    std::string ToText() const;

    /// Throws `JavaError` unless it is of exactly that type. `std::optional<std::string>` and `JavaObject` take none.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, std::optional<std::string>>) {
            return IsNone() ? T() : As<std::string>();
        } else if (const T* value = std::get_if<T>(&_value)) {
            return *value;
        } else if (std::is_same_v<T, JavaObject> && IsNone()) {
            return T();
        } else {
            throw JavaError("the value " + ToText() + " is of the wrong type");
        }
    }

private:
    std::variant<std::monostate, bool, int, std::int64_t, double, std::string, std::vector<std::string>, JavaObject>
        _value;
};

template <class Result, class... Parameters>
JavaObject& JavaObject::DefineTyped(const std::string& method, std::function<Result(Parameters...)> function) {
    const auto call = [function]<std::size_t... INDEX>(const JavaArguments& arguments, std::index_sequence<INDEX...>) {
        return function(arguments[INDEX].template As<std::remove_cvref_t<Parameters>>()...);
    };
    return DefineMethod(method, sizeof...(Parameters), [call](const JavaArguments& arguments) -> JavaValue {
        if constexpr (std::is_void_v<Result>) {
            call(arguments, std::index_sequence_for<Parameters...>());
            return {};
        } else {
            return call(arguments, std::index_sequence_for<Parameters...>());
        }
    });
}

} // namespace engine
