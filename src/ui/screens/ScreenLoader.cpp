#include "ui/screens/ScreenLoader.h"

#include "ui/screens/ScreenFacade.h"

ENGINE_DESCRIBE(ScreenLoaderInfo, type) {
    type.Field("screenBase", &ScreenLoaderInfo::screenBase)
        .Field("immediatelyShowOnLoad", &ScreenLoaderInfo::immediatelyShowOnLoad)
        .ReadWith([](void* info, const Reader& source) {
            if (source.IsObject()) {
                StaticType().ReadFields(info, source);
            } else {
                StaticType().ReadField(info, "screenBase", source);
            }
        });
}

ENGINE_DESCRIBE(ScreenLoader, type) {
    type.Field("dontDestroyOnLoad", &ScreenLoader::dontDestroyOnLoad)
        .Field("screensToLoad", &ScreenLoader::screensToLoad);
}

ENGINE_DESCRIBE(ScreenController, type) {}

ENGINE_DESCRIBE(ScreenDownloader, type) {
    type.Field("_loader", &ScreenDownloader::_loader);
}

void ScreenLoader::OnCreate() {
    if (dontDestroyOnLoad) {
        Owner().KeepAcrossScenes();
    }
    InitialisationObject::OnCreate();
}

void ScreenLoader::startInitialising() {
    _currentState = InitialisationState::INITIALISING;
    LoadScreens();
}

void ScreenLoader::LoadScreens() {
    _currentScreenLoad = 0;
    _numScreensToLoad = screensToLoad.size();
    _isLoading = true;
}

void ScreenLoader::OnFrame() {
    if (!_isLoading) {
        return;
    }
    ScreenFacade& facade = *Facades<ScreenFacade>::Instance();
    if (_currentScreenLoad == 0) {
        facade.BeginScreenRegistrationJob();
    }
    if (_currentScreenLoad < _numScreensToLoad) {
        if (const Ref<ScreenBase> screenTemplate = screensToLoad[_currentScreenLoad++].screenBase) {
            facade.LoadScreenTemplate(*screenTemplate);
        }
        return;
    }
    _isLoading = false;
    _currentState = InitialisationState::FINISHED;
    facade.EndScreenRegistrationJob();
    ShowFirstFlaggedScreen();
}

void ScreenLoader::ShowFirstFlaggedScreen() const {
    ScreenFacade& facade = *Facades<ScreenFacade>::Instance();
    for (const ScreenLoaderInfo& info : screensToLoad) {
        if (!info.screenBase || !info.immediatelyShowOnLoad) {
            continue;
        }
        if (const Ref<ScreenBase> screen = facade.FindScreen(info.screenBase->Name())) {
            facade.ShowScreen(screen.Get(), false, true);
            return;
        }
    }
}
