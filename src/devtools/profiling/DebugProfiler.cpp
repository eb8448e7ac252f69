/*
 * Builds a tree of timed sections and writes it as indented text. Reset comes first and opens the
 * root; BeginSection then goes down from the open section and EndSection back up, with splits as
 * consecutive children in between; FinalizeFrame closes the root. The sections come from the pool
 * and link to each other by plain pointers, which hold until the next Reset.
 */
#include "devtools/profiling/DebugProfiler.h"

#include "engine/core/Strings.h"
#include "engine/gui/Gui.h"
#include "engine/render/Display.h"

namespace {

constexpr int INDENT_PER_LEVEL = 2;
constexpr int TIME_DECIMALS = 2;
constexpr double MILLISECONDS_PER_SECOND = 1000;
constexpr int LINES_PER_SCREEN = 50;
constexpr Color BACKGROUND = Colors::BLACK.WithAlpha(0.5f);

// On a screen 1080 high the font size is 21, as the division drops the fraction.
GuiStyle DefaultGuiStyle() {
    return {.fontSize = Display::Height() / LINES_PER_SCREEN};
}

} // namespace

// A pooled section may carry the links and totals of an earlier use, so everything is wiped before
// the parent takes it in.
void DebugProfiler::Section::Init(std::string_view label, bool isSplit, Section* parent) {
    *this = {};
    _label = label;
    _isSplit = isSplit;
    if (parent != nullptr) {
        parent->AddChild(*this);
    }
}

void DebugProfiler::Section::OnBegin() {
    _startTime = Time::PreciseRealNow();
    _duration = 0;
    // Counters start afresh with each run, while _durationAcc goes on growing.
    _intData.clear();
}

void DebugProfiler::Section::OnEnd() {
    _duration = Time::PreciseRealNow() - _startTime;
    _durationAcc += _duration;
    ++_numIters;
}

void DebugProfiler::Section::AddChild(Section& section) {
    section._parent = this;
    section._firstChild = nullptr;
    section._nextSibling = nullptr;
    // Points at the link to fill rather than at a section, so an empty list needs no special case,
    // and children stay in the order they were added.
    Section** link = &_firstChild;
    while (*link != nullptr) {
        link = &(*link)->_nextSibling;
    }
    *link = &section;
}

DebugProfiler::Section* DebugProfiler::Section::FindChild(std::string_view label) const {
    Section* child = _firstChild;
    while (child != nullptr && child->_label != label) {
        child = child->_nextSibling;
    }
    return child;
}

std::string DebugProfiler::Section::_fullLabel() const {
    return _parent != nullptr ? _parent->_fullLabel() + "/" + _label : _label;
}

DebugProfiler::DebugProfiler(int maxSections) : _sectionPool(maxSections, [] { return std::make_shared<Section>(); }) {}

void DebugProfiler::Reset() {
    _sectionPool.FreeAll();
    // Both pointers are cleared before the root begins, or Begin would search the children of a
    // freed section and keep the old root.
    _rootSection = nullptr;
    _currSection = nullptr;
    BeginSection("root");
}

void DebugProfiler::BeginSection(std::string_view label, std::string_view firstSplitLabel) {
    Begin(label, false);
    if (!firstSplitLabel.empty()) {
        Begin(firstSplitLabel, true);
    }
}

void DebugProfiler::SplitSection(std::string_view splitLabel) {
    // Outside a split this does nothing, as ending the open section would close the caller's own.
    if (IsInSplit()) {
        End(false);
        Begin(splitLabel, true);
    }
}

// Two levels close when a part is open: after BeginSection("Physics", "Broad") and
// SplitSection("Narrow"), this ends Narrow and then Physics, and a dump covers Physics with both
// parts.
void DebugProfiler::EndSection(bool isDumpToConsole) {
    if (IsInSplit()) {
        End(false);
    }
    End(isDumpToConsole);
}

void DebugProfiler::FinalizeFrame() {
    if (_currSection == _rootSection) {
        End(false);
    } else if (_currSection != nullptr) {
        Log::Warning("[DebugProfiler] Finalize error");
    }
}

void DebugProfiler::SetInt(const std::string& data, int value) {
    if (_currSection != nullptr) {
        _currSection->SetInt(data, value);
    }
}

void DebugProfiler::Increment(const std::string& data) {
    if (_currSection != nullptr) {
        _currSection->Increment(data);
    }
}

const std::string& DebugProfiler::Dump() {
    _outputString.clear();
    if (_rootSection != nullptr) {
        DumpSection(*_rootSection, 0, [this](const std::string& line) { _outputString += line + "\n"; });
    }
    return _outputString;
}

void DebugProfiler::RenderGui(Rect rect, const GuiStyle* style) {
    // The colour is shared with other GUI drawing, so the old one is put back afterwards.
    const Color background = std::exchange(Gui::backgroundColor, BACKGROUND);
    Gui::Box(rect, Dump(), style != nullptr ? *style : DefaultGuiStyle());
    Gui::backgroundColor = background;
}

void DebugProfiler::Begin(std::string_view label, bool isSplit) {
    // A repeated label finds its earlier section again, so a loop adds to one total instead of
    // making a section per pass.
    Section* section = _currSection != nullptr ? _currSection->FindChild(label) : nullptr;
    if (section == nullptr) {
        section = _sectionPool.Allocate().get();
        if (section == nullptr) {
            return;
        }
        section->Init(label, isSplit, _currSection);
    }
    if (_rootSection == nullptr) {
        _rootSection = section;
    }
    section->OnBegin();
    _currSection = section;
}

void DebugProfiler::End(bool isDumpToConsole) {
    if (_currSection == nullptr) {
        return;
    }
    // Timed before the dump, so that the printed duration includes this run but not the printing.
    _currSection->OnEnd();
    if (isDumpToConsole) {
        DumpSection(*_currSection, 0, [](const std::string& line) { Log::Info(line); });
    }
    _currSection = _currSection->_parent;
}

void DebugProfiler::DumpSection(const Section& section, int depth,
                                const Callback<const std::string&>& writeLine) const {
    const std::string indent(INDENT_PER_LEVEL * depth, ' ');
    // After runs of 2 and 3 milliseconds this stands for 5 or 3. A run that is still open is not
    // in it.
    const double seconds = _isShowAccumulated ? section._durationAcc : section._duration;
    const std::string time = Strings::Fixed(seconds * MILLISECONDS_PER_SECOND, TIME_DECIMALS);
    writeLine(fmt::format("{}{}:{}ms", indent, section._label, time));
    for (const auto& [key, value] : section._intData) {
        writeLine(fmt::format("{}  {}:{}", indent, key, value));
    }
    for (const Section* child = section._firstChild; child != nullptr; child = child->_nextSibling) {
        DumpSection(*child, depth + 1, writeLine);
    }
}
