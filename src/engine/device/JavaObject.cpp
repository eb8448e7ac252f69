/*
 * Implements handles that share one `Members` record, so copies of a handle see the same methods
 * and fields, and two handles are equal when they point to the same record. A call finds its
 * method by name and number of arguments, then runs the wrapper that `Define` built, which checks
 * each argument's type. Look-ups and definitions go through `Use`, which turns an empty handle
 * into a `JavaError`.
 */
#include "engine/device/JavaObject.h"

#include "engine/device/JavaBridge.h"

#include <fmt/format.h>

#include <map>

namespace engine {

struct JavaObject::Members {
    std::string className;
    /// By name and number of parameters.
    std::map<std::pair<std::string, std::size_t>, Method> methods;
    std::map<std::string, JavaValue> fields;
};

JavaObject::JavaObject(std::string className) : _members(std::make_shared<Members>()) {
    _members->className = std::move(className);
}

JavaValue JavaObject::Call(const std::string& method, const JavaArguments& arguments) const {
    const Members& members = Use(method);
    // Copied because the running method may release this object, while the error text below still
    // needs the name.
    const std::string className = members.className;
    // Raised before the look-up, so calls to methods that do not exist are reported too.
    JavaBridge::OnCall.Raise(className, method, arguments);
    const auto defined = members.methods.find({method, arguments.size()});
    if (defined == members.methods.end()) {
        throw JavaError(fmt::format("{} has no method {} with {} parameters", className, method, arguments.size()));
    }
    try {
        const Method running = defined->second; // It may replace itself, or release this object.
        return running(arguments);
    } catch (const JavaError& error) {
        // Each level of nested calls puts its own name in front. A method "show" of class "Ads"
        // that gets the text "hi" for a bool fails with "Ads.show: the value hi is of the wrong
        // type".
        throw JavaError(fmt::format("{}.{}: {}", className, method, error.what()));
    }
}

JavaValue JavaObject::Call(const std::string& method) const {
    return Call(method, {});
}

JavaValue JavaObject::GetField(const std::string& name) const {
    const Members& members = Use(name);
    const auto field = members.fields.find(name);
    if (field == members.fields.end()) {
        throw JavaError(fmt::format("{} has no field {}", members.className, name));
    }
    return field->second;
}

JavaObject& JavaObject::SetField(const std::string& name, JavaValue value) {
    Use(name).fields[name] = std::move(value);
    return *this;
}

JavaObject& JavaObject::DefineMethod(const std::string& method, std::size_t parameterCount, Method function) {
    // The same name and count replace the earlier method; another count adds an overload beside
    // it.
    Use(method).methods[{method, parameterCount}] = std::move(function);
    return *this;
}

JavaObject::Members& JavaObject::Use(const std::string& member) const {
    if (!_members) {
        throw JavaError(fmt::format("{} was asked of an absent Java object", member));
    }
    return *_members;
}

JavaValue::JavaValue(std::optional<std::string> text) {
    // No text leaves the value at none, which `As<std::optional<std::string>>` turns back into no
    // text.
    if (text) {
        _value = std::move(*text);
    }
}

JavaValue::JavaValue(JavaObject object) {
    // An empty handle is stored as none, so it equals a default `JavaValue` and `IsNone` holds for
    // it.
    if (object) {
        _value = std::move(object);
    }
}

std::string JavaValue::ToText() const {
    const auto toText = []<class T>(const T& value) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
            return "null";
        } else if constexpr (std::is_same_v<T, JavaObject>) {
            return "object";
        } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
            // The texts "a" and "b" give "[a, b]".
            return fmt::format("[{}]", fmt::join(value, ", "));
        } else {
            return fmt::to_string(value);
        }
    };
    return std::visit(toText, _value);
}

} // namespace engine
