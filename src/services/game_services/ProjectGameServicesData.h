#pragma once

#include "engine/Engine.h"
#include "services/game_services/AchievementId.h"
#include "services/game_services/Achievements.h"

/// Maps each of the game's achievements to the publisher's.
class ProjectGameServicesData : public Record {
    ENGINE_TYPE(ProjectGameServicesData, Record)

public:
    /// One achievement under all its names.
    struct AchievementData {
        ENGINE_STRUCT(AchievementData)

        eAchievementId _projectID = eAchievementId::NULL_;
        std::string _googlePlayID;
        std::string _gameCenterID;
        Achievements _kestrowID{};
    };

    /// Null when no row has it.
    const AchievementData* FindAchievementData(eAchievementId projectAchiID) const;
    const AchievementData* FindAchievementData(Achievements kestrowID) const;
    bool TryGetKestrowAchievementID(eAchievementId projectAchiID, Achievements& id) const;
    /// None on this platform, where the publisher's SDK keeps the ids.
    std::optional<std::string> GetPlatformAchievementID(eAchievementId /*projectAchiID*/) const { return {}; }
    std::optional<std::string> GetPlatformAchievementID(Achievements /*kestrowID*/) const { return {}; }

private:
    std::vector<AchievementData> _achievements;
};
