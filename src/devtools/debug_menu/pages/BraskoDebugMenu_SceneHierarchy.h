#pragma once

#include "devtools/debug_menu/pages/BraskoDebugMenu_SystemObject.h"

/// Browses the objects of the scene, switches them on and off, and opens their components in the inspector.
class BraskoDebugMenu_SceneHierarchy : public BraskoDebugMenu_Browser {
public:
    static constexpr const char* PARENT_BUTTON_LABEL = "^";
    static constexpr const char* BUTTON_LABEL_ON = "[ON]";
    static constexpr const char* BUTTON_LABEL_OFF = "[OFF]";

    explicit BraskoDebugMenu_SceneHierarchy(std::string menuName);

    /// Empty while the root objects are listed.
    Ref<Transform> _pCurrObj() const { return _currObj; }
    void SetCurrentObject(Transform* transform);
    void ViewComponent(Component* component);

private:
    static void RefreshRootObjects();
    static std::string GetActiveStateButtonLabel(const SceneObject* object);

    void OnPreShow() override;
    void OnCurrentObjectChanged();
    void RefreshMenuName();
    void RefreshButtons();
    void AddCurrentObjectButtons(Ref<SceneObject> object);
    void AddObjectButton(Ref<Transform> transform);
    void AddComponentButton(Ref<Component> component);

    static inline std::vector<Ref<SceneObject>> _rootObjects;

    std::string _menuName;
    Ref<Transform> _currObj;
    std::shared_ptr<BraskoDebugMenu_SystemObject> _componentMenu;
};
