#pragma once

#include <memory>

/// A reference to a shared plain object that does not keep it alive.
template <class T>
class NullableWeakRef {
public:
    std::shared_ptr<T> _pTarget() const { return _ref.lock(); }
    void _pTarget(const std::shared_ptr<T>& target) { _ref = target; }

private:
    std::weak_ptr<T> _ref;
};
