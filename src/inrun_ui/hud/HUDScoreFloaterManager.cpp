/*
 * Hands out score numbers from a pool that is filled once, and advances those in use each frame. A
 * number returns to the pool by itself when its fade ends, because being idle is just its inactive
 * state.
 */
#include "inrun_ui/hud/HUDScoreFloaterManager.h"

#include "inrun_ui/hud/HUDScoreFloater.h"

#include <algorithm>

namespace {

constexpr Color SCORE_COLOR = Color::FromBytes(255, 235, 4);

} // namespace

ENGINE_DESCRIBE(HUDScoreFloaterManager, type) {
    type.Field("_poolSize", &HUDScoreFloaterManager::_poolSize);
}

void HUDScoreFloaterManager::OnCreate() {
    _instance = this;
    // There has to be one number among the children; it joins the pool itself, so the pool holds
    // at least one.
    const Ref<HUDScoreFloater> first = Owner().GetComponentInChildren<HUDScoreFloater>();
    _scores = {first};
    while (std::ssize(_scores) < _poolSize) {
        _scores.push_back(Instantiate(*first, first->Owner().Parent()));
    }
    // Makes the copies idle too, whatever state the original was in.
    Reset();
}

void HUDScoreFloaterManager::MakeScoreNumber(Vector3 worldPosition, int scoreValue) {
    const auto idle =
        std::ranges::find_if(_scores, [](const Ref<HUDScoreFloater>& score) { return !score->_pActive(); });
    if (idle != _scores.end()) {
        (*idle)->Activate(worldPosition, fmt::format("+{}", scoreValue), SCORE_COLOR);
    }
}

void HUDScoreFloaterManager::Reset() {
    for (const Ref<HUDScoreFloater>& score : _scores) {
        score->Deactivate();
    }
}

void HUDScoreFloaterManager::WorldOffset(float x) {
    for (const Ref<HUDScoreFloater>& score : _scores) {
        // Idle numbers are shifted as well, which has no effect, since Activate overwrites their
        // position.
        score->WorldOffset(x);
    }
}

void HUDScoreFloaterManager::OnFrame() {
    for (const Ref<HUDScoreFloater>& score : _scores) {
        if (score->_pActive()) {
            score->Advance();
        }
    }
}
