#pragma once

#include "engine/Engine.h"

namespace BraskoActor {

class ActorLogicBase;

/// What a brain saw of its target at the last physics step.
struct TargetInfo {
    void Reset() { *this = {}; }

    int _knowledgeProjectData = 0;
    bool _fullyOnScreen = false;
    bool _dummyTarget = false;
    Ref<ActorLogicBase> _actorTarget;
    float _speed = 0;
    float _distToTarget = 0;
    float _timeTargetAssigned = 0;
    Vector3 _positionFloor{0};
    /// The point to aim at.
    Vector3 _positionTarget{0};
    Vector3 _forward{0};
    Vector3 _moveDir{0};
    Vector3 _dirToTarget{0};
    Vector3 _dirToTargetFlat{0};
    Vector3 _vectorToTarget{0};
};

} // namespace BraskoActor
