#pragma once

#include <functional>
#include <string>

namespace sl {

/// What the game may know about the machine it runs on. The defaults never vary, so that a replay is exact.
struct Device {
    std::string appVersion = "1.0.0";
    bool debugBuild = false;
    int memoryMb = 6144;
    /// Played with a mouse and keys, which the lessons and hints then name.
    bool isDesktop = true;
    /// Whether the outside services can be reached at all.
    bool reachable = true;
    /// The local calendar date, as "2030-01-31".
    std::function<std::string()> today = [] { return "2030-01-01"; };
};

}  // namespace sl
