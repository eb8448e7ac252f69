#pragma once

#include "run/combat/IShootable.h"

/// What enemies and destructables share as the heroine's targets: a place on the screen, and one warning in each life.
class Target : public Component, public IShootable {
    ENGINE_TYPE(Target, Component)

public:
    /// Keeps her aim from jumping away at the killing shot.
    static constexpr float TARGETABLE_AFTER_DEATH_PERIOD = 0.25f;
    static constexpr float ON_SCREEN_TARGETABLE_THRESHHOLD = 0.05f;

    /// Her squared distance from a position; none when that is well behind her.
    static std::optional<float> SqrDistanceAheadOfPlayer(Vector3 position);

    bool _pIsFullyOnScreen() const;
    Vector2 GetNormalisedScreenPosition() const override { return _normalisedScreenPosition; }
    void OnAcquireLOS() override;

protected:
    void BeginLife();
    void UpdateScreenPosition(float heightAboveObject);

private:
    Vector2 _normalisedScreenPosition;
    bool _hasPlayedAlertSound = false;
};
