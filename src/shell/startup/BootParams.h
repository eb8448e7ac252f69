#pragma once

#include "shell/startup/InitialisationObject.h"

/// The parameters that a browser build is started with, and addresses relative to the application's data.
class BootParams {
public:
    static constexpr std::string_view PREPEND_FILE_PATH = "file:///";

    /// Always none: only a browser build has any.
    static std::optional<std::string> GetBootParam(std::string_view name, bool validate);
    /// Unescapes an address and, unless it is a web address, puts it under the application's data folder.
    static std::string ValidateURL(std::string_view address);
};

/// The start-up job that keeps a browser build's parameters.
class WebGLBootParams : public InitialisationObject {
    ENGINE_TYPE(WebGLBootParams, InitialisationObject)

private:
    void OnCreate() override;
    void startInitialising() override { _currentState = InitialisationState::FINISHED; }

    std::string _editorBootParams = "lang=EN";
};
