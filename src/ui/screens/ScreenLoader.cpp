#include "ui/screens/ScreenLoader.h"

#include "ui/screens/ScreenFacade.h"

namespace {

constexpr std::string_view TEMPLATE_MARK = "@";

/// The path of the template that `source` names, which must exist; it is not read yet.
std::string TemplatePathIn(const Reader& source) {
    const std::string& reference = source.AsText();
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
            if (!source.IsObject()) {
                info.screenTemplate = TemplatePathIn(source);
                return;
            }
            StaticType().ReadFields(value, source, "screenBase");
            if (const std::optional<Reader> reference = source.Member("screenBase")) {
                info.screenTemplate = TemplatePathIn(*reference);
            }
        });
}

Ref<ScreenBase> ScreenLoaderInfo::LoadTemplate() const {
    if (screenTemplate.empty()) {
        return nullptr;
    }
    const Ref<SceneObject> root = Resources::LoadTemplate(screenTemplate);
    const Ref<ScreenBase> screen = root ? root->GetComponent<ScreenBase>() : nullptr;
    // A faulty file has been reported by the loading.
    if (root && !screen) {
        Log::Error("[ScreenLoader] The template {} has no screen", screenTemplate);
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
    _firstFlaggedScreen.clear();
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
        const ScreenLoaderInfo& info = screensToLoad[_currentScreenLoad++];
        if (const Ref<ScreenBase> screenTemplate = info.LoadTemplate()) {
            facade.LoadScreenTemplate(*screenTemplate);
            if (info.immediatelyShowOnLoad && _firstFlaggedScreen.empty()) {
                _firstFlaggedScreen = screenTemplate->Name();
            }
        }
        return;
    }
    _isLoading = false;
    _currentState = InitialisationState::FINISHED;
    facade.EndScreenRegistrationJob();
    ShowFirstFlaggedScreen();
}

void ScreenLoader::ShowFirstFlaggedScreen() const {
    if (_firstFlaggedScreen.empty()) {
        return;
    }
    ScreenFacade& facade = *Facades<ScreenFacade>::Instance();
    if (const Ref<ScreenBase> screen = facade.FindScreen(_firstFlaggedScreen)) {
        facade.ShowScreen(screen.Get(), false, true);
    }
}
