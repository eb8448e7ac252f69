#include "engine/canvas/layout/LayoutController.h"

#include "engine/core/Lasting.h"
#include "engine/reflect/Describe.h"

namespace engine {
namespace {

/// A label's height follows from the width that a group gives it, so one round is not always enough.
constexpr int MAX_ROUNDS = 4;

/// Shallowest first.
struct RunningControllers {
    std::vector<LayoutController*> all;
};

int DepthOf(const SceneObject& object) {
    return object.Parent() != nullptr ? DepthOf(*object.Parent()) + 1 : 0;
}

} // namespace

ENGINE_DESCRIBE(LayoutController, type) {}

void LayoutController::UpdateAll() {
    std::vector<LayoutController*>& running = Lasting<RunningControllers>().all;
    const auto fitAll = [&running] {
        bool hasChanged = false;
        for (auto each = running.rbegin(); each != running.rend(); ++each) {
            hasChanged = (*each)->Fit() || hasChanged;
        }
        return hasChanged;
    };

    for (LayoutController* controller : running) {
        controller->_depth = DepthOf(controller->Owner());
    }
    if (!std::ranges::is_sorted(running, {}, &LayoutController::_depth)) {
        std::ranges::stable_sort(running, {}, &LayoutController::_depth);
    }
    fitAll();
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        std::ranges::for_each(running, &LayoutController::Arrange);
        if (!fitAll()) {
            break;
        }
    }
}

void LayoutController::OnEnable() {
    // Asking for the rectangle reports a missing one here, once, and keeps the controller out of the list.
    GetRect();
    Lasting<RunningControllers>().all.push_back(this);
}

void LayoutController::OnDisable() {
    std::erase(Lasting<RunningControllers>().all, this);
}

} // namespace engine
