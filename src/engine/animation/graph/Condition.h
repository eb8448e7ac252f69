#pragma once

#include "engine/reflect/Type.h"

namespace engine {

class Animator;

/// Tests on an animator's parameters that must all hold. In content: "IsRunning && !IsDefeated && Speed > 0.5".
class Condition {
    ENGINE_STRUCT(Condition)

    bool IsEmpty() const { return _tests.empty(); }
    bool Holds(const Animator& animator) const;
    void UseUpTriggers(Animator& animator) const;

private:
    enum class eComparison { EQUAL, UNEQUAL, LESS, GREATER };

    /// One parameter against one number.
    struct Test {
        bool Holds(float value) const;

        std::string parameter;
        eComparison comparison = eComparison::UNEQUAL;
        float operand = 0;
    };

    void Read(const Reader& source);

    std::vector<Test> _tests;
};

} // namespace engine
