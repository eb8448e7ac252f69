#include "shell/fidelity/FidelityFacade.h"

#include "engine/render/Camera.h"
#include "engine/render/Quality.h"

#include <algorithm>

namespace {

constexpr std::string_view LOG_TAG = "[FidelityFacade] ";

} // namespace

ENGINE_DESCRIBE(FidelityFacade, type) {
    type.Field("_lowFidelityThreshold", &FidelityFacade::_lowFidelityThreshold)
        .Field("_lowFidelityQuality", &FidelityFacade::_lowFidelityQuality)
        .Field("_isApplyFullLoFiQualitySettings", &FidelityFacade::_isApplyFullLoFiQualitySettings)
        .Field("_lowFidelityCameraFarClip", &FidelityFacade::_lowFidelityCameraFarClip)
        .Field("_isForceLowFidelity", &FidelityFacade::_isForceLowFidelity);
}

bool FidelityFacade::_pIsLowFidelity() const {
    return _deviceScore != UNSCORED_DEFAULT && (_deviceScore < _lowFidelityThreshold || _isForceLowFidelity);
}

void FidelityFacade::ApplyCameraSettings(Camera* camera) const {
    if (camera != nullptr && _pIsLowFidelity() && _lowFidelityCameraFarClip > 0) {
        camera->SetFarClip(_lowFidelityCameraFarClip);
    }
}

void FidelityFacade::OnStartInitialising() {
    _initState = InitialisationState::INITIALISING;
    _deviceAnalyser.CalculateScores();
    _deviceScore = static_cast<int>(_deviceAnalyser._pOverallScore());
    if (_pIsLowFidelity() && !_lowFidelityQuality.empty()) {
        SwitchToLowQuality();
    }
    _initState = InitialisationState::FINISHED;
}

void FidelityFacade::SwitchToLowQuality() const {
    const std::vector<std::string> names = Quality::Names();
    const auto name = std::find(names.begin(), names.end(), _lowFidelityQuality);
    if (name == names.end()) {
        Log::Error("{}Failed to find quality settings: {}", LOG_TAG, _lowFidelityQuality);
        return;
    }
    const int level = static_cast<int>(name - names.begin());
    if (level == Quality::Level()) {
        return;
    }
    // The engine applies every level whole; none of its changes is dear enough to be held back.
    if (_isApplyFullLoFiQualitySettings) {
        Log::Warning("{}Changing quality to '{}', including expensive changes", LOG_TAG, _lowFidelityQuality);
    }
    Quality::SetLevel(level);
}
