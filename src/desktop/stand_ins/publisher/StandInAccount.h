#pragma once

#include "engine/device/JavaObject.h"

/// What the stand-in knows of the player: their consent, and their game services. It is kept apart from the game's
/// progress, in "publisher.json" in the player's folder.
class StandInAccount {
public:
    static bool HasAnsweredConsent();
    static engine::JavaObject CreatePrivacySettings();
    static engine::JavaObject CreateSocial();
};
