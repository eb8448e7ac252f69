/*
 * Applies a group's fade and pointer setting to the state passed down the tree, and answers
 * whether the groups above an object let it be used.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/canvas/CanvasItems.h"
#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(CanvasGroup, type) {
    // Goes through the setter, so that an alpha from content is clamped to between 0 and 1.
    type.Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::_isInteractable)
        .Field("catchesPointer", &CanvasGroup::_catchesPointer);
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (const SceneObject* each = &object; each != nullptr; each = each->Parent()) {
        const Ref<CanvasGroup> group = each->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->_isInteractable) {
            return false;
        }
    }
    return true;
}

// Nested groups combine: two alphas of 0.5 give 0.25, and a group below cannot catch the pointer
// again once one above lets it through.
void CanvasGroup::Affect(CanvasState& state) const {
    state.tint.a *= _alpha;
    state.catchesPointer = state.catchesPointer && _catchesPointer;
}

} // namespace engine
