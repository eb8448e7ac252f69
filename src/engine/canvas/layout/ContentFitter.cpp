/*
 * Sizes a rectangle to what the content on the same object prefers, up to a maximum, on each axis
 * whose flag is set. The result tells the layout loop whether another round is needed.
 */
#include "engine/canvas/layout/ContentFitter.h"

#include "engine/canvas/layout/ILayoutContent.h"
#include "engine/reflect/Describe.h"

namespace engine {

ENGINE_DESCRIBE(ContentFitter, type) {
    type.Field("width", &ContentFitter::_fitsWidth)
        .Field("height", &ContentFitter::_fitsHeight)
        .Field("maxSize", &ContentFitter::_maxSize);
}

bool ContentFitter::Fit() {
    const Ref<ILayoutContent> content = GetComponent<ILayoutContent>();
    if (!content) {
        return false;
    }
    RectTransform& rect = GetRect();
    const Vector2 before = rect.Size();
    if (_fitsWidth) {
        rect.SetWidth(std::min(content->PreferredWidth(), _maxSize.x));
    }
    // Asked only after the width is set, since the preferred height is the one at the present
    // width.
    if (_fitsHeight) {
        rect.SetHeight(std::min(content->PreferredHeight(), _maxSize.y));
    }
    return rect.Size() != before;
}

} // namespace engine
