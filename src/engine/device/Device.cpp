/*
 * Collects facts about the machine once and passes addresses to the desktop's opener. Facts that
 * the system or the graphics driver does not supply keep the defaults of `DeviceFacts`.
 */
#include "engine/device/Device.h"

#include "engine/core/Log.h"
#include "engine/device/Process.h"

#include <GLES3/gl3.h>
#include <SDL_cpuinfo.h>
#include <SDL_video.h>
#include <sys/utsname.h>

#include <cctype>

namespace engine {
namespace {

DeviceFacts GatherFacts() {
    DeviceFacts facts;
    // Zeroed first, so that the names are empty texts if `uname` fails.
    utsname system{};
    uname(&system);
    facts.deviceName = system.nodename;
    facts.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    facts.processorType = system.machine;
    facts.processorCount = SDL_GetCPUCount();
    if (const int memory = SDL_GetSystemRAM(); memory > 0) {
        facts.systemMemory = memory;
    }
    // OpenGL answers only with a current context. If the facts are first asked for without one,
    // the graphics defaults stay, because the gathering is not repeated.
    if (SDL_GL_GetCurrentContext() != nullptr) {
        facts.graphicsDeviceName = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        facts.graphicsDeviceVendor = reinterpret_cast<const char*>(glGetString(GL_VENDOR));
        facts.graphicsDeviceVersion = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &facts.maxTextureSize);
    }
    return facts;
}

bool IsOnDisplay() {
    // SDL gives null while its video part is not running, which counts as no display here.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string_view(driver) != "offscreen";
}

} // namespace

DeviceFacts& Device::Facts() {
    static DeviceFacts facts = GatherFacts();
    return facts;
}

void Device::OpenUrl(const std::string& url) {
    // An address starts with its scheme; anything else the opener could take for an option.
    if (url.empty() || std::isalpha(static_cast<unsigned char>(url.front())) == 0) {
        Log::Warning("\"{}\" is no address to open", url);
        return;
    }
    Log::Info("Opening {}", url);
    // Listeners hear of the address with or without a display; only starting the opener depends on
    // one.
    OnOpenUrl.Raise(url);
    if (IsOnDisplay()) {
        Process::Start("xdg-open", {url});
    }
}

} // namespace engine
