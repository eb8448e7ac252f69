/*
 * Describes the slot list, and each slot's score and reward, to the engine.
 */
#include "meta/roads/TrophyRoadData.h"

ENGINE_DESCRIBE(TrophyRoadData::SlotData, type) {
    type.Field("_score", &SlotData::_score).Field("_reward", &SlotData::_reward);
}

ENGINE_DESCRIBE(TrophyRoadData, type) {
    type.Field("_slots", &TrophyRoadData::_slots);
}
