/*
 * Moves components through creation, running and destruction. `Refresh` is the centre: it settles
 * the active flags of a subtree, then compares each affected component with the state it should
 * have and makes the callbacks that are missing. Destruction uses it to disable first, then calls
 * `OnDestroy`, retires the objects and keeps their memory in a graveyard until `FinishFrame`.
 * Callbacks run inside `Guarded`, so one that throws does not hold up the rest.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Passes.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {
namespace {

struct Doomed {
    Ref<Object> target;
    double due = 0;
};

struct Endings {
    std::vector<Doomed> doomed;
    /// Destroyed, but perhaps still executing.
    std::vector<std::unique_ptr<Object>> graveyard;
};

std::vector<Ref<Object>> TakeDue() {
    std::vector<Ref<Object>> due;
    // The due entries leave the list before anything is destroyed, because an `OnDestroy` may add
    // to it.
    std::erase_if(Lasting<Endings>().doomed, [&](const Doomed& doomed) {
        const bool isDue = doomed.due <= Time::PreciseNow();
        if (isDue) {
            due.push_back(doomed.target);
        }
        return isDue;
    });
    return due;
}

} // namespace

void LogEscapedException(const Component* source) {
    std::string what = "unknown exception";
    try {
        // Throws the current exception again to learn its type. This works only inside a handler;
        // elsewhere a bare `throw` ends the program.
        throw;
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
        // The text above stands.
    }
    if (source != nullptr) {
        what = fmt::format("[{}] {} (on {})", ShortTypeName(typeid(*source)), what, source->Owner().Path());
    }
    Log::Write(eLogLevel::EXCEPTION, what);
}

void Lifecycle::Refresh(std::span<const Ref<SceneObject>> objects) {
    // Every flag first, so that the first callback already sees the whole change.
    std::vector<Component*> affected;
    for (const Ref<SceneObject>& object : objects) {
        if (object) {
            UpdateActiveFlags(*object, affected);
        }
    }
    // These plain pointers stay valid even if a callback destroys a component, because the
    // graveyard keeps it until `FinishFrame`.
    for (Component* component : affected) {
        Refresh(*component);
    }
}

void Lifecycle::Refresh(SceneObject& object) {
    const Ref<SceneObject> only = &object;
    Refresh(std::span(&only, 1));
}

void Lifecycle::UpdateActiveFlags(SceneObject& object, std::vector<Component*>& affected) {
    // An object without a parent is active only as a root of the scene, so templates and detached
    // copies get no callbacks.
    const bool isParentActive = object._parent != nullptr ? object._parent->_isActiveInHierarchy : object._isSceneRoot;
    const bool isActive = isParentActive && object._isActiveSelf && !object._isBeingDestroyed;
    // The children take nothing but this flag from above, so when it is unchanged the walk can
    // stop here.
    if (isActive == object._isActiveInHierarchy) {
        return;
    }
    object._isActiveInHierarchy = isActive;
    for (const auto& component : object._components) {
        if (!isActive) {
            component->StopRoutines();
        }
        affected.push_back(component.get());
    }
    for (const auto& child : object._children) {
        UpdateActiveFlags(*child, affected);
    }
}

void Lifecycle::Refresh(Component& component) {
    using eStage = Component::eStage;
    if (component._stage == eStage::NEW && component.Owner().IsActiveInHierarchy()) {
        // Set before the call, so that a `Refresh` from within `OnCreate`, as by `SetEnabled`,
        // neither creates the component twice nor enables it too early.
        component._stage = eStage::CREATING;
        Guarded(&component, [&] { component.OnCreate(); });
        // `OnCreate` may have destroyed its own component, and that stage must stand. If it threw,
        // the component still counts as created.
        if (component._stage == eStage::CREATING) {
            component._stage = eStage::CREATED;
        }
    }

    const bool shouldRun =
        component._stage == eStage::CREATED && component._isEnabled && component.Owner().IsActiveInHierarchy();
    if (shouldRun == component._isRunning) {
        return;
    }
    // Set before the callback, so that a nested change is compared with the new state: a component
    // that disables itself in `OnEnable` gets its `OnDisable` at once.
    component._isRunning = shouldRun;
    if (shouldRun) {
        Passes::Enlist(component);
        Guarded(&component, [&] { component.OnEnable(); });
    } else {
        Guarded(&component, [&] { component.OnDisable(); });
    }
}

void Lifecycle::DestroyLater(Object& target, float delay) {
    Lasting<Endings>().doomed.push_back({&target, Time::PreciseNow() + delay});
}

void Lifecycle::DestroyObjects(std::span<const Ref<SceneObject>> objects) {
    std::vector<Ref<SceneObject>> ending;
    for (const Ref<SceneObject>& object : objects) {
        // Setting the mark also filters out duplicates and objects whose destruction is already
        // under way.
        if (object && !std::exchange(object->_isBeingDestroyed, true)) {
            ending.push_back(object);
        }
    }
    // The mark makes these objects inactive, so the whole group gets `OnDisable` before the first
    // `OnDestroy`.
    Refresh(ending);

    for (const Ref<SceneObject>& object : ending) {
        // A callback may have destroyed an ancestor, and this object with it.
        if (!object) {
            continue;
        }
        for (const Ref<Component>& component : object->GetComponentsInChildren<Component>(eSearch::INCLUDE_INACTIVE)) {
            if (component) {
                CallDestroy(*component);
            }
        }
    }
    for (const Ref<SceneObject>& object : ending) {
        // If the list holds both a parent and its child, burying the parent retires the child too,
        // and the child's reference is empty here.
        if (object) {
            Bury(*object);
        }
    }
}

void Lifecycle::DestroyComponent(Component& component) {
    if (&component == &component.GetTransform()) {
        Log::Error("[Transform] The transform of {} cannot be destroyed by itself", component.Owner().Path());
        return;
    }
    // Reached when `OnDestroy` destroys its own component again.
    if (component._stage == Component::eStage::DESTROYED) {
        return;
    }
    CallDestroy(component);
    component.Retire();

    // Searched for only now, because `OnDestroy` may have changed the list. The component is
    // moved, not freed, since one of its methods may still be executing.
    auto& components = component.Owner()._components;
    const auto place = std::find_if(components.begin(), components.end(),
                                    [&](const std::unique_ptr<Component>& each) { return each.get() == &component; });
    Lasting<Endings>().graveyard.push_back(std::move(*place));
    components.erase(place);
}

void Lifecycle::CallDestroy(Component& component) {
    // With the stage changed first, `Refresh` can only disable the component, and a second call
    // skips `OnDestroy`. A component that was never created gets no `OnDestroy` either.
    const Component::eStage stage = std::exchange(component._stage, Component::eStage::DESTROYED);
    Refresh(component);
    if (stage == Component::eStage::CREATING || stage == Component::eStage::CREATED) {
        Guarded(&component, [&] { component.OnDestroy(); });
    }
}

void Lifecycle::Bury(SceneObject& object) {
    // Handles below the root must be retired one by one, while the graveyard needs only the root,
    // which owns the rest.
    for (SceneObject* each : object.Subtree()) {
        for (const auto& component : each->_components) {
            component->Retire();
        }
        each->Retire();
    }
    Lasting<Endings>().graveyard.push_back(SceneTree::Extract(object));
}

void Lifecycle::FinishFrame() {
    // Repeated because an `OnDestroy` may ask for further destructions without delay, which are
    // then carried out in this same frame.
    for (std::vector<Ref<Object>> due = TakeDue(); !due.empty(); due = TakeDue()) {
        for (const Ref<Object>& target : due) {
            DestroyNow(target);
        }
    }
    // The list is already empty when the old contents are freed, so a destructor may add to it.
    std::exchange(Lasting<Endings>().graveyard, {});
}

void Lifecycle::SendTrigger(SceneObject& object, eTrigger trigger, Collider& other) {
    // By index, because a handler may add components or destroy them.
    for (std::size_t i = 0; i < object._components.size() && object._isActiveInHierarchy; ++i) {
        Component& component = *object._components[i];
        Guarded(&component, [&] {
            switch (trigger) {
            case eTrigger::ENTER:
                return component.OnTriggerEnter(other);
            case eTrigger::STAY:
                return component.OnTriggerStay(other);
            case eTrigger::EXIT:
                return component.OnTriggerExit(other);
            }
        });
    }
}

std::vector<Ref<Component>> Lifecycle::CreatedActiveComponents() {
    std::vector<Ref<Component>> components = SceneTree::FindComponents<Component>();
    std::erase_if(components, [](const Ref<Component>& each) { return each->_stage != Component::eStage::CREATED; });
    return components;
}

void Lifecycle::SendAppPause(bool isPaused) {
    for (const Ref<Component>& component : CreatedActiveComponents()) {
        // An earlier callback in this round may have destroyed this one. Components created during
        // the round are not in the list.
        if (component) {
            Guarded(component, [&] { component->OnAppPause(isPaused); });
        }
    }
}

void Lifecycle::SendAppFocus(bool hasFocus) {
    for (const Ref<Component>& component : CreatedActiveComponents()) {
        if (component) {
            Guarded(component, [&] { component->OnAppFocus(hasFocus); });
        }
    }
}

void Lifecycle::SendAppQuit() {
    for (const Ref<Component>& component : CreatedActiveComponents()) {
        if (component) {
            Guarded(component, [&] { component->OnAppQuit(); });
        }
    }
}

void Destroy(Object* target, float delay) {
    if (target != nullptr) {
        Lifecycle::DestroyLater(*target, delay);
    }
}

void DestroyNow(Object* target) {
    // A destroyed object stays in memory until the frame ends, so a plain pointer to it may still
    // arrive here.
    if (target == nullptr || !target->GetHandle().IsAlive()) {
        return;
    }
    const Ref<SceneObject> object = dynamic_cast<SceneObject*>(target);
    if (auto* component = dynamic_cast<Component*>(target)) {
        Lifecycle::DestroyComponent(*component);
    } else if (object && !object->IsTemplate()) {
        Lifecycle::DestroyObjects(std::span(&object, 1));
    } else {
        Log::Error("[Lifecycle] {} is not in the scene and cannot be destroyed", target->Name());
    }
}

} // namespace engine
