/*
 * Keeps the walk through an object as a stack of steps, each with a path, a type and a value, and
 * rebuilds the page from the top step whenever the stack changes. Pressing an element or field
 * button pushes a step through SetTarget, and the back button pops one. Every change of the stack
 * has to end in OnTargetChanged, or the name and buttons would describe an old step.
 */
#include "devtools/debug_menu/pages/BraskoDebugMenu_SystemObject.h"

namespace {

/// A reference or an optional stands for what it holds.
const Type* Dereferenced(const Type& type) {
    // One layer is removed. For other kinds the address of the argument is returned, so the type
    // passed in has to outlive the steps that store it.
    const bool isHolder = type.Kind() == Type::eKind::REFERENCE || type.Kind() == Type::eKind::OPTIONAL;
    return isHolder ? type.Element() : &type;
}

} // namespace

BraskoDebugMenu_SystemObject::BraskoDebugMenu_SystemObject(std::string menuName)
    : BraskoDebugMenu_Browser(std::move(menuName)) {
    AddInfoTextFunction([this] { return GetInfoText(); }, true);
}

void BraskoDebugMenu_SystemObject::Reset() {
    _steps.clear();
    OnTargetChanged();
}

void BraskoDebugMenu_SystemObject::SetTarget(std::string path, const Type* type, InspectedValue target) {
    // Just the top step is compared, so a path from further down the stack can be pushed again.
    if (path != _pCurrentPath()) {
        _steps.push_back({std::move(path), type, std::move(target)});
        OnTargetChanged();
    }
}

void BraskoDebugMenu_SystemObject::SetTargetPrevious() {
    if (!_steps.empty()) {
        _steps.pop_back();
        OnTargetChanged();
    }
}

void BraskoDebugMenu_SystemObject::OnTargetChanged() {
    RefreshMenuName();
    RefreshButtons();
    RecalculateSizes();
}

void BraskoDebugMenu_SystemObject::RefreshMenuName() {
    _debugMenuName = _pCurrentPath();
    if (const Type* type = _pCurrentType()) {
        _debugMenuName += " (" + type->Name() + ")";
    }
}

void BraskoDebugMenu_SystemObject::RefreshButtons() {
    RemoveMyButtons();
    // With a single step there is nothing to go back to, so this button cannot empty the walk.
    if (_steps.size() > 1) {
        AddMyButton("<--", {this, &BraskoDebugMenu_SystemObject::SetTargetPrevious});
    }
    // An empty walk also ends here, which keeps back() below from being called on an empty vector.
    // If the inspected object is gone, the back button alone remains.
    if (_pCurrentTarget().Address() == nullptr) {
        return;
    }
    // A copy, since the stack may change while the buttons made from it exist.
    const Step step = _steps.back();
    if (step.type != nullptr) {
        AddElementButtons(step);
        AddFieldButtons(step);
    }
    // This does not depend on the type, so an object pushed with a null type can still add its own
    // buttons.
    if (const Ref<ITarget> target = step.target.GetObject().As<ITarget>()) {
        target->OnRefreshButtons([this](std::shared_ptr<BraskoDebugMenuButton> button) { AddMyButton(button); }, *this);
    }
}

void BraskoDebugMenu_SystemObject::AddElementButtons(const Step& step) {
    for (std::size_t index = 0; index < step.target.ElementCount(); ++index) {
        // The step is captured by value although it arrives by reference, so the button stays
        // valid when the stack grows or shrinks. Pressing element 2 of "a.items" opens
        // "a.items[2]".
        AddMyButton(fmt::format("Element {}", index), [this, step, index] {
            const std::string path = fmt::format("{}[{}]", step.path, index);
            SetTarget(path, Dereferenced(*step.type->Element()), step.target.Element(index));
        });
    }
}

void BraskoDebugMenu_SystemObject::AddFieldButtons(const Step& step) {
    for (const Field* field : step.type->Fields()) {
        // A property is read once here to find out whether it gives a value, so each rebuild of
        // the buttons runs the getters. Plain fields are not read until their button is pressed.
        const bool isWriteOnly = field->IsProperty() && !field->Get(step.target.Address()).has_value();
        if (isWriteOnly) {
            continue;
        }
        AddMyButton(field->Name(), [this, step, field] {
            SetTarget(step.path + "." + field->Name(), Dereferenced(field->GetType()), step.target.Member(*field));
        });
    }
}
