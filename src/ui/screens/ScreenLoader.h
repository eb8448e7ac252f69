#pragma once

#include "shell/startup/InitialisationObject.h"
#include "ui/screens/ScreenBase.h"

/// One screen to load. Content may give just the template's reference, as "@Screens/Screen_Shop".
///
/// Only the path is kept: the template is read when its screen is made. Reading every screen's template with the boot
/// scene held the first screen back by about a quarter of the start-up.
struct ScreenLoaderInfo {
    ENGINE_STRUCT(ScreenLoaderInfo)

    /// Null, with an error line, when the template has no screen on its root.
    Ref<ScreenBase> LoadTemplate() const;

    /// The template's path, without the "@".
    std::string screenTemplate;
    bool immediatelyShowOnLoad = false;
};

/// The start-up job that creates the screens from their templates, one a frame. The boot scene has one for the
/// screens of the first launch, which come first, and one for all the others.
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

    /// The name of the first screen made that is to be shown when all are made.
    std::string _firstFlaggedScreen;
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
