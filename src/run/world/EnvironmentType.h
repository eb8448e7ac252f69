#pragma once

/// The cities of a run, known to the run as `EnvironmentData::eType`. It stands alone because records name it too.
enum class eEnvironmentType { GERMANY_DAY, TURKEY_DAY, GERMANY_NIGHT, TURKEY_NIGHT };
