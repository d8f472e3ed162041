#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <fmt/chrono.h>

namespace sl {

Device DesktopDevice() {
    // It stays reachable with no network, because the built-in services need none.
    Device device;
#ifndef NDEBUG
    device.debugBuild = true;
#endif
    device.memoryMb = SDL_GetSystemRAM();
    device.today = [] { return fmt::format("{:%F}", fmt::localtime(std::time(nullptr))); };
    return device;
}

}  // namespace sl
