/*
 * Describes the type to the engine, with no fields added.
 */
#include "ui/legacy/LocaliseString_OLD.h"

ENGINE_DESCRIBE(LocaliseString_OLD, type) {}
