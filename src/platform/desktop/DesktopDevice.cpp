#include "platform/desktop/DesktopDevice.h"

#include <algorithm>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/chrono.h>

namespace sl {
namespace {

/// The game picks its graphics level by memory. With no GPU it is told of a modest device, whatever the machine has.
constexpr int kMostMemoryWithoutGpuMb = 6144;

bool DrawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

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
