#include "platform/desktop/DesktopDevice.h"

#include <algorithm>

#include <SDL.h>
#include <fmt/chrono.h>

#include "engine/render/Renderer.h"

namespace sl {
namespace {

/// The game picks its graphics level by memory. With no GPU it is told of a modest device, whatever the machine has.
constexpr int kMostMemoryWithoutGpuMb = 6144;

}  // namespace

Device DesktopDevice() {
    // It stays reachable with no network, because the built-in services need none.
    Device device;
#ifndef NDEBUG
    device.debugBuild = true;
#endif
    device.memoryMb = SDL_GetSystemRAM();
    if (DrawsInSoftware()) device.memoryMb = std::min(device.memoryMb, kMostMemoryWithoutGpuMb);
    device.today = [] { return fmt::format("{:%F}", fmt::localtime(std::time(nullptr))); };
    return device;
}

}  // namespace sl
