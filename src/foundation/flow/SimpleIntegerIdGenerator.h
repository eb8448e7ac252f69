#pragma once

#include <cstdint>

namespace BraskoEngine {

/// Hands out 0, 1, 2 and so on, wrapping round after the largest integer.
class SimpleIntegerIdGenerator {
public:
    int _pNew() { return static_cast<int>(_next++); }
    void Reset() { _next = 0; }

private:
    std::uint32_t _next = 0;
};

} // namespace BraskoEngine
