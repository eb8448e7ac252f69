#pragma once

/// The backgrounds of the trophy road, known to its screen as `TrophyRoadEnvironmentPanel::eImageGroup`. It stands
/// alone because the road's records name it too.
enum class eTrophyRoadImageGroup {
    GERMANY_EXPLOSION,
    GERMANY_JUMP,
    GERMANY_MISSILE,
    GERMANY_RUN_GUN,
    TURKEY_GUNCAMERA,
    TURKEY_JUMO,
    TURKEY_RUN
};
