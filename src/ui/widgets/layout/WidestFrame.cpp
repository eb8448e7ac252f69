/*
 * Works out equal side margins each frame, so that the frame follows its parent's size: a parent
 * of 2000 by 900 at 16:9 allows 1600, leaving 200 on each side.
 */
#include "ui/widgets/layout/WidestFrame.h"

#include "engine/canvas/RectTransform.h"

ENGINE_DESCRIBE(WidestFrame, type) {
    type.Field("_widestAspect", &WidestFrame::_widestAspect);
}

void WidestFrame::OnFrame() {
    RectTransform& rect = RectTransform::Of(*this);
    const RectTransform* parent = rect.ParentRect();
    if (parent == nullptr) {
        return;
    }
    const Vector2 area = parent->Size();
    const float side = std::max(0.0f, (area.x - area.y * _widestAspect) * 0.5f);
    if (rect.LocalRect().width != area.x - 2 * side) {
        rect.SetMargins({.left = side, .top = 0, .right = side, .bottom = 0});
    }
}
