#pragma once

namespace engine {

/// The process's one `T`, made on first use and never destroyed, so that the order in which statics end cannot matter.
template <class T>
T& Lasting() {
    static T* const instance = new T();
    return *instance;
}

} // namespace engine
