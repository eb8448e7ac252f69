#pragma once

#include "foundation/singletons/Facades.h"
#include "support/TestKit.h"
#include "ui/screens/ScreenFacade.h"

/// The game's own interface root, without any screens.
inline ScreenFacade& MakeScreenFacade() {
    const Ref<SceneObject> root = Instantiate(*Resources::LoadTemplate("UI/Root"));
    for (const Ref<ScreenBase>& screen : root->GetComponentsInChildren<ScreenBase>(eSearch::INCLUDE_INACTIVE)) {
        DestroyNow(&screen->Owner());
    }
    RunFrames();
    return *Facades<ScreenFacade>::Instance();
}

/// Registers a screen, built from the JSON of its template.
template <class T>
T& LoadScreen(std::string_view json) {
    const std::string path = std::string("Test/") + T::StaticType().Name();
    AddContent("templates/" + path + ".json", json);
    return *Facades<ScreenFacade>::Instance()->LoadScreenTemplate(*Resources::Load<T>(path)).template As<T>();
}
