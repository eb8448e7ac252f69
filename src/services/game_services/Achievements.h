#pragma once

/// The achievements as the publisher's service counts them.
enum class Achievements {
    Promotion1,
    Promotion2,
    Promotion3,
    Recruitment1,
    Recruitment2,
    Recruitment3,
    Training1,
    Training2,
    Training3,
    Ballistics1,
    Ballistics2,
    Ballistics3,
    Gadgets1,
    Gadgets2,
    Marathon1,
    Marathon2,
    Marathon3,
    BodyCount1,
    BodyCount2,
    BodyCount3
};
