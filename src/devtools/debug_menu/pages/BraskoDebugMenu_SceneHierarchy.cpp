/*
 * Lets the user walk the live scene tree. `_currObj` is the place reached, with null standing for
 * the top, where the roots are listed. Each move goes through `OnCurrentObjectChanged`, which
 * renames the page and rebuilds its buttons; those lead on to a parent, a child or a component's
 * own page. The root list is read again in `OnPreShow`, not on each move.
 */
#include "devtools/debug_menu/pages/BraskoDebugMenu_SceneHierarchy.h"

#include "devtools/debug_menu/BraskoDebugMenuManager.h"
#include "engine/core/Strings.h"
#include "engine/scene/SceneTree.h"

#include <algorithm>

// The base gets a copy before the name is moved into `_menuName`, which keeps the plain title once
// `_debugMenuName` has a path added.
BraskoDebugMenu_SceneHierarchy::BraskoDebugMenu_SceneHierarchy(std::string menuName)
    : BraskoDebugMenu_Browser(menuName), _menuName(std::move(menuName)),
      _componentMenu(std::make_shared<BraskoDebugMenu_SystemObject>("COMPONENT")) {}

void BraskoDebugMenu_SceneHierarchy::SetCurrentObject(Transform* transform) {
    if (transform != _currObj.Get()) {
        _currObj = transform;
        OnCurrentObjectChanged();
    }
}

void BraskoDebugMenu_SceneHierarchy::ViewComponent(Component* component) {
    if (component == nullptr) {
        return;
    }
    const Type& type = component->GetType();
    // One page serves every component, so it is reset before it gets the next target.
    _componentMenu->Reset();
    _componentMenu->SetTarget(fmt::format("/{}/{}", component->Owner().Path(), type.Name()), &type,
                              InspectedValue(Ref<Object>(component)));
    BraskoDebugMenuManager::_pInstance()->NavigateTo(_componentMenu);
}

void BraskoDebugMenu_SceneHierarchy::RefreshRootObjects() {
    _rootObjects = SceneTree::Roots();
    // The sort is stable, so roots whose names differ only in case keep their order.
    std::ranges::stable_sort(_rootObjects, [](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
        return Strings::CompareIgnoreCase(a->Name(), b->Name()) < 0;
    });
}

std::string BraskoDebugMenu_SceneHierarchy::GetActiveStateButtonLabel(const SceneObject* object) {
    return object != nullptr && object->IsActiveSelf() ? BUTTON_LABEL_ON : BUTTON_LABEL_OFF;
}

void BraskoDebugMenu_SceneHierarchy::OnPreShow() {
    RefreshRootObjects();
    RefreshButtons();
}

void BraskoDebugMenu_SceneHierarchy::OnCurrentObjectChanged() {
    RefreshMenuName();
    RefreshButtons();
    RecalculateSizes();
}

void BraskoDebugMenu_SceneHierarchy::RefreshMenuName() {
    // For an object at "World/Lamp" the title ends in ": /World/Lamp".
    _debugMenuName = _currObj ? fmt::format("{}: /{}", _menuName, _currObj->Owner().Path()) : _menuName;
}

void BraskoDebugMenu_SceneHierarchy::RefreshButtons() {
    RemoveMyButtons();
    if (_currObj) {
        AddCurrentObjectButtons(&_currObj->Owner());
        return;
    }
    for (const Ref<SceneObject>& root : _rootObjects) {
        // A root may have gone since the list was read.
        if (root) {
            AddObjectButton(&root->GetTransform());
        }
    }
}

// The game runs on behind the menu, so whatever a button stands for may be gone when it is pressed.
void BraskoDebugMenu_SceneHierarchy::AddCurrentObjectButtons(Ref<SceneObject> object) {
    const TextFunction getLabel = [object] { return GetActiveStateButtonLabel(object); };
    const Callback<> toggle(object.Get(), [object] { object->SetActive(!object->IsActiveSelf()); });
    AddMyButton(std::make_shared<BraskoDebugMenuButton>(*this, getLabel, toggle));
    AddMyButton(PARENT_BUTTON_LABEL, [this] {
        // Without a parent, this leads back to the roots. It sets the field directly because, once
        // the current object is gone, `SetCurrentObject` would compare null with null and leave
        // the old buttons standing.
        _currObj = _currObj ? _currObj->Parent() : nullptr;
        OnCurrentObjectChanged();
    });
    for (const Ref<SceneObject>& child : object->Children()) {
        AddObjectButton(&child->GetTransform());
    }
    for (const Ref<Component>& component : object->GetComponents<Component>()) {
        AddComponentButton(component);
    }
}

void BraskoDebugMenu_SceneHierarchy::AddObjectButton(Ref<Transform> transform) {
    // The name is read now, so a later rename shows only after the buttons are rebuilt.
    AddMyButton(transform->Name(), [this, transform] { SetCurrentObject(transform); });
}

void BraskoDebugMenu_SceneHierarchy::AddComponentButton(Ref<Component> component) {
    // The prefix tells components from child objects, which share the list.
    AddMyButton("# " + component->GetType().Name(), [this, component] { ViewComponent(component); });
}
