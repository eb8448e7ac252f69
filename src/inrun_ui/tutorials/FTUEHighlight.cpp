/*
 * Raises a control by giving it a canvas that sorts in a fixed layer, and a raycaster so that it
 * can still be pressed there. Cancelling removes both again, along with the one flash that is
 * remembered.
 */
#include "inrun_ui/tutorials/FTUEHighlight.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"

namespace {

constexpr const char* SORTING_LAYER = "FTUE";
constexpr int SORTING_ORDER = 3;

} // namespace

ENGINE_DESCRIBE(FTUEHighlight, type) {
    type.Field("_flashFX", &FTUEHighlight::_flashFX);
}

ENGINE_DESCRIBE(FrontEndFTUEArrowTarget, type) {
    type.Field("_rectOverride", &FrontEndFTUEArrowTarget::_rectOverride)
        .Field("_arrowDirection", &FrontEndFTUEArrowTarget::_arrowDirection);
}

void FTUEHighlight::OnCreate() {
    if (!_instance) {
        _instance = this;
    }
}

void FTUEHighlight::HighlightFTUEObject(SceneObject& objToHighlight, bool useHighlightFX) {
    if (useHighlightFX) {
        // Only the latest flash is remembered, so of several controls highlighted together just
        // one may have it.
        _cacheFlashFX = Instantiate(*_flashFX, &objToHighlight);
    }
    const Ref<Canvas> canvas = objToHighlight.GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(SORTING_LAYER);
    canvas->SetSortingOrder(SORTING_ORDER);
    objToHighlight.GetOrAddComponent<Raycaster>();
}

void FTUEHighlight::CancelHighlightFTUEObject(SceneObject& objToCancel) {
    DestroyNow(_cacheFlashFX);
    // Taken off in the reverse of the order in which they were added.
    DestroyNow(objToCancel.GetComponent<Raycaster>());
    DestroyNow(objToCancel.GetComponent<Canvas>());
}
