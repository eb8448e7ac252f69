#include "drive/Registry.h"
#include "drive/checks/Require.h"
#include "drive/checks/Templates.h"
#include "engine/canvas/layout/ContentFitter.h"
#include "engine/canvas/layout/LineLayout.h"

namespace drive {
namespace {

/// A member that stretches along a line which fits its content takes its length from the line, and the line its
/// length from the member: both grow with every layout pass.
void CheckFittedLinesOf(const std::string& path) {
    const Ref<SceneObject> root = Resources::LoadTemplate(path);
    if (!root) {
        return;
    }
    for (const Ref<LineLayout>& line : root->GetComponentsInChildren<LineLayout>(eSearch::INCLUDE_INACTIVE)) {
        const Ref<ContentFitter> fitter = line->GetComponent<ContentFitter>();
        if (!fitter || !fitter->Fits(line->Axis())) {
            continue;
        }
        const int along = static_cast<int>(line->Axis());
        for (int i = 0; i < line->Owner().ChildCount(); ++i) {
            const SceneObject& child = line->Owner().Child(i);
            const RectTransform* rect = RectTransform::Find(child);
            const Ref<LayoutItem> item = child.GetComponent<LayoutItem>();
            if (rect != nullptr && !(item && item->IsIgnored())) {
                Require(rect->AnchorMin()[along] == rect->AnchorMax()[along],
                        fmt::format("templates/{}: {}", path, child.Path()),
                        "stretches along a line that fits its content, so both grow with every layout pass");
            }
        }
    }
}

void CheckLayouts() {
    for (const std::string& path : WholeTemplates()) {
        CheckFittedLinesOf(path);
    }
}

const bool IS_ADDED = Checks::Add({{"layouts", CheckLayouts}});

} // namespace
} // namespace drive
