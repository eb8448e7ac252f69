/*
 * Describes `ActorPart` to the engine's type system, with no fields of its own.
 */
#include "actors/core/ClassRegistry.h"

namespace BraskoActor {

ENGINE_DESCRIBE(ActorPart, type) {}

} // namespace BraskoActor
