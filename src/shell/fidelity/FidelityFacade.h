#pragma once

#include "foundation/lifecycle/InitialisationJob.h"
#include "foundation/singletons/BraskoMonoSingleton.h"
#include "shell/fidelity/DeviceAnalyser.h"

namespace engine {
class Camera;
}

/// Decides once, as a start-up job, whether the device is too weak for the full picture.
class FidelityFacade : public BraskoMonoSingleton<FidelityFacade>, public InitialisationJob {
    ENGINE_TYPE(FidelityFacade, BraskoMonoSingleton<FidelityFacade>)

public:
    static constexpr int LOW_FIDELITY_THRESHOLD_DEFAULT = 750;
    static constexpr int UNSCORED_DEFAULT = -1;

    /// False until the device has been scored.
    bool _pIsLowFidelity() const;
    const DeviceAnalyser& _pDeviceAnalyser() const { return _deviceAnalyser; }
    /// Shortens the camera's reach in low fidelity. Null is harmless.
    void ApplyCameraSettings(Camera* camera) const;

    void OnStartInitialising() override;

private:
    void SwitchToLowQuality() const;

    int _lowFidelityThreshold = LOW_FIDELITY_THRESHOLD_DEFAULT;
    /// The name of a quality level; empty leaves the quality alone.
    std::string _lowFidelityQuality;
    bool _isApplyFullLoFiQualitySettings = false;
    /// 0 leaves cameras alone.
    float _lowFidelityCameraFarClip = 0;
    bool _isForceLowFidelity = false;
    DeviceAnalyser _deviceAnalyser;
    int _deviceScore = UNSCORED_DEFAULT;
};
