/*
 * Orders knowledge records for sorting, with the same id meaning the same record whatever else
 * differs.
 */
#include "actors/knowledge/Knowledge.h"

#include <tuple>

namespace KnowledgeSystem {

int Knowledge::CompareTo(const Knowledge& other) const {
    if (*this == other) {
        return 0;
    }
    const auto rank = [](const Knowledge& each) {
        // Negating the threat puts 280 before 250. Ties go to the earlier sense, so touch beats
        // vision, then to the nearer target, then to the lower id.
        return std::tuple(-each._threatValue, each._senseType, each._distanceSqrd, each._idKnowledge);
    };
    return rank(*this) < rank(other) ? -1 : 1;
}

} // namespace KnowledgeSystem
