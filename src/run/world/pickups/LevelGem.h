#pragma once

#include "run/world/pickups/LevelPickUp.h"

/// A gem for the wallet.
class LevelGem : public LevelPickUp {
    ENGINE_TYPE(LevelGem, LevelPickUp)

private:
    void OnCollected() override;
};
