/*
 * Takes a flow from one screen to the next in two stages: OUT exits the old screen and the layers
 * the new one does not share, and IN shows the new screen with the layers it still lacks. A count
 * of exit jobs holds stage IN back until it falls to zero. `_stageInNumber` changes when a run is
 * reset or cancelled, so late callbacks from an earlier stage IN are ignored.
 */
#include "ui/screens/ScreenTransition.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<Ref<ScreenBase>>& layers, const ScreenBase* layer) {
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

} // namespace

void ScreenTransition::Init(ScreenBase* screenOut, ScreenBase* screenIn, Callback<> onComplete) {
    // Copied before Reset clears the kept layers. After a cancelled stage IN there is no outgoing
    // screen, and those layers are the ones to keep or exit.
    const Layers showingLayers = screenOut != nullptr ? screenOut->_pLayers() : _keepLayers;
    Reset();
    _screenOut = screenOut;
    _screenIn = screenIn;
    _onComplete = std::move(onComplete);
    _currStage = EStage::OUT;

    // Init's own job keeps stage IN from starting while exits are still being requested. If no
    // other job is open, the matching End starts it at once.
    BeginBlockNextScreenJob();
    if (screenOut != nullptr) {
        Exit(*screenOut);
    }
    KeepOrExit(showingLayers);
    EndBlockNextScreenJob();
}

void ScreenTransition::Modify(ScreenBase* screenIn) {
    Modify(screenIn, _onComplete);
}

void ScreenTransition::Modify(ScreenBase* screenIn, Callback<> onComplete) {
    if (_currStage != EStage::OUT) {
        Log::Error("[ScreenTransition] Can only modify transition in OUT stage!");
        return;
    }
    _screenIn = screenIn;
    _onComplete = std::move(onComplete);
    // A layer that has exited already is no longer kept, so stage IN shows it if the new screen wants it.
    BeginBlockNextScreenJob();
    // The list is emptied first, because KeepOrExit adds to it again.
    KeepOrExit(std::exchange(_keepLayers, {}));
    EndBlockNextScreenJob();
}

void ScreenTransition::KeepOrExit(const Layers& layers) {
    for (const Ref<ScreenBase>& layer : layers) {
        if (!layer) {
            continue;
        }
        // Going from layers L and M to a screen with only L keeps L and exits M. Without a new
        // screen, every layer exits.
        if (_screenIn && Contains(_screenIn->_pLayers(), layer)) {
            _keepLayers.push_back(layer);
        } else {
            Exit(*layer);
        }
    }
}

void ScreenTransition::Exit(ScreenBase& screen) {
    // One that refused to show here belongs to another flow.
    if (screen._pScreenFlow() == &_screenFlow) {
        screen.ExitScreen(true, false);
    }
}

void ScreenTransition::Cancel() {
    if (_currStage != EStage::IN) {
        Log::Error("[ScreenTransition] Can only cancel transition in IN stage!");
        return;
    }
    ++_stageInNumber;
    _onComplete = nullptr;
    _currStage = EStage::NULL_;
    const auto cancel = [this](ScreenBase& screen) {
        // Kept layers were showing before this stage, so they are left alone and stay listed for
        // the next Init.
        if (screen._pScreenFlow() == &_screenFlow && !IsKept(screen)) {
            screen.CancelShowScreen();
        }
    };
    if (_screenIn) {
        _screenIn->ForEachLayer(true, cancel);
    }
}

void ScreenTransition::Reset() {
    _screenOut = nullptr;
    _screenIn = nullptr;
    _keepLayers.clear();
    _onComplete = nullptr;
    _currStage = EStage::NULL_;
    _exitJobs = 0;
    ++_stageInNumber;
}

Ref<ScreenBase> ScreenTransition::_pCurrentScreen() const {
    if (_currStage == EStage::NULL_) {
        return nullptr;
    }
    return _currStage == EStage::OUT ? _screenOut : _screenIn;
}

void ScreenTransition::BeginBlockNextScreenJob() {
    if (ExpectStageOut()) {
        ++_exitJobs;
    }
}

void ScreenTransition::EndBlockNextScreenJob() {
    if (ExpectStageOut() && --_exitJobs == 0) {
        BeginStageIn();
    }
}

bool ScreenTransition::ExpectStageOut() const {
    if (_currStage != EStage::OUT) {
        Log::Error("[ScreenTransition] Unexpected stage: {}", EnumName(_currStage));
    }
    return _currStage == EStage::OUT;
}

bool ScreenTransition::IsKept(const ScreenBase& layer) const {
    return Contains(_keepLayers, &layer);
}

void ScreenTransition::BeginStageIn() {
    _currStage = EStage::IN;
    if (!_screenIn) {
        EndStageIn();
        return;
    }
    const int number = ++_stageInNumber;
    const auto show = [this, number](ScreenBase& screen, Callback<> done) {
        if (number == _stageInNumber) {
            screen.ShowScreen(&_screenFlow, true, std::move(done));
        }
    };
    const auto onAllShown = [this, number] {
        if (number == _stageInNumber) {
            EndStageIn();
        }
    };
    // A kept layer is shown again only if it has stopped showing in the meantime.
    const auto needsShowing = [this](ScreenBase& layer) { return !IsKept(layer) || !layer._pIsShowing(); };
    _screenIn->ForEachLayerAsync(true, show, onAllShown, needsShowing);
}

void ScreenTransition::EndStageIn() {
    _currStage = EStage::NULL_;
    _keepLayers.clear();
    // Comes last, as the completion may start the next transition on this object, and clearing
    // state afterwards would wipe it.
    _onComplete.Take()();
}
