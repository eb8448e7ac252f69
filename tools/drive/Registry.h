#pragma once

#include "engine/core/Lasting.h"

#include <map>
#include <string>

namespace drive {

class Driver;
struct Step;

/// Functions by name. Each file adds its own in a static initialiser, so nothing lists them all:
///
///     const bool IS_ADDED = Steps::Add({{"tap", Tap}, {"drag", Drag}});
template <class Function>
class Registry {
public:
    using Table = std::map<std::string, Function*>;

    static bool Add(Table functions) {
        engine::Lasting<Table>().merge(functions);
        return true;
    }

    static const Table& All() { return engine::Lasting<Table>(); }

    /// Null for an unknown name.
    static Function* Find(const std::string& name) {
        const auto found = All().find(name);
        return found != All().end() ? found->second : nullptr;
    }
};

/// The verbs of a script. A step throws `Failure` to fail.
using Steps = Registry<void(Driver& driver, const Step& step)>;

/// What `expect` can ask about. A fact is given the words between its name and the comparison.
using Facts = Registry<std::string(const Step& words)>;

/// What `ostra-drive check` runs, without booting the game. A check reports each fault with `Log::Error`.
using Checks = Registry<void()>;

} // namespace drive
