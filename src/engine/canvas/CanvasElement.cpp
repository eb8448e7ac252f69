/*
 * Registers `CanvasElement` with the reflection system, without fields of its own.
 */
#include "engine/canvas/CanvasElement.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(CanvasElement, type) {}

} // namespace engine
