#pragma once

#include "inrun_ui/tutorials/stages/FtueStage.h"

/// The base of the tutorials that show a newly opened category of the armoury.
class LicenseStage : public FtueStage {
    ENGINE_TYPE(LicenseStage, FtueStage)

protected:
    Routine ShowCategory(eFTUEState tutorial, int categoryTab, std::string messageKey);
};

/// Shows the revolvers.
class FTUE_RevolverLicense : public LicenseStage {
    ENGINE_TYPE(FTUE_RevolverLicense, LicenseStage)

    Routine DoFTUE() override { return ShowCategory(eFTUEState::FTUE_REVOLVER_LICENSE, 1, "PHONE_19"); }
};

/// Shows the submachine guns.
class FTUE_SMGLicense : public LicenseStage {
    ENGINE_TYPE(FTUE_SMGLicense, LicenseStage)

    Routine DoFTUE() override { return ShowCategory(eFTUEState::FTUE_SMG_LICENSE, 2, "PHONE_20"); }
};

/// Shows the rifles.
class FTUE_RifleLicense : public LicenseStage {
    ENGINE_TYPE(FTUE_RifleLicense, LicenseStage)

    Routine DoFTUE() override { return ShowCategory(eFTUEState::FTUE_RIFLE_LICENSE, 3, "PHONE_21"); }
};

/// Shows the special weapons.
class FTUE_SpecialLicense : public LicenseStage {
    ENGINE_TYPE(FTUE_SpecialLicense, LicenseStage)

    Routine DoFTUE() override { return ShowCategory(eFTUEState::FTUE_SPECIAL_LICENSE, 4, "PHONE_22"); }
};
