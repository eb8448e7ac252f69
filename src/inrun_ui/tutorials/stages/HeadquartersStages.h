#pragma once

#include "inrun_ui/tutorials/stages/FtueStage.h"

/// Welcomes a new player.
class FTUE_Intro : public FtueStage {
    ENGINE_TYPE(FTUE_Intro, FtueStage)

    Routine DoFTUE() override;
};

/// Explains the trophy road on the first visit.
class FTUE_TrophyRoadIntro : public FtueStage {
    ENGINE_TYPE(FTUE_TrophyRoadIntro, FtueStage)

    Routine DoFTUE() override;
};

/// Sends the player on the next mission after that visit.
class FTUE_TrophyRoadReturn : public FtueStage {
    ENGINE_TYPE(FTUE_TrophyRoadReturn, FtueStage)

    Routine DoFTUE() override;
};

/// Tells players with an older save that missions now come one at a time, and makes up for it.
class FTUE_SingleMissionUpgrade : public FtueStage {
    ENGINE_TYPE(FTUE_SingleMissionUpgrade, FtueStage)

    Routine DoFTUE() override;
};
