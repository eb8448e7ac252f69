#pragma once

/// The game's achievements, known to the service as `ProjectGameServicesFacade::EAchievementID`. It stands alone
/// because missions name it too.
enum class eAchievementId {
    NULL_,
    PROMOTION_1,
    PROMOTION_2,
    PROMOTION_3,
    RECRUITMENT_1,
    RECRUITMENT_2,
    RECRUITMENT_3,
    TRAINING_1,
    TRAINING_2,
    TRAINING_3,
    BALLISTICS_1,
    BALLISTICS_2,
    BALLISTICS_3,
    GADGETS_1,
    GADGETS_2,
    MARATHON_1,
    MARATHON_2,
    MARATHON_3,
    BODY_COUNT_1,
    BODY_COUNT_2,
    BODY_COUNT_3
};
