/*
 * Describes both base types without any fields of their own.
 */
#include "engine/resources/Asset.h"

#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(Asset, type) {}

ENGINE_DESCRIBE(Record, type) {}

} // namespace engine
