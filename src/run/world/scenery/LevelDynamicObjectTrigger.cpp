/*
 * Turns an entry into a trigger volume into one call on the `LevelDynamicObject` that was looked
 * up when the volume was created.
 */
#include "run/world/scenery/LevelDynamicObjectTrigger.h"

#include "run/world/scenery/LevelDynamicObject.h"

ENGINE_DESCRIBE(LevelDynamicObjectTrigger, type) {
    type.Field("_type", &LevelDynamicObjectTrigger::_type);
}

void LevelDynamicObjectTrigger::OnCreate() {
    _dynamicObject = Owner().GetComponentInParent<LevelDynamicObject>();
    if (!_dynamicObject) {
        Log::Error("LevelDynamicObjectTrigger without LevelDynamicObject parent. Name: {} - Parent: {}", Name(),
                   Owner().Parent() != nullptr ? Owner().Parent()->Name() : "");
    }
}

// The collider is not examined, so whatever the collision setup lets in fires the event, and does
// so again on each new entry.
void LevelDynamicObjectTrigger::OnTriggerEnter(Collider& /*other*/) {
    if (!_dynamicObject) {
        return;
    }
    if (_type == eTriggerType::CONTACT) {
        _dynamicObject->OnContactTrigger(GetTransform());
    } else {
        _dynamicObject->OnActivationTrigger();
    }
}
