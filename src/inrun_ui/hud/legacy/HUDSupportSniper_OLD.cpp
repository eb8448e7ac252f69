/*
 * Lays a dot and two crossing lines over a point in the world. A call to SetTarget projects the
 * point to the viewport, moves all three images there and sizes the lines by the shot's progress,
 * and ClearTarget hides them until the next such call.
 */
#include "inrun_ui/hud/legacy/HUDSupportSniper_OLD.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/Camera.h"

namespace {

constexpr float LINE_WIDTH = 20;

} // namespace

ENGINE_DESCRIBE(HUDSupportSniper_OLD, type) {
    type.Field("_redDot", &HUDSupportSniper_OLD::_redDot)
        .Field("_horizontalLine", &HUDSupportSniper_OLD::_horizontalLine)
        .Field("_verticalLine", &HUDSupportSniper_OLD::_verticalLine);
}

void HUDSupportSniper_OLD::OnCreate() {
    _instance = this;
    ClearTarget();
}

void HUDSupportSniper_OLD::SetTarget(Vector3 position, float shootProgress) {
    const Vector2 anchor = Camera::Main()->WorldToViewport(position);
    for (const Ref<Image>& part : {_redDot, _horizontalLine, _verticalLine}) {
        part->Owner().SetActive(true);
        // With both anchors on one point the part does not stretch with its parent, so the size
        // delta below is its whole size.
        part->GetRect().SetAnchors(anchor, anchor);
    }
    // Halfway to the shot the lines are 3250 long and half opaque.
    const float length = Math::Lerp(MAX_LINE_SIZE, MIN_LINE_SIZE, shootProgress);
    _horizontalLine->SetColor(Colors::RED.WithAlpha(shootProgress));
    _horizontalLine->GetRect().SetSizeDelta({length, LINE_WIDTH});
    _verticalLine->SetColor(Colors::RED.WithAlpha(shootProgress));
    _verticalLine->GetRect().SetSizeDelta({LINE_WIDTH, length});
}

void HUDSupportSniper_OLD::ClearTarget() {
    for (const Ref<Image>& part : {_redDot, _horizontalLine, _verticalLine}) {
        part->Owner().SetActive(false);
    }
}
