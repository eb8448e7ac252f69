#pragma once

#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"

/// A volume in the level that sets the tutorial's stage when the heroine runs into it.
class ActionPhaseFTUETrigger : public Component {
    ENGINE_TYPE(ActionPhaseFTUETrigger, Component)

    void OnTriggerEnter(Collider& other) override;

    ActionPhaseFTUEController::eStage _stage = ActionPhaseFTUEController::eStage::START;
};

/// A zone in the level along which the game slows down, until the player does what it teaches.
class ActionPhaseFTUETimeScaler : public Component {
    ENGINE_TYPE(ActionPhaseFTUETimeScaler, Component)

public:
    enum class eEndCondition { NONE = -1, JUMP, SHOOT };

private:
    void OnCreate() override;
    void OnFrame() override;
    /// After the HUD has passed on this frame's keys: the next physics step uses a jump press up.
    int CallOrder() const override { return 10; }

    bool IsActionPerformed() const;
    void ZoneComplete();

    eEndCondition _endCondition = eEndCondition::NONE;
    ActionPhaseFTUEController::eStage _endStage = ActionPhaseFTUEController::eStage::START;
    /// At its left edge and at its right.
    Vector2 _timeScaleRange{1, 0};

    Ref<Collider> _collider;
    bool _isZoneComplete = false;
    bool _wasEntered = false;
};
