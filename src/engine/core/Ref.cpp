/*
 * Throws the error for using an empty `Ref`.
 */
#include "engine/core/Ref.h"

namespace engine {

void ThrowEmptyRef() {
    throw EmptyRefError();
}

} // namespace engine
