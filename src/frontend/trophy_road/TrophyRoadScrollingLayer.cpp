/*
 * Places the layer each late frame at a fixed ratio of its panel's offset, worked out afresh so
 * that no error builds up.
 */
#include "frontend/trophy_road/TrophyRoadScrollingLayer.h"

#include "frontend/trophy_road/TrophyRoadEnvironmentPanel.h"

ENGINE_DESCRIBE(TrophyRoadScrollingLayer, type) {
    type.Field("_scrollRatio", &TrophyRoadScrollingLayer::_scrollRatio)
        .Field("_maxNormalisedScrollOffset", &TrophyRoadScrollingLayer::_maxNormalisedScrollOffset);
}

void TrophyRoadScrollingLayer::OnCreate() {
    _environmentPanel = Owner().GetComponentInParent<TrophyRoadEnvironmentPanel>();
}

void TrophyRoadScrollingLayer::OnLateFrame() {
    RectTransform& rect = RectTransform::Of(*this);
    // Both axes are measured in heights: 0.1 on a layer 800 high allows 80 either way.
    const Vector2 limit = _maxNormalisedScrollOffset * rect.Height();
    rect.SetAnchoredPosition(glm::clamp(_environmentPanel->GetPanelOffset() * _scrollRatio, -limit, limit));
}
