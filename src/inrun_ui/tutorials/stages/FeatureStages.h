#pragma once

#include "inrun_ui/tutorials/stages/FtueStage.h"

/// Shows the shop.
class FTUE_Shop : public FtueStage {
    ENGINE_TYPE(FTUE_Shop, FtueStage)

    Routine DoFTUE() override;
};

/// Gives the first power-up away.
class FTUE_ShopUpgrades : public FtueStage {
    ENGINE_TYPE(FTUE_ShopUpgrades, FtueStage)

    Routine DoFTUE() override;
};

/// Gives a random boost away before a run.
class FTUE_ActionPhaseShop : public FtueStage {
    ENGINE_TYPE(FTUE_ActionPhaseShop, FtueStage)

    Routine DoFTUE() override;
};

/// Shows the armoury, and gives an upgrade away.
class FTUE_Armoury : public FtueStage {
    ENGINE_TYPE(FTUE_Armoury, FtueStage)

    Routine DoFTUE() override;
};

/// Shows the daily missions.
class FTUE_DailyMissions : public FtueStage {
    ENGINE_TYPE(FTUE_DailyMissions, FtueStage)

    Routine DoFTUE() override;
};
