/*
 * Describes two component types that have no fields to list.
 */
#include "ui/widgets/layout/Placeholders.h"

ENGINE_DESCRIBE(SafeAreaDemo, type) {}

ENGINE_DESCRIBE(ScrollSnap, type) {}
