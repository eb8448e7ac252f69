/*
 * Keeps the current quality level and the shadow distance as global state, and answers the other
 * questions from a table row.
 */
#include "engine/render/Quality.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

struct QualityLevel {
    const char* name;
    int shadowMapSize;
    bool hasSoftShadows;
    bool hasAntiAliasing;
};

// Ordered from the cheapest up, since the position in this table is the level.
constexpr std::array<QualityLevel, 2> LEVELS{{{"Low", 768, false, false}, {"High", 1280, true, true}}};
constexpr int HIGHEST_LEVEL = LEVELS.size() - 1;

// Starts at the top level, until `SetLevel` is called.
int currentLevel = HIGHEST_LEVEL;
float shadowDistance = 25;

} // namespace

std::vector<std::string> Quality::Names() {
    std::vector<std::string> names;
    for (const QualityLevel& level : LEVELS) {
        names.emplace_back(level.name);
    }
    return names;
}

int Quality::Level() {
    return currentLevel;
}

void Quality::SetLevel(int level) {
    // The getters index the table unchecked and rely on this range: 5 becomes 1 and -3 becomes 0.
    currentLevel = std::clamp(level, 0, HIGHEST_LEVEL);
}

float Quality::ShadowDistance() {
    return shadowDistance;
}

void Quality::SetShadowDistance(float distance) {
    // A negative distance counts as 0.
    shadowDistance = std::max(distance, 0.0f);
}

int Quality::ShadowMapSize() {
    return LEVELS[currentLevel].shadowMapSize;
}

bool Quality::HasSoftShadows() {
    return LEVELS[currentLevel].hasSoftShadows;
}

bool Quality::HasAntiAliasing() {
    return LEVELS[currentLevel].hasAntiAliasing;
}

} // namespace engine
