#include "inrun_ui/tutorials/ActionPhaseFTUEController.h"

ENGINE_DESCRIBE(ActionPhaseFTUEController, type) {}
