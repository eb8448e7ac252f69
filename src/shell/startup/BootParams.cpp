/*
 * Turns an address into one that can be loaded: a web address is passed through unescaped, and
 * anything else becomes a file address under the data folder.
 */
#include "shell/startup/BootParams.h"

#include "engine/core/Strings.h"
#include "engine/device/Folders.h"
#include "engine/web/WebText.h"

std::optional<std::string> BootParams::GetBootParam(std::string_view /*name*/, bool /*validate*/) {
    return std::nullopt;
}

std::string BootParams::ValidateURL(std::string_view address) {
    static const std::string FULL_DATA_PATH = std::string(PREPEND_FILE_PATH) + Folders::Data().string();
    const std::string unescaped = WebText::Unescape(address);
    if (unescaped.starts_with("http")) {
        return unescaped;
    }
    return Strings::ReplaceAll(FULL_DATA_PATH, "%20", " ") + "/" + unescaped;
}

ENGINE_DESCRIBE(WebGLBootParams, type) {
    type.Field("_editorBootParams", &WebGLBootParams::_editorBootParams);
}

void WebGLBootParams::OnCreate() {
    InitialisationObject::OnCreate();
    Owner().KeepAcrossScenes();
}
