#pragma once

#include "engine/Engine.h"

/// Draws one of the eligible candidates, each by its `_pChance()`. None when there is none to draw.
template <class T, class Predicate>
Ref<T> DrawByChance(const std::vector<Ref<T>>& candidates, Predicate isEligible) {
    float total = 0;
    for (const Ref<T>& candidate : candidates) {
        total += isEligible(*candidate) ? candidate->_pChance() : 0;
    }
    // Adding up again, in the same order, reaches the total exactly: rounding cannot lose the last candidate.
    const float drawn = total * Random::Value();
    float passed = 0;
    for (const Ref<T>& candidate : candidates) {
        if (isEligible(*candidate)) {
            passed += candidate->_pChance();
            if (passed >= drawn) {
                return candidate;
            }
        }
    }
    return nullptr;
}
