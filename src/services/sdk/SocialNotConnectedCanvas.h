#pragma once

#include "engine/Engine.h"
#include "engine/canvas/RectTransform.h"

namespace Kestrow::QexPlugins {

/// A notice, in front of all screens, that something needs the internet.
class SocialNotConnectedCanvas : public Component {
    ENGINE_TYPE(SocialNotConnectedCanvas, Component)

public:
    static void Show(std::string_view templatePath);

    void OnClickClose() { Destroy(&Owner()); }

private:
    void OnFirstFrame() override;

    Ref<RectTransform> mainPanelRectTransform;
};

} // namespace Kestrow::QexPlugins
