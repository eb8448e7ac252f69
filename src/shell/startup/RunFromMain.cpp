/*
 * Answers whether a `RunFromMain` has been created since the process began; the flag is not reset.
 */
#include "shell/startup/RunFromMain.h"

namespace BraskoEngine {

ENGINE_DESCRIBE(RunFromMain, type) {}

bool RunFromMain::_pDidRunFromMain() {
    if (!_didRunFromMain) {
        Log::Warning("[RunFromMain] Did not run from Main");
    }
    return _didRunFromMain;
}

} // namespace BraskoEngine
