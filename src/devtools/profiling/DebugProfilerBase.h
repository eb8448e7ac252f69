#pragma once

#include "devtools/profiling/DebugProfiler.h"

namespace BraskoEngine {

/// Owns a profiler, and draws and restarts it once a frame. While its object is switched off, calls are ignored.
class DebugProfilerBase : public Component {
    ENGINE_TYPE(DebugProfilerBase, Component)

public:
    bool _pIsEnabled() const { return Owner().IsActiveSelf(); }
    void _pIsEnabled(bool isEnabled) { Owner().SetActive(isEnabled); }
    bool _pIsShowAccumulated() const { return _profiler && _profiler->IsShowAccumulated(); }
    void _pIsShowAccumulated(bool isShowAccumulated);

    void BeginSection(std::string_view label, std::string_view firstSplitLabel = {});
    void SplitSection(std::string_view splitLabel);
    void EndSection(bool isDumpToConsole = false);
    void SetInt(const std::string& data, int value);
    void Increment(const std::string& data);
    std::string Dump() { return _profiler ? _profiler->Dump() : std::string(); }

protected:
    /// Fills an empty slot with a new profiler, switched off.
    template <class T>
    static void EnsureInstance(Ref<T>& instance) {
        if (!instance) {
            instance = SceneObject::Create(ObjectNameFor(T::StaticType()))->template AddComponent<T>();
            instance->_pIsEnabled(false);
        }
    }

    void OnCreate() override { _profiler.emplace(_maxSections); }
    void OnFirstFrame() override { _profiler->Reset(); }

private:
    static std::string ObjectNameFor(const Type& type);

    void OnGui() override;
    bool IsRecording() const { return _pIsEnabled() && _profiler; }

    int _maxSections = 128;
    /// In fractions of the screen.
    Rect _outputRectNorm{0, 0, 1, 1};
    std::optional<DebugProfiler> _profiler;
};

} // namespace BraskoEngine
