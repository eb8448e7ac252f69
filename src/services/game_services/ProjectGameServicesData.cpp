/*
 * Finds an achievement's row by the game's id or by the publisher's. The table cannot be replaced
 * by a cast, because the two enums number differently: PROMOTION_1 is 1, while Promotion1 is 0.
 */
#include "services/game_services/ProjectGameServicesData.h"

#include "services/FindRow.h"

ENGINE_DESCRIBE(ProjectGameServicesData::AchievementData, type) {
    type.Field("_projectID", &AchievementData::_projectID)
        .Field("_googlePlayID", &AchievementData::_googlePlayID)
        .Field("_gameCenterID", &AchievementData::_gameCenterID)
        .Field("_kestrowID", &AchievementData::_kestrowID);
}

ENGINE_DESCRIBE(ProjectGameServicesData, type) {
    type.Field("_achievements", &ProjectGameServicesData::_achievements);
}

const ProjectGameServicesData::AchievementData*
ProjectGameServicesData::FindAchievementData(eAchievementId projectAchiID) const {
    return FindRow(_achievements, &AchievementData::_projectID, projectAchiID);
}

const ProjectGameServicesData::AchievementData*
ProjectGameServicesData::FindAchievementData(Achievements kestrowID) const {
    return FindRow(_achievements, &AchievementData::_kestrowID, kestrowID);
}

bool ProjectGameServicesData::TryGetKestrowAchievementID(eAchievementId projectAchiID, Achievements& id) const {
    const AchievementData* row = FindAchievementData(projectAchiID);
    // The output is written on a miss too, and then holds value 0, which is Promotion1. Callers
    // must go by the returned bool.
    id = row != nullptr ? row->_kestrowID : Achievements();
    return row != nullptr;
}
