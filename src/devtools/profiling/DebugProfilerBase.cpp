/*
 * Forwards measurements to an owned profiler and shows the result each time the GUI is drawn. The
 * recording calls share one gate, IsRecording(), so they do nothing while the object is inactive
 * or before OnCreate has made the profiler. OnGui closes the cycle: it finalizes what was
 * recorded, draws it and clears it for the next round.
 */
#include "devtools/profiling/DebugProfilerBase.h"

#include "engine/core/Strings.h"
#include "engine/render/Display.h"

namespace BraskoEngine {

ENGINE_DESCRIBE(DebugProfilerBase, type) {
    type.Field("_maxSections", &DebugProfilerBase::_maxSections)
        .Field("_outputRectNorm", &DebugProfilerBase::_outputRectNorm);
}

void DebugProfilerBase::_pIsShowAccumulated(bool isShowAccumulated) {
    if (_profiler) {
        _profiler->IsShowAccumulated(isShowAccumulated);
    }
}

void DebugProfilerBase::BeginSection(std::string_view label, std::string_view firstSplitLabel) {
    if (IsRecording()) {
        _profiler->BeginSection(label, firstSplitLabel);
    }
}

void DebugProfilerBase::SplitSection(std::string_view splitLabel) {
    if (IsRecording()) {
        _profiler->SplitSection(splitLabel);
    }
}

void DebugProfilerBase::EndSection(bool isDumpToConsole) {
    if (IsRecording()) {
        _profiler->EndSection(isDumpToConsole);
    }
}

void DebugProfilerBase::SetInt(const std::string& data, int value) {
    if (IsRecording()) {
        _profiler->SetInt(data, value);
    }
}

void DebugProfilerBase::Increment(const std::string& data) {
    if (IsRecording()) {
        _profiler->Increment(data);
    }
}

std::string DebugProfilerBase::ObjectNameFor(const Type& type) {
    return Strings::ReplaceAll(type.FullName(), "::", ".");
}

void DebugProfilerBase::OnGui() {
    const Vector2 screen = Display::Size();
    _profiler->FinalizeFrame();
    // Each corner is scaled by the screen size: on a 1920 by 1080 screen, a minimum of (0.5, 0)
    // starts the panel at x = 960. Reset comes after this, or the panel would be drawn empty.
    _profiler->RenderGui(Rect::FromMinMax(_outputRectNorm.Min() * screen, _outputRectNorm.Max() * screen));
    _profiler->Reset();
}

} // namespace BraskoEngine
