/*
 * Turns text from content into method calls on components, and makes those calls on demand.
 * Reading finds the target and the method once, so that invoking has only to check that the target
 * still exists. When an object is copied, the stored references are remapped.
 */
#include "engine/scene/Binding.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Lifecycle.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Text that is not valid JSON, such as a bare word, is taken as it stands. A text parameter also
// keeps 5 as "5", since only a quoted JSON string replaces the raw text there.
std::any ReadArgument(const Type& type, const std::string& text, const Reader& source) {
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || (type.Kind() == Type::eKind::TEXT && !json.is_string())) {
        json = text;
    }
    return type.ReadBoxed(source.WithJson(json));
}

} // namespace

ENGINE_DESCRIBE(Binding, type) {
    type.ReadWith([](void* binding, const Reader& source) { static_cast<Binding*>(binding)->Read(source); })
        .RemapWith([](void* binding, const CopyMap& copies) { static_cast<Binding*>(binding)->Remap(copies); });
}

void Binding::Invoke() const {
    Invoke(std::any());
}

void Binding::Invoke(const std::any& value) const {
    // A copy, because a call may change this binding or destroy its holder.
    for (const Call& call : std::vector<Call>(_calls)) {
        if (!call.target) {
            continue;
        }
        Guarded(call.target, [&] {
            // An argument from content wins over `value`. The throw below stays inside `Guarded`,
            // so a misfit is logged and the next calls still run.
            if (!call.method->Call(*call.target, call.argument.has_value() ? call.argument : value)) {
                throw std::invalid_argument(call.method->Name() + " is bound without a fitting argument");
            }
        });
    }
}

void Binding::Read(const Reader& source) {
    _calls.clear();
    if (source.IsList()) {
        for (const Reader& element : source.Elements()) {
            _calls.push_back(ReadCall(element));
        }
    } else if (!source.IsNull()) {
        _calls.push_back(ReadCall(source));
    }
}

Binding::Call Binding::ReadCall(const Reader& source) {
    const std::string& text = source.AsText();
    // The bracket is found first, so that a slash or dot in the argument cannot be mistaken for
    // part of the address.
    const std::size_t bracket = text.find('(');
    const std::string address = text.substr(0, bracket);
    // Without a slash, `rfind` gives `npos`, and adding one wraps to 0. For "Door/Hinge.Open(90)",
    // `typeStart` is 5 and `dot` is 10, which makes the reference "Door/:Hinge", the method "Open"
    // and the argument "90".
    const std::size_t typeStart = address.rfind('/') + 1;
    const std::size_t dot = address.find('.', typeStart);
    if (dot == std::string::npos || (bracket != std::string::npos && !text.ends_with(')'))) {
        source.Fail("expected \"path/Component.Method\" or \"path/Component.Method(argument)\"");
    }

    const Json reference = address.substr(0, typeStart) + ":" + address.substr(typeStart, dot - typeStart);
    Call call;
    call.target = ReadValue<Ref<Component>>(source.WithJson(reference));
    call.method = call.target->GetType().FindMethod(address.substr(dot + 1));
    if (call.method == nullptr) {
        source.Fail(fmt::format("{} has no method \"{}\"", call.target->GetType().Name(), address.substr(dot + 1)));
    }

    const std::string argument =
        bracket != std::string::npos ? text.substr(bracket + 1, text.size() - bracket - 2) : "";
    // Empty brackets count as no argument, so the method gets the value passed to `Invoke`.
    if (!argument.empty()) {
        if (call.method->ArgumentType() == nullptr) {
            source.Fail(call.method->Name() + " takes no argument");
        }
        call.argument = ReadArgument(*call.method->ArgumentType(), argument, source);
    }
    return call;
}

void Binding::Remap(const CopyMap& copies) {
    for (Call& call : _calls) {
        detail::Remap(TypeOf<Ref<Component>>(), &call.target, copies);
        // The pointer form of `any_cast` gives null for an empty argument or another type, which
        // is then left alone.
        if (auto* reference = std::any_cast<Ref<Object>>(&call.argument)) {
            detail::Remap(TypeOf<Ref<Object>>(), reference, copies);
        }
    }
}

} // namespace engine
