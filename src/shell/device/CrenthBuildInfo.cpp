#include "shell/device/CrenthBuildInfo.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/render/Display.h"

namespace {

/// What has been read.
struct BuildVariables {
    std::optional<std::string> data;
    std::map<std::string, std::string, std::less<>> values;
    std::optional<int> width;
    std::optional<int> height;
};

BuildVariables& Variables() {
    return Lasting<BuildVariables>();
}

int ReadOnce(std::optional<int>& cached, std::string_view key, int defaultValue) {
    if (!cached) {
        cached = Strings::ParseInt(CrenthBuildInfo::GetVar(key, "")).value_or(defaultValue);
    }
    return *cached;
}

} // namespace

void CrenthBuildInfo::Initialize() {
    if (!Variables().data) {
        Initialize(Resources::LoadText("BuildInfo").value_or(""));
    }
}

void CrenthBuildInfo::Initialize(std::string_view data) {
    Variables().data = data;
    Variables().values.clear();
    for (const std::string& line : Strings::Split(Strings::ReplaceAll(data, "\r\n", "\n"), '\n')) {
        const std::vector<std::string> parts = Strings::Split(line, '=');
        const bool hasValue = parts.size() > 1;
        Log::Info("Crenth added key: " + parts[0]);
        if (hasValue) {
            Log::Info("Crenth added value: " + parts[1]);
        }
        Variables().values.try_emplace(parts[0], hasValue ? parts[1] : "");
    }
}

std::string CrenthBuildInfo::GetVar(std::string_view key, std::string_view defaultValue) {
    Initialize();
    const auto entry = Variables().values.find(key);
    return entry != Variables().values.end() && !entry->second.empty() ? entry->second : std::string(defaultValue);
}

std::string CrenthBuildInfo::GetDefine(std::string_view partialKey, std::string_view defaultValue) {
    for (const std::string& word : Strings::Split(_pDefines(), ' ')) {
        if (Strings::Contains(word, partialKey)) {
            return word.substr(partialKey.size());
        }
    }
    return std::string(defaultValue);
}

std::optional<std::string> CrenthBuildInfo::GetData() {
    return Variables().data;
}

int CrenthBuildInfo::_pWidth() {
    return ReadOnce(Variables().width, "WIDTH", Display::Width());
}

int CrenthBuildInfo::_pHeight() {
    return ReadOnce(Variables().height, "HEIGHT", Display::Height());
}

bool CrenthBuildInfo::_pSplitApk() {
    return Strings::ParseBool(Strings::Trim(GetVar("SPLIT_APK", "false"))).value_or(false);
}
