/*
 * Turns a list of template paths into registered screens over several frames, then shows the first
 * one flagged for it. Starting only resets the counters and sets `_isLoading`; OnFrame does the
 * work inside one registration job, opened on the first frame and closed after the last template.
 * A path is checked when content is read, but its template is loaded only when its turn comes.
 */
#include "ui/screens/ScreenLoader.h"

#include "ui/screens/ScreenFacade.h"

#include "engine/app/Application.h"

namespace {

constexpr std::string_view TEMPLATE_MARK = "@";

/// The path of the template that `source` names, which must exist; it is not read yet.
std::string TemplatePathIn(const Reader& source) {
    const std::string& reference = source.AsText();
    // "@Screens/Screen_Shop" gives "Screens/Screen_Shop". Text without the mark fails in the same
    // way as a missing template.
    const bool isTemplate = reference.starts_with(TEMPLATE_MARK);
    const std::string path = isTemplate ? reference.substr(TEMPLATE_MARK.size()) : std::string();
    if (!isTemplate || !Resources::Exists(SceneObject::StaticType(), path)) {
        source.Fail(fmt::format("there is no object \"{}\"", reference));
    }
    return path;
}

} // namespace

ENGINE_DESCRIBE(ScreenLoaderInfo, type) {
    type.Field("immediatelyShowOnLoad", &ScreenLoaderInfo::immediatelyShowOnLoad)
        .ReadWith([](void* value, const Reader& source) {
            auto& info = *static_cast<ScreenLoaderInfo*>(value);
            // A bare reference sets only the path, so `immediatelyShowOnLoad` keeps its default.
            if (!source.IsObject()) {
                info.screenBase = TemplatePathIn(source);
                return;
            }
            StaticType().ReadFields(value, source, "screenBase");
            // `screenBase` is not among the described fields, so it is read by hand, with the mark
            // removed and the template checked.
            if (const std::optional<Reader> reference = source.Member("screenBase")) {
                info.screenBase = TemplatePathIn(*reference);
            }
        });
}

Ref<ScreenBase> ScreenLoaderInfo::LoadTemplate() const {
    // An entry without a path is passed over by the loader; it does not end the game.
    if (screenBase.empty()) {
        return nullptr;
    }
    // A file that cannot be read has been reported by the loading; the reason to end names the template.
    const Ref<SceneObject> root = Resources::LoadTemplate(screenBase);
    const Ref<ScreenBase> screen = root ? root->GetComponent<ScreenBase>() : nullptr;
    if (!screen) {
        const char* why = root ? "has no screen" : "cannot be read";
        Application::QuitForProblem(
            fmt::format("The game cannot start, for the screen template {} {}", screenBase, why));
    }
    return screen;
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
    _flaggedScreens.clear();
    _currentScreenLoad = 0;
    _numScreensToLoad = screensToLoad.size();
    _isLoading = true;
}

void ScreenLoader::OnFrame() {
    if (!_isLoading) {
        return;
    }
    ScreenFacade& facade = *Facades<ScreenFacade>::Instance();
    // The index moves on in this same frame, so the job is opened once. With an empty list it is
    // opened and closed in one frame.
    if (_currentScreenLoad == 0) {
        facade.BeginScreenRegistrationJob();
    }
    if (_currentScreenLoad < _numScreensToLoad) {
        const ScreenLoaderInfo& info = screensToLoad[_currentScreenLoad++];
        if (const Ref<ScreenBase> screenTemplate = info.LoadTemplate()) {
            facade.LoadScreenTemplate(*screenTemplate);
            if (info.immediatelyShowOnLoad) {
                _flaggedScreens.push_back(screenTemplate->Name());
            }
        }
        return;
    }
    // Reached one frame after the last entry: three entries take frames 1 to 3, and frame 4
    // finishes.
    _isLoading = false;
    _currentState = InitialisationState::FINISHED;
    // Closed before the first screen is shown, so this loader's job no longer holds back the
    // sorting and the notices.
    facade.EndScreenRegistrationJob();
    ShowFirstFlaggedScreen();
}

void ScreenLoader::ShowFirstFlaggedScreen() const {
    ScreenFacade& facade = *Facades<ScreenFacade>::Instance();
    for (const std::string& name : _flaggedScreens) {
        if (const Ref<ScreenBase> screen = facade.FindScreen(name)) {
            facade.ShowScreen(screen.Get(), false, true);
            return;
        }
    }
}
