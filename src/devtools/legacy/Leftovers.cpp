/*
 * Describes three component types to the engine, without any fields.
 */
#include "devtools/legacy/Leftovers.h"

ENGINE_DESCRIBE(AudioManager_OLD, type) {}
ENGINE_DESCRIBE(TeamMember_OLD, type) {}
ENGINE_DESCRIBE(TeamTemplate_OLD, type) {}
