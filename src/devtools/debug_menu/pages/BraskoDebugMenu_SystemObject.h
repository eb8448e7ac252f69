#pragma once

#include "devtools/debug_menu/pages/BraskoDebugMenu_Browser.h"
#include "devtools/debug_menu/pages/InspectedValue.h"

/// The inspector: walks from an object into its described fields and their elements, and shows where it stands.
class BraskoDebugMenu_SystemObject : public BraskoDebugMenu_Browser {
public:
    /// Lets an inspected object add buttons of its own.
    class ITarget {
    public:
        using AddButtonFunction = Callback<std::shared_ptr<BraskoDebugMenuButton>>;

        virtual ~ITarget() = default;
        virtual void OnRefreshButtons(const AddButtonFunction& addButton,
                                      BraskoDebugMenu& parentMenuForButtonConstructor) = 0;
    };

    explicit BraskoDebugMenu_SystemObject(std::string menuName);

    std::string _pCurrentPath() const { return _steps.empty() ? std::string() : _steps.back().path; }
    const Type* _pCurrentType() const { return _steps.empty() ? nullptr : _steps.back().type; }
    InspectedValue _pCurrentTarget() const { return _steps.empty() ? InspectedValue() : _steps.back().target; }

    void Reset();
    /// Goes one step deeper, unless that path is the current one. The type may be null.
    void SetTarget(std::string path, const Type* type, InspectedValue target);
    void SetTargetPrevious();
    std::string GetInfoText() const { return _pCurrentTarget().ToText(); }

private:
    /// One step of the walk.
    struct Step {
        std::string path;
        const Type* type = nullptr;
        InspectedValue target;
    };

    void OnTargetChanged();
    void RefreshMenuName();
    void RefreshButtons();
    void AddElementButtons(const Step& step);
    void AddFieldButtons(const Step& step);

    std::vector<Step> _steps;
};
