#pragma once

#include "shell/startup/InitialisationObject.h"
#include "ui/screens/ScreenBase.h"

/// One screen to load. Content may give just the template's reference, as "@Screens/Screen_Shop".
///
/// Only the template's path is kept: the template is read when its screen is made. Reading every screen's template
/// with the boot scene held the first screen back by about a quarter of the start-up.
struct ScreenLoaderInfo {
    ENGINE_STRUCT(ScreenLoaderInfo)

    /// Null when there is no template. A template that cannot be read, or has no screen on its root, ends the game
    /// as it starts, as it did when every template was read with the boot scene: a screen missing from the game could
    /// leave the player with no way on.
    Ref<ScreenBase> LoadTemplate() const;

    /// The screen's object template, by its path without the "@".
    std::string screenBase;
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

    /// The names of the screens made that are to be shown when all are made, in their order; the first that is still
    /// there is shown.
    std::vector<std::string> _flaggedScreens;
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
