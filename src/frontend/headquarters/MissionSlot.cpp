/*
 * Registers the slot's labels, icon and buttons by name; MissionPanel::RefreshPanel() fills them
 * in and decides which of the buttons show.
 */
#include "frontend/headquarters/MissionSlot.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

ENGINE_DESCRIBE(MissionSlot, type) {
    type.Field("_missionTitle", &MissionSlot::_missionTitle)
        .Field("_missionDescription", &MissionSlot::_missionDescription)
        .Field("_missionIcon", &MissionSlot::_missionIcon)
        .Field("_skipButton", &MissionSlot::_skipButton)
        .Field("_completeButton", &MissionSlot::_completeButton);
}
