/*
 * Puts up a notice made from a template and fits its panel to the screen. Show creates the object;
 * on its first frame the component reads the orientation and sets the panel's anchors. Closing
 * destroys the whole object.
 */
#include "services/sdk/SocialNotConnectedCanvas.h"

#include "engine/render/Display.h"

namespace Kestrow::QexPlugins {

namespace {

/// The share of the screen that stays free at each side of the panel.
constexpr Vector2 PORTRAIT_INSET{0.1f, 0.3f};
constexpr Vector2 LANDSCAPE_INSET{0.2f, 0.2f};

} // namespace

ENGINE_DESCRIBE(SocialNotConnectedCanvas, type) {
    type.Field("mainPanelRectTransform", &SocialNotConnectedCanvas::mainPanelRectTransform)
        .Method("OnClickClose", &SocialNotConnectedCanvas::OnClickClose);
}

void SocialNotConnectedCanvas::Show(std::string_view templatePath) {
    if (const Ref<SceneObject> notice = Resources::Load<SceneObject>(templatePath)) {
        Instantiate(*notice);
    } else {
        Log::Error("SocialNotConnectedCanvas::Show: the template {} is missing", templatePath);
    }
}

void SocialNotConnectedCanvas::OnFirstFrame() {
    const eOrientation orientation = Display::Orientation();
    Log::Info("SocialNotConnectedCanvas::Start: screen orientation is {}", EnumName(orientation));
    const Vector2 inset = orientation == eOrientation::PORTRAIT ? PORTRAIT_INSET : LANDSCAPE_INSET;
    // In portrait the anchors run from (0.1, 0.3) to (0.9, 0.7), so the panel covers 80% of the
    // width and 40% of the height; otherwise it covers 60% of each.
    mainPanelRectTransform->SetAnchors(inset, Vector2(1) - inset);
    // With zero offsets the panel's edges lie exactly on its anchors.
    mainPanelRectTransform->SetOffsets(Vector2(0), Vector2(0));
}

} // namespace Kestrow::QexPlugins
