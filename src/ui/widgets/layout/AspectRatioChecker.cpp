/*
 * Reads the main UI camera's aspect on the first frame and publishes it in statics; the flag is
 * raised for narrow screens and never lowered here.
 */
#include "ui/widgets/layout/AspectRatioChecker.h"

#include "engine/render/Camera.h"
#include "foundation/singletons/Facades.h"
#include "ui/screens/ScreenFacade.h"

namespace {

constexpr float WIDEST_NARROW_RATIO = 1.6f;

} // namespace

ENGINE_DESCRIBE(AspectRatioChecker, type) {}

void AspectRatioChecker::OnFirstFrame() {
    ratio = Facades<ScreenFacade>::Instance()->_pMainUICamera()->Aspect();
    aspectRatio = ratio;
    if (ratio <= WIDEST_NARROW_RATIO) {
        _adjustForScreenRatio = true;
    }
}
