#pragma once

#include "engine/gui/GuiStyle.h"
#include "foundation/pools/ObjectPool.h"

#include <map>

/// Times nested, named sections of a frame by the real-time clock, and writes them out as a tree.
class DebugProfiler {
public:
    /// A timed stretch of code, with the counters of its latest run.
    class Section {
    public:
        void Init(std::string_view label, bool isSplit, Section* parent);
        void OnBegin();
        void OnEnd();
        void SetInt(const std::string& data, int value) { _intData[data] = value; }
        void Increment(const std::string& data) { ++_intData[data]; }
        void AddChild(Section& section);
        Section* FindChild(std::string_view label) const;
        /// The labels from the root down, joined by '/'.
        std::string _fullLabel() const;

    private:
        friend class DebugProfiler;

        std::string _label;
        /// Whether it is one of the consecutive parts of its parent.
        bool _isSplit = false;
        double _startTime = 0;
        double _duration = 0;
        double _durationAcc = 0;
        int _numIters = 0;
        std::map<std::string, int> _intData;
        Section* _parent = nullptr;
        Section* _firstChild = nullptr;
        Section* _nextSibling = nullptr;
    };

    explicit DebugProfiler(int maxSections);

    /// Whether a dump shows the time of all runs of a section, or only of its last.
    bool IsShowAccumulated() const { return _isShowAccumulated; }
    void IsShowAccumulated(bool isShowAccumulated) { _isShowAccumulated = isShowAccumulated; }

    /// Forgets all sections, and opens the root.
    void Reset();
    /// With a split label, it also begins the section's first part.
    void BeginSection(std::string_view label, std::string_view firstSplitLabel = {});
    /// Ends the current part and begins the next.
    void SplitSection(std::string_view splitLabel);
    void EndSection(bool isDumpToConsole = false);
    /// Closes the root.
    void FinalizeFrame();

    // These count in the open section.
    void SetInt(const std::string& data, int value);
    void Increment(const std::string& data);

    const std::string& Dump();
    void RenderGui(Rect rect, const GuiStyle* style = nullptr);

private:
    void Begin(std::string_view label, bool isSplit);
    void End(bool isDumpToConsole);
    bool IsInSplit() const { return _currSection != nullptr && _currSection->_isSplit; }
    void DumpSection(const Section& section, int depth, const Callback<const std::string&>& writeLine) const;

    bool _isShowAccumulated = true;
    Section* _rootSection = nullptr;
    Section* _currSection = nullptr;
    BraskoEngine::ObjectPool<Section> _sectionPool;
    std::string _outputString;
};
