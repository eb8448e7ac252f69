#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Calls that content has wired up, as for a button's click.
///
/// One call is written "path/Component.Method" or "path/Component.Method(argument)", and several as a list. The path
/// is that of any reference; the argument is JSON, or a bare word or path.
class Binding {
    ENGINE_STRUCT(Binding)

    /// Calls whose target is gone are skipped.
    void Invoke() const;
    /// Passes `value` to the methods that take an argument and were given none in content.
    void Invoke(const std::any& value) const;
    bool IsEmpty() const { return _calls.empty(); }

private:
    struct Call {
        Ref<Component> target;
        const Method* method = nullptr;
        std::any argument;
    };

    static Call ReadCall(const Reader& source);
    void Read(const Reader& source);
    void Remap(const CopyMap& copies);

    std::vector<Call> _calls;
};

} // namespace engine
