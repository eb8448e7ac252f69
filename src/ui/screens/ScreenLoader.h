#pragma once

#include "shell/startup/InitialisationObject.h"
#include "ui/screens/ScreenBase.h"

/// One screen to load. Content may give just the template's reference.
struct ScreenLoaderInfo {
    ENGINE_STRUCT(ScreenLoaderInfo)

    Ref<ScreenBase> screenBase;
    bool immediatelyShowOnLoad = false;
};

/// The start-up job that creates the screens from their templates, one a frame.
class ScreenLoader : public InitialisationObject {
    ENGINE_TYPE(ScreenLoader, InitialisationObject)

public:
    void LoadScreens();

private:
    void OnCreate() override;
    void OnFrame() override;
    void startInitialising() override;

    void ShowFirstFlaggedScreen() const;

    bool dontDestroyOnLoad = true;
    std::vector<ScreenLoaderInfo> screensToLoad;

    std::size_t _currentScreenLoad = 0;
    std::size_t _numScreensToLoad = 0;
    bool _isLoading = false;
};

/// Marks an object that controls screens. It has no behaviour.
class ScreenController : public Component {
    ENGINE_TYPE(ScreenController, Component)
};

/// Names the loader for downloaded screens. It has no behaviour.
class ScreenDownloader : public Component {
    ENGINE_TYPE(ScreenDownloader, Component)

    Ref<ScreenLoader> _loader;
};
