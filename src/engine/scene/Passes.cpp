/*
 * Calls the step, frame, late-frame and GUI callbacks of running components in order of rank.
 * `Enlist` puts a component on a joining list, `Run` merges that list in before it starts, and
 * idle entries are erased after the walk, so enlisting from a callback does not disturb it. A
 * class found to have no use for a pass is remembered and not listed for it again.
 */
#include "engine/scene/Passes.h"

#include "engine/core/Lasting.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::size_t PASS_COUNT = 4;

struct Entry {
    Ref<Component> component;
    // Call order, then instance id, compared in turn: {-1, 900} comes before {0, 5}.
    std::pair<int, std::uint64_t> rank;
    /// The bits of the passes that the component's class is known not to use.
    const std::uint8_t* unusedPasses = nullptr;

    bool operator<(const Entry& other) const { return rank < other.rank; }
};

struct PassList {
    std::vector<Entry> sorted;
    /// Enabled since the pass last began.
    std::vector<Entry> joining;

    void Admit() {
        std::sort(joining.begin(), joining.end());
        const auto firstNew = sorted.insert(sorted.end(), joining.begin(), joining.end());
        // Both parts are sorted by now, so merging is enough and the whole list need not be sorted
        // again.
        std::inplace_merge(sorted.begin(), firstNew, sorted.end());
        joining.clear();
    }
};

struct Lists {
    std::array<PassList, PASS_COUNT> passes;
    std::vector<Entry> awaitingFirstFrame;
    std::unordered_map<const std::type_info*, std::uint8_t> unusedByClass;
};

std::uint8_t Bit(Passes::ePass pass) {
    return static_cast<std::uint8_t>(1 << static_cast<int>(pass));
}
PassList& ListOf(Passes::ePass pass) {
    return Lasting<Lists>().passes[static_cast<std::size_t>(pass)];
}

} // namespace

void Passes::Enlist(Component& component) {
    Lists& lists = Lasting<Lists>();
    // Entries keep this address, which is possible because an `unordered_map` does not move its
    // elements when it grows. A new class starts with no bits set.
    const std::uint8_t& unused = lists.unusedByClass[&typeid(component)];
    const Entry entry{&component, {component.CallOrder(), component.InstanceId()}, &unused};
    // A component switched off and on before its first frame is listed twice; `RunFirstFrames`
    // skips the second entry.
    if (!component._hadFirstFrame) {
        lists.awaitingFirstFrame.push_back(entry);
    }
    for (const ePass pass : {ePass::STEP, ePass::FRAME, ePass::LATE_FRAME, ePass::GUI}) {
        // The listed bit keeps a component that is enabled again from being called twice in one
        // pass.
        if (((unused | component._listedPasses) & Bit(pass)) == 0) {
            component._listedPasses |= Bit(pass);
            ListOf(pass).joining.push_back(entry);
        }
    }
}

void Passes::MarkUnused(const Component& component, ePass pass) {
    Lasting<Lists>().unusedByClass[&typeid(component)] |= Bit(pass);
}

void Passes::RunFirstFrames() {
    std::vector<Entry>& awaiting = Lasting<Lists>().awaitingFirstFrame;
    // An `OnFirstFrame` may enable further components, which get theirs before the pass begins.
    while (!awaiting.empty()) {
        std::vector<Entry> batch = std::exchange(awaiting, {});
        std::sort(batch.begin(), batch.end());
        for (const Entry& entry : batch) {
            Component* component = entry.component;
            // A component disabled by now is dropped with its flag unset, so enabling it lists it
            // again.
            if (component != nullptr && component->_isRunning && !component->_hadFirstFrame) {
                component->_hadFirstFrame = true;
                Guarded(component, [component] { component->OnFirstFrame(); });
            }
        }
    }
}

void Passes::Run(ePass pass) {
    RunFirstFrames();
    PassList& list = ListOf(pass);
    list.Admit();

    bool hasIdleEntries = false;
    const auto isIdle = [pass](const Entry& entry) {
        return !entry.component || !entry.component->_isRunning || (*entry.unusedPasses & Bit(pass)) != 0;
    };
    for (const Entry& entry : list.sorted) {
        // A callback may have enabled this component again during the walk; without its first
        // frame it must wait for the next run.
        if (!isIdle(entry) && entry.component->_hadFirstFrame) {
            Call(*entry.component, pass);
        }
        // Asked again after the call, which may have disabled the component or shown that its
        // class does not use the pass.
        hasIdleEntries = hasIdleEntries || isIdle(entry);
    }

    if (hasIdleEntries) {
        std::erase_if(list.sorted, [&](const Entry& entry) {
            if (entry.component && isIdle(entry)) {
                // Without this, `Enlist` would take the component for listed and it would never
                // rejoin the pass.
                entry.component->_listedPasses &= ~Bit(pass);
            }
            return isIdle(entry);
        });
    }
}

void Passes::RunWithin(const SceneObject& root, ePass pass) {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>()) {
        // Here components run in the order of the tree, not by rank. Setting the flag makes
        // `RunFirstFrames` pass over their waiting entries.
        if (component && component->_isRunning && !std::exchange(component->_hadFirstFrame, true)) {
            Guarded(component, [&] { component->OnFirstFrame(); });
        }
        // Checked again, because `OnFirstFrame` may disable or destroy the component.
        if (component && component->_isRunning) {
            Call(*component, pass);
        }
    }
}

bool Passes::HasCallers(ePass pass) {
    // Idle entries count until the next `Run` erases them.
    return !ListOf(pass).sorted.empty() || !ListOf(pass).joining.empty();
}

void Passes::Call(Component& component, ePass pass) {
    // Indexed by the value of the pass, so the order must match `ePass`.
    constexpr std::array<void (Component::*)(), PASS_COUNT> CALLBACKS{&Component::OnStep, &Component::OnFrame,
                                                                      &Component::OnLateFrame, &Component::OnGui};
    Guarded(&component, [&] { (component.*CALLBACKS[static_cast<std::size_t>(pass)])(); });
}

} // namespace engine
